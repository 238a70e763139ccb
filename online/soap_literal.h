#pragma once
// Message objects as literal parameters: the object itself is the element in the SOAP body, its
// fields child elements in table order under their registered names and the type's namespace.
#include "online/soap_registry.h"
#include "online/xml_tree.h"
#include "platform/nif_error.h"

#include <QXmlStreamWriter>

template <typename Message> const SoapTypeEntry& literalParameterType()
{
    const SoapTypeEntry& type =
        soapRegistry().typeEntry(QString::fromLatin1(Message::soapTypeName));
    if (!type.literalParameter)
        throw NifError(QStringLiteral("Type %1 is not a literal parameter").arg(type.name));
    return type;
}

// Required fields are written even when empty; optional ones only when specified.
template <typename Message>
void writeLiteralObject(QXmlStreamWriter& writer, const Message& message)
{
    const SoapTypeEntry& type = literalParameterType<Message>();
    writer.writeStartElement(type.xmlName);
    writer.writeDefaultNamespace(type.namespaceUri);
    for (const auto& field : Message::soapFields())
        if (const std::optional<QString> text = field.written(message))
            writer.writeTextElement(type.namespaceUri, externalName(type, field.member), *text);
    writer.writeEndElement();
}

// Fields are matched by local name whatever the element's own name and prefixes; a field without
// an element keeps its default.
template <typename Message> Message readLiteralObject(const XmlElement& element)
{
    const SoapTypeEntry& type = literalParameterType<Message>();
    Message message;
    for (const XmlElement& child : element.children)
        for (const auto& field : Message::soapFields())
            if (child.localName == externalName(type, field.member))
                field.read(message, child.nil ? std::nullopt : std::optional(child.text));
    return message;
}
