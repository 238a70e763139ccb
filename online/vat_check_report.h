#pragma once
// The VIES check as the main window shows it: the verdict for lResultado, whether it is read as
// valid (green), invalid or an error (both red), and the lines for mResultado.
#include "online/check_vat_service.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

enum class VatVerdictKind { Valid, Invalid, Error };

struct VatCheckReport {
    QString verdict;
    VatVerdictKind kind = VatVerdictKind::Error;
    // Appended one by one to an emptied mResultado; a value may hold line feeds of its own (the
    // service separates address lines with them).
    QStringList lines;
};

using CheckVatProxyFactory = std::function<std::unique_ptr<checkVatPortType>()>;

// NewCheckVatProxy with its defaults: straight to the service's endpoint.
std::unique_ptr<checkVatPortType> DefaultCheckVatProxy();

// Asks the service through a proxy from newProxy whether vatNumber is valid in countryCode, both
// sent as typed. Never throws: every failure, whatever its kind, is reported as "ERROR" with its
// message and the legend of the service's fault codes.
VatCheckReport CheckVatNumber(const QString& countryCode, const QString& vatNumber,
                              const CheckVatProxyFactory& newProxy = DefaultCheckVatProxy);

// The VIES web page that Image1 opens.
inline const QString kViesWebPageAddress = QStringLiteral(
    "http://ec.europa.eu/taxation_customs/vies/lang.do?fromWhichPage=vieshome&selectedLanguage=ES");
