#pragma once
// The transport of SOAP calls over HTTP: posts a request document to the service's address, taken
// as given or from a service description, and reads the reply object out of the answer.
#include "online/http_client.h"
#include "online/xml_tree.h"

#include <QByteArray>
#include <QString>

class SoapHttpProxy {
public:
    // The product token sent as User-Agent.
    static inline const QByteArray userAgent = QByteArrayLiteral("Moravel-NIF-SOAP/1.0");

    // Calls go straight to url.
    void setUrl(const QString& url);
    // Calls go to the address the description at wsdlLocation gives for port of service; it is
    // read at each call.
    void setWsdlLocation(const QString& wsdlLocation, const QString& service, const QString& port);

    // Time-outs, redirects and TLS settings of the calls.
    HttpClient& httpClient() { return http_; }

    // Posts requestDocument as a call of interfaceName (for its SOAP action) and returns the
    // reply object. Throws NifError (HttpTransportError, SoapFaultError) on every failure.
    XmlElement call(const QString& interfaceName, const QByteArray& requestDocument);

private:
    QString address();

    HttpClient http_;
    QString url_;
    QString wsdlLocation_;
    QString service_;
    QString port_;
};
