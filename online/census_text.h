#pragma once
// The census service's request and reply as plain text: the request is put together from fixed
// pieces and the reply is searched for a few tags, with no XML parser in between.
#include <QByteArray>
#include <QString>

// "&" becomes "&amp;", then "<" becomes "&lt;"; nothing else is touched.
QString EscapeXmlText(const QString& text);
// "&amp;" becomes "&", then "&lt;" becomes "<"; no other entity is read.
QString UnescapeXmlText(const QString& text);

// The text between the first startTag and the first matching end tag (startTag with "</" for its
// "<"), letter case significant; empty when either is missing or the end tag comes first.
QString GetTagValue(const QString& reply, const QString& startTag);

// Removes characters up to the blank (blanks, line breaks and other controls) at both ends.
QString TrimBlanksAndControls(const QString& text);

// The SOAP request for one NIF and name, as UTF-8 bytes without a byte-order mark. The NIF goes
// in as typed, the name escaped.
QByteArray BuildCensusRequest(const QString& nif, const QString& name);
