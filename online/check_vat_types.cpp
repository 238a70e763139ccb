/*
 * Gives the SOAP layer what it needs to write and read the checkVat messages. Each message class
 * gets an ordered list of its members, each marked required or optional. matchCode gets a
 * conversion between enum values and the wire names held in the registry. The field lists are
 * built on first call as function-local statics and returned by reference, so every caller shares
 * one list per class. matchCode's text is looked up in the registry on every conversion, so its
 * wire names are the ones registerContract recorded rather than being fixed in this file.
 */
#include "online/check_vat_types.h"

#include "online/soap_registry.h"
#include "platform/nif_error.h"

#include <array>

namespace {

// Indexed by the enum's underlying value: matchCode::_2 is 1 and picks "_2". A new enum member
// needs a matching entry here, or at() throws std::out_of_range.
const std::array<QString, 3> kMatchCodeMembers = {QStringLiteral("_1"), QStringLiteral("_2"),
                                                  QStringLiteral("_3")};

// Fetches the entry that registerContract made for "matchCode", which holds the
// member-to-wire-name mapping.
const SoapTypeEntry& matchCodeType()
{
    return soapRegistry().typeEntry(QStringLiteral("matchCode"));
}

} // namespace

QString SoapText<matchCode>::write(matchCode value)
{
    // Example: matchCode::_3 becomes index 2, then "_3", then its external name "3".
    return externalName(matchCodeType(), kMatchCodeMembers.at(std::size_t(value)));
}

matchCode SoapText<matchCode>::read(const QString& text)
{
    const SoapTypeEntry& type = matchCodeType();
    // A linear search over the three members that compares wire names exactly. Example: "2"
    // matches at index 1 and returns matchCode::_2.
    for (std::size_t member = 0; member < kMatchCodeMembers.size(); ++member)
        if (externalName(type, kMatchCodeMembers[member]) == text)
            return matchCode(member);
    // Any other text is rejected with the text quoted in the message, including an empty string or
    // "1" with a blank around it.
    throw NifError(QStringLiteral("'%1' is not a valid matchCode value").arg(text));
}

const std::vector<SoapField<checkVat>>& checkVat::soapFields()
{
    // The initializer runs once, on first call; later calls return the same vector. Both members
    // are required.
    static const std::vector<SoapField<checkVat>> fields = {
        requiredField("countryCode", &checkVat::countryCode),
        requiredField("vatNumber", &checkVat::vatNumber),
    };
    return fields;
}

const std::vector<SoapField<checkVatResponse>>& checkVatResponse::soapFields()
{
    using Reply = checkVatResponse;
    // requestDate and valid are required, although requestDate is held as an optional. "name_" is
    // the member's name here; the external name registered for checkVatResponse makes it "name" on
    // the wire.
    static const std::vector<SoapField<Reply>> fields = {
        requiredField("countryCode", &Reply::countryCode),
        requiredField("vatNumber", &Reply::vatNumber),
        requiredField("requestDate", &Reply::requestDate),
        requiredField("valid", &Reply::valid),
        optionalField("name_", &Reply::name_),
        optionalField("address", &Reply::address),
    };
    return fields;
}

const std::vector<SoapField<checkVatApprox>>& checkVatApprox::soapFields()
{
    using Request = checkVatApprox;
    // Only countryCode and vatNumber are required. The seven trader and requester details are
    // optional, matching their SoapOptional members.
    static const std::vector<SoapField<Request>> fields = {
        requiredField("countryCode", &Request::countryCode),
        requiredField("vatNumber", &Request::vatNumber),
        optionalField("traderName", &Request::traderName),
        optionalField("traderCompanyType", &Request::traderCompanyType),
        optionalField("traderStreet", &Request::traderStreet),
        optionalField("traderPostcode", &Request::traderPostcode),
        optionalField("traderCity", &Request::traderCity),
        optionalField("requesterCountryCode", &Request::requesterCountryCode),
        optionalField("requesterVatNumber", &Request::requesterVatNumber),
    };
    return fields;
}

const std::vector<SoapField<checkVatApproxResponse>>& checkVatApproxResponse::soapFields()
{
    using Reply = checkVatApproxResponse;
    // requestIdentifier is required and comes last, after the optional trader details and the five
    // match codes. The entries follow the class's member order.
    static const std::vector<SoapField<Reply>> fields = {
        requiredField("countryCode", &Reply::countryCode),
        requiredField("vatNumber", &Reply::vatNumber),
        requiredField("requestDate", &Reply::requestDate),
        requiredField("valid", &Reply::valid),
        optionalField("traderName", &Reply::traderName),
        optionalField("traderCompanyType", &Reply::traderCompanyType),
        optionalField("traderAddress", &Reply::traderAddress),
        optionalField("traderStreet", &Reply::traderStreet),
        optionalField("traderPostcode", &Reply::traderPostcode),
        optionalField("traderCity", &Reply::traderCity),
        optionalField("traderNameMatch", &Reply::traderNameMatch),
        optionalField("traderCompanyTypeMatch", &Reply::traderCompanyTypeMatch),
        optionalField("traderStreetMatch", &Reply::traderStreetMatch),
        optionalField("traderPostcodeMatch", &Reply::traderPostcodeMatch),
        optionalField("traderCityMatch", &Reply::traderCityMatch),
        requiredField("requestIdentifier", &Reply::requestIdentifier),
    };
    return fields;
}
