/*
 * Finds the address a WSDL document gives for one port of one service. It reads the document once
 * as a stream, counting element depth, and remembers the depths at which the wanted service and
 * port were opened. The first address element inside that port ends the search. When the document
 * ends first, a NifError tells apart a malformed description from a missing port.
 */
#include "online/wsdl_address.h"

#include "platform/nif_error.h"

#include <QXmlStreamReader>

namespace {

const QString kWsdlNamespace = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");

bool isWsdlElement(const QXmlStreamReader& reader, QStringView name, const QString& nameAttribute)
{
    // The name attribute is read without a namespace and compared exactly, case included.
    return reader.namespaceUri() == kWsdlNamespace && reader.name() == name &&
           reader.attributes().value(QLatin1String("name")) == nameAttribute;
}

} // namespace

QString wsdlPortAddress(const QByteArray& wsdl, const QString& service, const QString& port)
{
    QXmlStreamReader reader(wsdl);
    // Depths of the open service and port elements we look in; 0 while outside them.
    int depth = 0;
    int serviceDepth = 0;
    int portDepth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // The port may sit at any depth inside the service. Any element named address inside
            // the port counts, whatever its namespace. A missing location attribute returns an
            // empty string rather than an error.
            if (!serviceDepth && isWsdlElement(reader, u"service", service))
                serviceDepth = depth;
            else if (serviceDepth && !portDepth && isWsdlElement(reader, u"port", port))
                portDepth = depth;
            else if (portDepth && reader.name() == u"address")
                return reader.attributes().value(QLatin1String("location")).toString();
        } else if (token == QXmlStreamReader::EndElement) {
            // Runs before the decrement, while depth still numbers the closing element. With a
            // service at depth 2 and a port at 3, closing the port clears portDepth, and closing
            // the service clears serviceDepth. A later service of the same name is then searched
            // again.
            portDepth = depth == portDepth ? 0 : portDepth;
            serviceDepth = depth == serviceDepth ? 0 : serviceDepth;
            --depth;
        }
    }
    // A parse error also ends the loop, since atEnd is then true.
    if (reader.hasError())
        throw NifError(QStringLiteral("Invalid service description: %1").arg(reader.errorString()));
    // The port fills %1 and the service fills %2.
    throw NifError(QStringLiteral("Port %1 of service %2 not found in the service description")
                       .arg(port, service));
}
