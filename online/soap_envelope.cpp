/*
 * Builds a SOAP 1.1 request in a byte array. It writes the declaration, the Envelope and Body
 * elements under the envelope namespace, and the xsd and xsi prefixes. writeBody then fills the
 * body, and writeEndDocument closes every element still open.
 */
#include "online/soap_envelope.h"

QByteArray soapEnvelope(const std::function<void(QXmlStreamWriter&)>& writeBody)
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeNamespace(kSoap11EnvelopeNamespace, QStringLiteral("SOAP-ENV"));
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"),
                          QStringLiteral("xsd"));
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                          QStringLiteral("xsi"));
    writer.writeStartElement(kSoap11EnvelopeNamespace, QStringLiteral("Envelope"));
    writer.writeStartElement(kSoap11EnvelopeNamespace, QStringLiteral("Body"));
    writeBody(writer);
    writer.writeEndDocument();
    return document;
}
