#pragma once
// The clipboard's text format for table data, as plain functions: lines of values joined by a
// delimiter, each value between double quotes with its inner double quotes doubled, every line
// ended by CR LF. Plain tab-separated text (what a spreadsheet copies) is read too, once
// QuoteUnquotedLine has quoted its values.
#include "platform/format_settings.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Appends one line of `values` to `text`: each value without its trailing blanks and control
// characters, quoted, joined by `delimiter`, ended by CR LF.
void appendClipboardLine(QString& text, const QStringList& values, QChar delimiter);
// One value as a line holds it: trailing blanks and control characters dropped, quoted.
void appendClipboardValue(QString& text, QStringView value);

// The lines of a text split at CR LF, CR or LF; a final line break adds no empty line. The lines
// are views into the text.
QList<QStringView> clipboardLines(QStringView text);

// A line that does not begin with a double quote is plain delimited text: each of its values is
// put between double quotes. A line that begins with one is returned as it is.
QString QuoteUnquotedLine(QStringView line, QChar delimiter);

// The values of a prepared line. Blanks and control characters around values are skipped (the
// TAB delimiter among them), so empty values survive only when written as two double quotes; a
// missing closing quote runs the value to the end of the line.
QStringList splitClipboardLine(QStringView line, QChar delimiter);

// The values of a pasted line: QuoteUnquotedLine, then splitClipboardLine.
QStringList splitPastedLine(QStringView line, QChar delimiter);

// An amount as a user copies it, cleaned for a number field: blanks at the ends and every
// character but digits, "(", ",", "-" and "." dropped; a leading "(" or a trailing "-" makes it
// negative ("(1.234,56)" gives "-1.234,56", "250-" gives "-250").
QString cleanAmountText(const QString& amount);

// A date text made readable by the short date format: month names and abbreviations (Spanish,
// then English) become their numbers and "-", "/" and "." the date separator ("5-Ene-2024" gives
// "5/01/2024" where the separator is "/").
QString NormalizeDateText(const QString& text, const FormatSettings& settings);

// The date of a text read as year (characters 1-4), month (6-7) and day (9-10), when those form
// a valid date.
std::optional<QDate> yearMonthDayDate(QStringView text);
