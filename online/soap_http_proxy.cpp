/*
 * Sends calls either to a direct URL or to the address that a service description gives; setting
 * one clears the other, and address() picks the one that is left. call rejects interfaces not
 * registered as document/literal, resolves the endpoint, posts with SOAP 1.1 headers and hands the
 * answer to soapReplyObject.
 */
#include "online/soap_http_proxy.h"

#include "online/soap_registry.h"
#include "online/soap_reply.h"
#include "online/wsdl_address.h"

void SoapHttpProxy::setUrl(const QString& url)
{
    url_ = url;
    // With the description location empty, address() returns this URL directly.
    wsdlLocation_.clear();
}

void SoapHttpProxy::setWsdlLocation(const QString& wsdlLocation, const QString& service,
                                    const QString& port)
{
    wsdlLocation_ = wsdlLocation;
    service_ = service;
    port_ = port;
    url_.clear();
}

QString SoapHttpProxy::address()
{
    // If neither setter has run, this is an empty address.
    if (wsdlLocation_.isEmpty())
        return url_;
    // The description is fetched anew on every call, and a status of 300 or more ends the call.
    const HttpReply reply =
        http_.get(wsdlLocation_, {{"Accept", "*/*"}, {"User-Agent", userAgent}});
    if (reply.statusCode >= 300)
        throw NifError(httpStatusMessage(reply, wsdlLocation_));
    return wsdlPortAddress(reply.body, service_, port_);
}

XmlElement SoapHttpProxy::call(const QString& interfaceName, const QByteArray& requestDocument)
{
    const SoapInterfaceEntry& entry = soapRegistry().interfaceEntry(interfaceName);
    // The request body is a literal object, so an rpc or encoded interface is refused before any
    // network traffic.
    if (entry.invokeOptions.style != SoapStyle::Document ||
        entry.invokeOptions.use != SoapUse::Literal)
        throw NifError(QStringLiteral("Interface %1 is not document/literal").arg(interfaceName));
    const QString endpoint = address();
    // The action always travels quoted, the empty one as two double quotes.
    const HttpHeaders headers = {
        {"Content-Type", "text/xml; charset=utf-8"},
        {"SOAPAction", '"' + entry.defaultSoapAction.toUtf8() + '"'},
        {"Accept", "*/*"},
        {"User-Agent", userAgent},
    };
    return soapReplyObject(http_.post(endpoint, headers, requestDocument), endpoint);
}
