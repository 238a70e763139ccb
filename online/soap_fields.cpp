#include "online/soap_fields.h"

QString SoapText<bool>::write(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool SoapText<bool>::read(const QString& text)
{
    // Whatever is neither "true" nor "1" counts as false, an empty value included.
    return text.compare(u"true", Qt::CaseInsensitive) == 0 || text == u"1";
}

QString SoapText<std::optional<XsdDate>>::write(const std::optional<XsdDate>& value)
{
    return value ? value->toXml() : QString();
}

std::optional<XsdDate> SoapText<std::optional<XsdDate>>::read(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return XsdDate::fromXml(text);
}
