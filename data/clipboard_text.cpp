/*
 * Writes and reads the quoted, delimited clipboard text. appendClipboardLine builds each line from
 * appendClipboardValue. Reading splits the text with clipboardLines, then splitPastedLine either
 * cuts a quote-free line at its delimiters or quotes it with QuoteUnquotedLine so that
 * splitClipboardLine can scan it with the quoted and plain readers. cleanAmountText and
 * NormalizeDateText prepare pasted amounts and dates, and yearMonthDayDate reads fixed positions.
 * No state is shared between the functions.
 */
#include "data/clipboard_text.h"

#include <algorithm>

namespace {
constexpr QChar kQuote = u'"';

// Blanks and control characters: what the format skips around values and drops at their ends.
bool isBlankOrControl(QChar c)
{
    // This covers every code unit up to U+0020: space, TAB, CR, LF and the other C0 controls.
    return c.unicode() <= u' ';
}

qsizetype skipBlanks(QStringView line, qsizetype at)
{
    while (at < line.size() && isBlankOrControl(line[at]))
        ++at;
    return at;
}

// Reads the quoted value that opens at `at`; answers where the scan goes on.
qsizetype readQuotedValue(QStringView line, qsizetype at, QString& value)
{
    ++at; // the opening quote
    const qsizetype close = line.indexOf(kQuote, at);
    // In the fast path the first quote closes the value unless it is doubled. For example, "ab",x
    // gives ab, and the scan resumes at the comma.
    if (close >= 0 && (close + 1 == line.size() || line[close + 1] != kQuote)) {
        value = line.mid(at, close - at).toString(); // the usual value, with no doubled quote
        return close + 1;
    }
    // In the slow path each doubled quote adds one quote and the scan skips both, so "a""b" gives
    // a"b.
    while (at < line.size()) {
        const qsizetype quote = line.indexOf(kQuote, at);
        if (quote < 0)
            break;
        value += line.mid(at, quote - at);
        if (quote + 1 < line.size() && line[quote + 1] == kQuote) {
            value += kQuote;
            at = quote + 2;
            continue;
        }
        return quote + 1;
    }
    value += line.mid(at); // no closing quote: the value runs to the end of the line
    return line.size();
}

qsizetype readPlainValue(QStringView line, qsizetype at, QChar delimiter, QString& value)
{
    const qsizetype start = at;
    // A plain value stops at a blank, so it never holds inner spaces: in splitClipboardLine, a b
    // gives two values, a and b.
    while (at < line.size() && !isBlankOrControl(line[at]) && line[at] != delimiter)
        ++at;
    value = line.mid(start, at - start).toString();
    return at;
}

struct MonthName {
    QLatin1String name;
    QLatin1String number;
};

// Spanish abbreviations first, then the English ones that differ from them.
constexpr MonthName kMonthNames[] = {
    {QLatin1String("Ene"), QLatin1String("01")}, {QLatin1String("Feb"), QLatin1String("02")},
    {QLatin1String("Mar"), QLatin1String("03")}, {QLatin1String("Abr"), QLatin1String("04")},
    {QLatin1String("May"), QLatin1String("05")}, {QLatin1String("Jun"), QLatin1String("06")},
    {QLatin1String("Jul"), QLatin1String("07")}, {QLatin1String("Ago"), QLatin1String("08")},
    {QLatin1String("Sep"), QLatin1String("09")}, {QLatin1String("Oct"), QLatin1String("10")},
    {QLatin1String("Nov"), QLatin1String("11")}, {QLatin1String("Dic"), QLatin1String("12")},
    {QLatin1String("Jan"), QLatin1String("01")}, {QLatin1String("Apr"), QLatin1String("04")},
    {QLatin1String("Aug"), QLatin1String("08")}, {QLatin1String("Dec"), QLatin1String("12")}};

// The number at those characters of the text, or 0 when they are missing or no number.
int numberAt(QStringView text, qsizetype from, qsizetype length)
{
    // A part past the end reads as 0, and QDate rejects a 0 month or day.
    if (from + length > text.size())
        return 0;
    bool ok = false;
    const int number = text.mid(from, length).toInt(&ok);
    return ok ? number : 0;
}
} // namespace

void appendClipboardValue(QString& text, QStringView value)
{
    qsizetype end = value.size();
    // Trailing blanks are cut by moving `end` back, without copying the value.
    while (end > 0 && isBlankOrControl(value[end - 1]))
        --end;
    text += kQuote;
    qsizetype from = 0;
    for (qsizetype quote = value.indexOf(kQuote); quote >= 0 && quote < end;
         quote = value.indexOf(kQuote, from)) {
        // Each quote before `end` is written and then written once more, doubling it.
        text += value.mid(from, quote + 1 - from);
        text += kQuote;
        from = quote + 1;
    }
    text += value.mid(from, end - from);
    text += kQuote;
}

