/*
 * Reads and writes XML Schema dates, keeping the zone as a signed count of minutes, or none.
 * fromXml checks the shape with a pattern, then the calendar through QDate, then the offset's
 * range. Both "Z" and "+00:00" are stored as 0, and toXml writes 0 back as "Z".
 */
#include "online/xsd_date.h"

#include "platform/nif_error.h"

#include <QRegularExpression>

XsdDate::XsdDate(QDate date, std::optional<int> offsetMinutes)
    : date_(date), offsetMinutes_(offsetMinutes)
{
}

XsdDate XsdDate::fromXml(const QString& text)
{
    // Built once for all calls. The year must have exactly four digits; blanks around the text are
    // trimmed before matching.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(Z|([+-])(\d{2}):(\d{2}))?$)"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    // QDate turns down impossible days such as 2023-02-29 or a month 13.
    const QDate date =
        match.hasMatch()
            ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
            : QDate();
    // A group that did not take part captures an empty string, read as 0, so dates without a zone
    // pass the range test.
    const int offsetHours = match.captured(6).toInt();
    const int offsetMinutes = match.captured(7).toInt();
    // For example "+14:59" is accepted and "+15:00" is refused.
    if (!date.isValid() || offsetHours > 14 || offsetMinutes > 59)
        throw NifError(QStringLiteral("'%1' is not a valid date").arg(text));
    if (match.captured(4).isEmpty())
        return XsdDate(date);
    const int sign = match.captured(5) == u"-" ? -1 : 1;
    // "-05:30" is stored as -(5 × 60 + 30) = -330.
    return XsdDate(date, sign * (offsetHours * 60 + offsetMinutes));
}

QString XsdDate::toXml() const
{
    QString text = date_.toString(Qt::ISODate);
    if (!offsetMinutes_)
        return text;
    if (*offsetMinutes_ == 0)
        return text + u'Z';
    // -330 is written back as "-05:30".
    const int minutes = std::abs(*offsetMinutes_);
    return text + (*offsetMinutes_ < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QChar('0'))
               .arg(minutes % 60, 2, 10, QChar('0'));
}
