/*
 * Handles the census exchange's text with plain string work: it escapes and unescapes two XML
 * characters, cuts a tag's value out of a reply, trims that value, and builds the SOAP request as
 * UTF-8 bytes.
 */
#include "online/census_text.h"

#include "online/census_service.h"
#include "online/soap_envelope.h"

QString EscapeXmlText(const QString& text)
{
    QString escaped = text;
    // The ampersand goes first so that the & of a new &lt; is not escaped again: a<b&c becomes
    // a&lt;b&amp;c.
    escaped.replace(u'&', QStringLiteral("&amp;"));
    escaped.replace(u'<', QStringLiteral("&lt;"));
    return escaped;
}

QString UnescapeXmlText(const QString& text)
{
    QString unescaped = text;
    unescaped.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    unescaped.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    return unescaped;
}

QString GetTagValue(const QString& reply, const QString& startTag)
{
    QString endTag = startTag;
    // The end tag is the start tag with its first < turned into </, so <VNifV2Sal:Nif> gives
    // </VNifV2Sal:Nif>; each tag is taken at its first occurrence in the reply.
    endTag.replace(endTag.indexOf(u'<'), 1, QStringLiteral("</"));
    const qsizetype start = reply.indexOf(startTag);
    const qsizetype end = reply.indexOf(endTag);
    if (start < 0 || end < 0)
        return QString();
    const qsizetype valueStart = start + startTag.size();
    if (end < valueStart)
        return QString();
    return reply.mid(valueStart, end - valueStart);
}

QString TrimBlanksAndControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Drops every code unit up to U+0020 from both ends, so control characters go along with
    // spaces, and an all-blank text gives the empty text.
    while (first < last && text.at(first).unicode() <= u' ')
        ++first;
    while (last > first && text.at(last - 1).unicode() <= u' ')
        --last;
    return text.mid(first, last - first);
}

QByteArray BuildCensusRequest(const QString& nif, const QString& name)
{
    const QString request =
        QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"%1\" xmlns:vnif=\"%2\">")
            .arg(kSoap11EnvelopeNamespace, kCensusRequestNamespace) +
        QStringLiteral("<soapenv:Header/><soapenv:Body><vnif:VNifV2Ent><vnif:Contribuyente>"
                       "<vnif:Nif>") +
        nif + QStringLiteral("</vnif:Nif><vnif:Nombre>") + EscapeXmlText(name) +
        QStringLiteral("</vnif:Nombre></vnif:Contribuyente></vnif:VNifV2Ent>"
                       "</soapenv:Body></soapenv:Envelope>");
    return request.toUtf8();
}