void appendClipboardLine(QString& text, const QStringList& values, QChar delimiter)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += delimiter;
        appendClipboardValue(text, values[i]);
    }
    // CR LF follows every line, the last one included.
    text += QLatin1String("\r\n");
}

QList<QStringView> clipboardLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, at - start);
        // CR LF counts as one break, and a lone CR or LF counts as one too, so "a\r\n\nb" gives a,
        // an empty line and b.
        if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QString QuoteUnquotedLine(QStringView line, QChar delimiter)
{
    if (line.startsWith(kQuote))
        return line.toString();
    QString quoted;
    // The reserve covers the two outer quotes plus two more per delimiter.
    quoted.reserve(line.size() + 2 + line.count(delimiter) * 2);
    quoted += kQuote;
    for (QChar c : line) {
        if (c == delimiter) {
            // Each delimiter becomes quote, delimiter, quote, so a TAB b gives "a" TAB "b".
            quoted += kQuote;
            quoted += delimiter;
            quoted += kQuote;
        } else {
            quoted += c;
        }
    }
    quoted += kQuote;
    return quoted;
}

QStringList splitClipboardLine(QStringView line, QChar delimiter)
{
    QStringList values;
    qsizetype at = skipBlanks(line, 0);
    while (at < line.size()) {
        QString value;
        at = line[at] == kQuote ? readQuotedValue(line, at, value)
                                : readPlainValue(line, at, delimiter, value);
        values << value;
        at = skipBlanks(line, at);
        // When the delimiter is the last character, an empty value is added, so "a", gives a and
        // the empty value. A delimiter followed only by blanks adds nothing.
        if (at < line.size() && line[at] == delimiter) {
            if (at == line.size() - 1)
                values << QString();
            at = skipBlanks(line, at + 1);
        }
    }
    return values;
}

QStringList splitPastedLine(QStringView line, QChar delimiter)
{
    if (!line.contains(kQuote)) {
        // Quoting each value of a line without quotes and splitting it again gives back exactly
        // the text between its delimiters: cut it there and spare the copy.
        QStringList values;
        for (QStringView value : line.split(delimiter))
            values << value.toString();
        return values;
    }
    return splitClipboardLine(QuoteUnquotedLine(line, delimiter), delimiter);
}

QString cleanAmountText(const QString& amount)
{
    // Empty text comes back as it is, before any trimming.
    if (amount.isEmpty())
        return amount;
    QString cleaned;
    cleaned.reserve(amount.size());
    for (QChar c : amount.trimmed()) {
        // Spaces, letters, currency signs and ")" fall away, so "(1.234,56 €)" keeps "(1.234,56".
        if ((c >= u'0' && c <= u'9') || c == u'(' || c == u',' || c == u'-' || c == u'.')
            cleaned += c;
    }
    // The opening "(" becomes the minus sign in place.
    if (cleaned.startsWith(u'('))
        cleaned[0] = u'-';
    // A trailing minus moves to the front, so "250-" gives "-250".
    if (cleaned.endsWith(u'-')) {
        cleaned.chop(1);
        cleaned.prepend(u'-');
    }
    return cleaned;
}

QString NormalizeDateText(const QString& text, const FormatSettings& settings)
{
    QString normal = text.trimmed();
    // The no-break space U+00A0 is removed anywhere in the text, not only at its ends.
    normal.remove(QChar(0x00A0));
    // Most pasted dates are plain numbers: only a text with letters can name a month.
    if (std::any_of(normal.cbegin(), normal.cend(), [](QChar c) { return c.isLetter(); })) {
        // Each name is replaced as a substring anywhere in the text, case-insensitively and in
        // table order, so a Spanish spelling is replaced before an English one is tried.
        for (const MonthName& month : kMonthNames)
            normal.replace(month.name, month.number, Qt::CaseInsensitive);
    }
    // Each of "-", "/" and "." that differs from the settings' separator is turned into it, so
    // with "/" the text "2024-01-05" gives "2024/01/05".
    for (QChar separator : {u'-', u'/', u'.'}) {
        if (separator != settings.dateSeparator)
            normal.replace(separator, settings.dateSeparator);
    }
    return normal;
}

std::optional<QDate> yearMonthDayDate(QStringView text)
{
    // The positions are fixed: characters 0–3, 5–6 and 8–9, whatever stands at 4 and 7. For
    // example, "2024/01/05" gives 5 January 2024, and a short or non-numeric part reads as 0,
    // which makes the date invalid.
    const QDate date(numberAt(text, 0, 4), numberAt(text, 5, 2), numberAt(text, 8, 2));
    if (!date.isValid())
        return std::nullopt;
    return date;
}
