#pragma once
// The messages of the VIES checkVat service: the requests and replies of checkVat and
// checkVatApprox, field by field in the order they travel, and the two simple types.
#include "online/soap_fields.h"
#include "online/xsd_date.h"

#include <QString>
#include <optional>
#include <vector>

// A company type such as "ES-1" (two letters, a hyphen, a number).
using companyTypeCode = QString;

// How well a trader's detail matched: _1 valid, _2 invalid, _3 not processed; on the wire "1", "2"
// and "3", the names registered for the type.
enum class matchCode { _1, _2, _3 };

template <> struct SoapText<matchCode> {
    static QString write(matchCode value);
    static matchCode read(const QString& text);
};

class checkVat {
public:
    static constexpr const char* soapTypeName = "checkVat";
    static const std::vector<SoapField<checkVat>>& soapFields();

    QString countryCode;
    QString vatNumber;
};

class checkVatResponse {
public:
    static constexpr const char* soapTypeName = "checkVatResponse";
    static const std::vector<SoapField<checkVatResponse>>& soapFields();

    QString countryCode;
    QString vatNumber;
    std::optional<XsdDate> requestDate;
    bool valid = false;
    SoapOptional<QString> name_; // "name" on the wire
    SoapOptional<QString> address;
};

class checkVatApprox {
public:
    static constexpr const char* soapTypeName = "checkVatApprox";
    static const std::vector<SoapField<checkVatApprox>>& soapFields();

    QString countryCode;
    QString vatNumber;
    SoapOptional<QString> traderName;
    SoapOptional<companyTypeCode> traderCompanyType;
    SoapOptional<QString> traderStreet;
    SoapOptional<QString> traderPostcode;
    SoapOptional<QString> traderCity;
    SoapOptional<QString> requesterCountryCode;
    SoapOptional<QString> requesterVatNumber;
};

class checkVatApproxResponse {
public:
    static constexpr const char* soapTypeName = "checkVatApproxResponse";
    static const std::vector<SoapField<checkVatApproxResponse>>& soapFields();

    QString countryCode;
    QString vatNumber;
    std::optional<XsdDate> requestDate;
    bool valid = false;
    SoapOptional<QString> traderName;
    SoapOptional<companyTypeCode> traderCompanyType;
    SoapOptional<QString> traderAddress;
    SoapOptional<QString> traderStreet;
    SoapOptional<QString> traderPostcode;
    SoapOptional<QString> traderCity;
    SoapOptional<matchCode> traderNameMatch;
    SoapOptional<matchCode> traderCompanyTypeMatch;
    SoapOptional<matchCode> traderStreetMatch;
    SoapOptional<matchCode> traderPostcodeMatch;
    SoapOptional<matchCode> traderCityMatch;
    QString requestIdentifier;
};
