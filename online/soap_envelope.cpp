#include "online/soap_envelope.h"

QByteArray soapEnvelope(const std::function<void(QXmlStreamWriter&)>& writeBody)
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeNamespace(soap11EnvelopeNamespace, QStringLiteral("SOAP-ENV"));
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"),
                          QStringLiteral("xsd"));
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                          QStringLiteral("xsi"));
    writer.writeStartElement(soap11EnvelopeNamespace, QStringLiteral("Envelope"));
    writer.writeStartElement(soap11EnvelopeNamespace, QStringLiteral("Body"));
    writeBody(writer);
    writer.writeEndDocument();
    return document;
}
