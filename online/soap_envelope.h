#pragma once
// The SOAP 1.1 request document: a declaration, an envelope declaring xsd and xsi, no header, and
// a body holding one literal object.
#include "online/soap_literal.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>
#include <functional>

inline const QString kSoap11EnvelopeNamespace =
    QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
inline const QString kSoap12EnvelopeNamespace =
    QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

// The UTF-8 document whose body writeBody fills.
QByteArray soapEnvelope(const std::function<void(QXmlStreamWriter&)>& writeBody);

template <typename Message> QByteArray soapRequestDocument(const Message& message)
{
    return soapEnvelope([&](QXmlStreamWriter& writer) { writeLiteralObject(writer, message); });
}
