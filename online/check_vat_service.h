#pragma once
// The client of the EU's VIES VAT-number service: its interface, the proxy that calls it over
// SOAP and the registration of its contract with the SOAP layer.
#include "online/check_vat_types.h"
#include "online/soap_http_proxy.h"

#include <QString>
#include <memory>

inline const QString kCheckVatServiceNamespace =
    QStringLiteral("urn:ec.europa.eu:taxud:vies:services:checkVat");
inline const QString kCheckVatTypesNamespace =
    QStringLiteral("urn:ec.europa.eu:taxud:vies:services:checkVat:types");
inline const QString kCheckVatEndpoint =
    QStringLiteral("http://ec.europa.eu/taxation_customs/vies/services/checkVatService");
inline const QString kCheckVatWsdlLocation =
    QStringLiteral("http://ec.europa.eu/taxation_customs/vies/checkVatService.wsdl");

// The service's operations. Each returns a new reply owned by the caller, or throws NifError
// (HttpTransportError, SoapFaultError) with the message to show.
class checkVatPortType {
public:
    virtual ~checkVatPortType() = default;
    virtual std::unique_ptr<checkVatResponse> checkVat(const ::checkVat& parameters) = 0;
    virtual std::unique_ptr<checkVatApproxResponse>
    checkVatApprox(const ::checkVatApprox& parameters) = 0;
};

// Registers the service's interface and types with the SOAP layer; the first call does it, later
// calls do nothing. Runs at start-up before any proxy is used.
void RegisterCheckVatService();

// A proxy calling addr, by default the endpoint, or with useWSDL the address that the service
// description at addr (by default the service's own) gives. HTTPRIO is the transport to use, with
// its HTTP settings; by default a new one.
std::unique_ptr<checkVatPortType>
NewCheckVatProxy(bool useWSDL = false, const QString& addr = QString(),
                 std::unique_ptr<SoapHttpProxy> HTTPRIO = nullptr);
