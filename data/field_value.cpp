/*
 * Converts field values to and from text and QVariant. parseFieldText reads user text by the
 * field's type, with the decimal separator, date separator and short date format of
 * formatSettings(). toFieldValue sends strings there and converts other variants by type, while
 * fieldDisplayText and fieldValueAsFloat go the other way. Failed conversions throw NifError
 * through notConvertible, naming the text, the expected kind and the field. Empty text and null
 * values become an invalid QVariant instead.
 */
#include "data/field_value.h"

#include "platform/format_settings.h"
#include "platform/nif_error.h"

#include <QDateTime>
#include <cmath>
#include <limits>
#include <optional>

namespace {
[[noreturn]] void notConvertible(const QString& text, FieldDataType type, const QString& fieldName)
{
    // The article goes with the kind. Types with no named kind get only "a", which gives "'x' is
    // not a value for field 'F'".
    const char* kind = isIntegerType(type)               ? "an integer"
                       : isFloatType(type)               ? "a floating-point"
                       : type == FieldDataType::Boolean  ? "a boolean"
                       : type == FieldDataType::Date     ? "a date"
                       : type == FieldDataType::Time     ? "a time"
                       : type == FieldDataType::DateTime ? "a date and time"
                                                         : "a";
    throw NifError(QStringLiteral("'%1' is not %2 value for field '%3'")
                       .arg(text, QLatin1String(kind), fieldName));
}

struct IntegerRange {
    qint64 low;
    qint64 high;
};

// LargeInt and every unlisted type get the full 64-bit range.
IntegerRange rangeOf(FieldDataType type)
{
    switch (type) {
    case FieldDataType::SmallInt:
        return {-32768, 32767};
    case FieldDataType::Word:
        return {0, 65535};
    case FieldDataType::Integer:
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    default:
        return {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    }
}

QVariant integerValue(qint64 number, FieldDataType type)
{
    if (type == FieldDataType::LargeInt)
        return QVariant::fromValue<qlonglong>(number);
    // Both callers check fitsIn first, so small integers, words and integers reach this cast
    // already inside int's range.
    return QVariant::fromValue(static_cast<int>(number));
}

bool fitsIn(qint64 number, FieldDataType type)
{
    const IntegerRange range = rangeOf(type);
    return number >= range.low && number <= range.high;
}

// Numbers with "." for decimals and no group separator: the C locale would take "1,234" as 1234.
const QLocale& plainNumbers()
{
    static const QLocale numbers = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    return numbers;
}

// A number typed by a user: the decimal separator of the settings, no thousands separator.
std::optional<double> parseUserFloat(const QString& text)
{
    const QChar decimal = formatSettings().decimalSeparator;
    QString plain = text.trimmed();
    // With a comma as the decimal separator, any "." is refused, so "1.234,5" fails. The comma
    // then becomes ".", and "3,5" reads as 3.5.
    if (decimal != u'.') {
        if (plain.contains(u'.'))
            return std::nullopt;
        plain.replace(decimal, u'.');
    }
    bool ok = false;
    const double value = plainNumbers().toDouble(plain, &ok);
    // Results that are not finite are refused as well as unreadable ones.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Day, month and year in the order the short date format names them, between date separators;
// a year of one or two digits falls within fifty years of 2000.
QDate parseUserDate(const QString& text)
{
    const FormatSettings& settings = formatSettings();
    // The text needs exactly three parts between date separators; any other count gives an invalid
    // date.
    const QStringList parts = text.trimmed().split(settings.dateSeparator);
    if (parts.size() != 3)
        return {};
    QString order;
    // The order comes from the first d, m and y of the format, case aside. For example,
    // "dd/MM/yyyy" gives "dmy", so "5/1/24" reads as day 5, month 1, year 24.
    for (QChar c : settings.shortDateFormat) {
        const QChar lower = c.toLower();
        if ((lower == u'd' || lower == u'm' || lower == u'y') && !order.contains(lower))
            order += lower;
    }
    if (order.size() != 3)
        return {};
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int number = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return {};
        (order[i] == u'd' ? day : order[i] == u'm' ? month : year) = number;
        // A year of one or two characters below 50 becomes 20xx and any other becomes 19xx, so 24
        // gives 2024 and 99 gives 1999. Longer years stay as typed.
        if (order[i] == u'y' && parts[i].trimmed().size() <= 2)
            year += year < 50 ? 2000 : 1900;
    }
    // An impossible day, such as 31/02, makes the QDate invalid, and the caller throws.
    return QDate(year, month, day);
}

// The value of a number field, or none when `value` is no number that fits it.
std::optional<QVariant> numberValue(const QVariant& value, FieldDataType type)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // Float types take the double as it is, with no range check.
    if (isFloatType(type))
        return number;
    const qint64 integer =
        value.typeId() == QMetaType::LongLong ? value.toLongLong() : qint64(number);
    // Fractional values and values of magnitude 9.2e18 or more, near the qint64 limit, are
    // refused, as is anything outside the type's range. For example, 2.5 for an integer field
    // gives none.
    if (std::trunc(number) != number || std::abs(number) >= 9.2e18 || !fitsIn(integer, type))
        return std::nullopt;
    return integerValue(integer, type);
}

// The value of a boolean, date, time or large field, or none when `value` is of no kind it takes.
std::optional<QVariant> otherValue(const QVariant& value, FieldDataType type)
{
    const int kind = value.typeId();
    switch (type) {
    case FieldDataType::Boolean:
        // Booleans accept any variant through toBool, so this case always yields a value.
        return value.toBool();
    case FieldDataType::Date:
        if (kind == QMetaType::QDate || kind == QMetaType::QDateTime)
            return value.toDate();
        return std::nullopt;
    case FieldDataType::Time:
        if (kind == QMetaType::QTime || kind == QMetaType::QDateTime)
            return value.toTime();
        return std::nullopt;
    case FieldDataType::DateTime:
        if (kind == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        if (kind == QMetaType::QDateTime)
            return value;
        return std::nullopt;
    default:
        // Large kinds store the variant's bytes.
        return value.toByteArray();
    }
}

QTime parseUserTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The formats are tried in order and the first valid parse wins, so "9:05" fails "H:mm:ss" and
    // matches "H:mm".
    for (const char* format : {"H:mm:ss", "H:mm", "H:mm:ss.zzz"}) {
        const QTime time = QTime::fromString(trimmed, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return {};
}

QDateTime parseUserDateTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Date and time are split at the first space; with no space the time is midnight.
    const qsizetype blank = trimmed.indexOf(u' ');
    const QDate date = parseUserDate(blank < 0 ? trimmed : trimmed.left(blank));
    const QTime time = blank < 0 ? QTime(0, 0) : parseUserTime(trimmed.mid(blank + 1));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

QString timeText(const QTime& time)
{
    return time.toString(QStringLiteral("H:mm:ss"));
}
} // namespace

QVariant parseFieldText(const QString& text, FieldDataType type, const QString& fieldName)
{
    // Empty text means null for every type.
    if (text.isEmpty())
        return {};
    if (isTextType(type))
        return text;
    if (isIntegerType(type)) {
        bool ok = false;
        // Integers ignore the settings: the trimmed text must be plain digits. For example,
        // "40000" for a SmallInt reads but does not fit, so it throws.
        const qint64 number = text.trimmed().toLongLong(&ok);
        if (!ok || !fitsIn(number, type))
            notConvertible(text, type, fieldName);
        return integerValue(number, type);
    }
    if (isFloatType(type)) {
        if (const auto number = parseUserFloat(text))
            return *number;
        notConvertible(text, type, fieldName);
    }
    switch (type) {
    case FieldDataType::Boolean:
        if (text.trimmed().compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (text.trimmed().compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
        break;
    case FieldDataType::Date:
        if (const QDate date = parseUserDate(text); date.isValid())
            return date;
        break;
    case FieldDataType::Time:
        if (const QTime time = parseUserTime(text); time.isValid())
            return time;
        break;
    case FieldDataType::DateTime:
        if (const QDateTime moment = parseUserDateTime(text); moment.isValid())
            return moment;
        break;
    default:
        return text.toUtf8(); // the large binary kinds hold the text's bytes
    }
    // Boolean, date, time and date-time texts that failed to read end here and throw.
    notConvertible(text, type, fieldName);
}

QVariant toFieldValue(const QVariant& value, FieldDataType type, const QString& fieldName)
{
    if (!value.isValid() || value.isNull())
        return {};
    // Strings take the text path, so "12" given to an Integer field becomes 12.
    if (value.typeId() == QMetaType::QString)
        return parseFieldText(value.toString(), type, fieldName);
    if (isTextType(type))
        return value.toString();
    const bool number = isIntegerType(type) || isFloatType(type);
    if (const auto converted = number ? numberValue(value, type) : otherValue(value, type))
        return *converted;
    notConvertible(value.toString(), type, fieldName);
}

QString formatFloat(double value)
{
    // Fifteen significant digits print 0.1 as "0.1" rather than the double's full expansion.
    QString text = QString::number(value, 'g', 15);
    const qsizetype exponent = text.indexOf(u'e');
    if (exponent >= 0) {
        // "1e+20" and "1e-05" read as "1E20" and "1E-5", as users of the settings expect
        QString digits = text.mid(exponent + 1);
        const bool negative = digits.startsWith(u'-');
        // QString::number writes a sign right after "e"; it is dropped here, then leading zeros
        // down to one digit.
        digits.remove(0, 1);
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        text = text.left(exponent) + u'E' + (negative ? QStringLiteral("-") : QString()) + digits;
    }
    // The decimal point is swapped only after the exponent is rewritten, so 1.5 shows as "1,5"
    // under a comma separator.
    text.replace(u'.', formatSettings().decimalSeparator);
    return text;
}

QString fieldDisplayText(const QVariant& value, FieldDataType type)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (isFloatType(type))
        return formatFloat(value.toDouble());
    switch (type) {
    case FieldDataType::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldDataType::Date:
        return value.toDate().toString(formatSettings().shortDateFormat);
    case FieldDataType::Time:
        return timeText(value.toTime());
    case FieldDataType::DateTime: {
        const QDateTime moment = value.toDateTime();
        const QString date = moment.date().toString(formatSettings().shortDateFormat);
        // A midnight time shows the date alone.
        return moment.time() == QTime(0, 0) ? date : date + u' ' + timeText(moment.time());
    }
    case FieldDataType::Blob:
    case FieldDataType::Graphic:
    case FieldDataType::ParadoxOle:
    case FieldDataType::DBaseOle:
    case FieldDataType::TypedBinary:
        // These kinds hold the UTF-8 bytes that parseFieldText stored, read back as text.
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

double fieldValueAsFloat(const QVariant& value, const QString& fieldName)
{
    // Null reads as 0.
    if (!value.isValid() || value.isNull())
        return 0;
    if (value.typeId() == QMetaType::QString) {
        if (const auto number = parseUserFloat(value.toString()))
            return *number;
        notConvertible(value.toString(), FieldDataType::Float, fieldName);
    }
    if (value.typeId() == QMetaType::QDate) // days since the epoch of the settings' date numbers
        return double(value.toDate().toJulianDay() - QDate(1899, 12, 30).toJulianDay());
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Any other variant must convert to double, or the call throws with the float kind named.
    if (!ok)
        notConvertible(value.toString(), FieldDataType::Float, fieldName);
    return number;
}
