/*
 * Connects the checkVat interface to the SOAP layer. registerContract records, once, in the shared
 * registry the port type's namespace, encoding, document/literal style and the message types with
 * their wire names. CheckVatProxy turns each operation into one transport call: the parameters
 * become a request document, the SoapHttpProxy sends it under kPortTypeName, and the returned
 * element is read back into a new reply object. NewCheckVatProxy picks the address and transport
 * and hands ownership of both to the proxy.
 */
#include "online/check_vat_service.h"

#include "online/soap_envelope.h"
#include "online/soap_registry.h"

#include <mutex>

namespace {

// The key under which registerContract files the interface and which every proxy call passes to
// the transport; the two uses must stay the same string.
const QString kPortTypeName = QStringLiteral("checkVatPortType");

class CheckVatProxy final : public checkVatPortType {
public:
    explicit CheckVatProxy(std::unique_ptr<SoapHttpProxy> transport)
        : transport_(std::move(transport))
    {
    }

    std::unique_ptr<checkVatResponse> checkVat(const ::checkVat& parameters) override
    {
        return invoke<checkVatResponse>(parameters);
    }

    std::unique_ptr<checkVatApproxResponse>
    checkVatApprox(const ::checkVatApprox& parameters) override
    {
        return invoke<checkVatApproxResponse>(parameters);
    }

private:
    // The shared path of both operations. The request is written from its fields, sent, and the
    // element that comes back is read as Reply. Nothing here catches, so a transport or reading
    // failure leaves no reply and propagates to the caller.
    template <typename Reply, typename Request>
    std::unique_ptr<Reply> invoke(const Request& parameters)
    {
        const XmlElement object = transport_->call(kPortTypeName, soapRequestDocument(parameters));
        return std::make_unique<Reply>(readLiteralObject<Reply>(object));
    }

    std::unique_ptr<SoapHttpProxy> transport_;
};

// checkVatResponse's member name_ is given the wire name "name". matchCode's members _1, _2 and _3
// go out as "1", "2" and "3", which SoapText<matchCode> looks up again when converting.
void registerContract(SoapRegistry& registry)
{
    const QString& types = kCheckVatTypesNamespace;
    registry.registerInterface(kPortTypeName, kCheckVatServiceNamespace, QStringLiteral("UTF-8"));
    registry.registerDefaultSoapAction(kPortTypeName, QString());
    registry.registerInvokeOptions(kPortTypeName, {SoapStyle::Document, SoapUse::Literal});
    registry.registerType(QStringLiteral("checkVatResponse"), types,
                          QStringLiteral("checkVatResponse"));
    registry.registerExternalName(QStringLiteral("checkVatResponse"), QStringLiteral("name_"),
                                  QStringLiteral("name"));
    registry.markLiteralParameter(QStringLiteral("checkVatResponse"));
    registry.registerType(QStringLiteral("companyTypeCode"), types);
    registry.registerType(QStringLiteral("checkVatApprox"), types);
    registry.markLiteralParameter(QStringLiteral("checkVatApprox"));
    registry.registerType(QStringLiteral("checkVat"), types);
    registry.markLiteralParameter(QStringLiteral("checkVat"));
    registry.registerType(QStringLiteral("matchCode"), types);
    // u'_' plus the digit gives the member name and the digit alone gives its wire name, so "_1"
    // maps to "1".
    for (const char* member : {"1", "2", "3"})
        registry.registerExternalName(QStringLiteral("matchCode"), u'_' + QLatin1String(member),
                                      QLatin1String(member));
    registry.registerType(QStringLiteral("checkVatApproxResponse"), types);
    registry.markLiteralParameter(QStringLiteral("checkVatApproxResponse"));
}

} // namespace

void RegisterCheckVatService()
{
    // std::call_once runs the lambda once across threads. If registration throws, the flag stays
    // unset, so the next call tries again.
    static std::once_flag registered;
    std::call_once(registered, [] { registerContract(soapRegistry()); });
}

std::unique_ptr<checkVatPortType> NewCheckVatProxy(bool useWSDL, const QString& addr,
                                                   std::unique_ptr<SoapHttpProxy> HTTPRIO)
{
    // A non-empty addr always wins, whatever useWSDL is. Example: an empty addr with useWSDL false
    // gives kCheckVatEndpoint.
    const QString address = !addr.isEmpty() ? addr
                            : useWSDL       ? kCheckVatWsdlLocation
                                            : kCheckVatEndpoint;
    // A transport passed in keeps its HTTP settings. Either way the proxy ends up owning it.
    std::unique_ptr<SoapHttpProxy> transport =
        HTTPRIO ? std::move(HTTPRIO) : std::make_unique<SoapHttpProxy>();
    // With useWSDL, the address names a service description and the service and port names pick
    // the endpoint out of it. Otherwise the address is used as the endpoint itself.
    if (useWSDL)
        transport->setWsdlLocation(address, QStringLiteral("checkVatService"),
                                   QStringLiteral("checkVatPort"));
    else
        transport->setUrl(address);
    return std::make_unique<CheckVatProxy>(std::move(transport));
}
