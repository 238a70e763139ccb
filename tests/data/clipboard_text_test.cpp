// The clipboard's text format: writing lines, cutting text into lines, quoting plain lines,
// splitting them into values, and the cleaning of pasted amounts and dates.
#include "data/clipboard_text.h"
#include "support/case_name.h"
#include "support/qstring_printing.h"

#include <gtest/gtest.h>

namespace {
// "|" between values, so a table row reads as the list it stands for.
QString joined(const QStringList& values)
{
    return values.join(u'|');
}

// appendClipboardLine appends one finished line, ending in CRLF, to the string it is given; a tab
// is the default delimiter.
QString written(const QStringList& values, QChar delimiter = u'\t')
{
    QString text;
    appendClipboardLine(text, values, delimiter);
    return text;
}

TEST(ClipboardLine, QuotesEveryValueDoublesInnerQuotesAndEndsWithCrLf)
{
    EXPECT_EQ(written({"A", "B"}), "\"A\"\t\"B\"\r\n");
    EXPECT_EQ(written({"say \"hi\"", ""}), "\"say \"\"hi\"\"\"\t\"\"\r\n");
    EXPECT_EQ(written({"a;b", "c"}, u';'), "\"a;b\";\"c\"\r\n");
    EXPECT_EQ(written({}), "\r\n");
}

TEST(ClipboardLine, DropsTrailingBlanksAndControlCharactersOnly)
{
    // Only the end of each value loses blanks and control characters; leading blanks stay.
    EXPECT_EQ(written({"  x  \t\r\n", QString("y") + QChar(0) + QChar(7)}), "\"  x\"\t\"y\"\r\n");
    // a quote among the dropped characters goes with nothing: only what follows it is dropped
    EXPECT_EQ(written({"5\"  "}), "\"5\"\"\"\r\n");
}

struct LinesCase {
    const char* name;
    const char* text;
    const char* lines; // joined by "|"
    int count;
};

class ClipboardLines : public ::testing::TestWithParam<LinesCase> {};

// clipboardLines yields views into the text, which are copied into strings here.
TEST_P(ClipboardLines, BreakAtCrLfCrOrLfWithoutATrailingEmptyLine)
{
    const QString text = QString::fromUtf8(GetParam().text);
    QStringList lines;
    for (QStringView line : clipboardLines(text))
        lines << line.toString();
    EXPECT_EQ(lines.size(), GetParam().count);
    EXPECT_EQ(joined(lines), QString::fromUtf8(GetParam().lines));
}

// LF followed by CR counts as two breaks. Blank lines between breaks are kept, but a final break
// adds no empty line. So "\r\n" alone gives one empty line and "" gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardLines,
    ::testing::Values(LinesCase{"CrLf", "a\r\nb\r\n", "a|b", 2},
                      LinesCase{"Mixed", "a\rb\nc\r\nd", "a|b|c|d", 4},
                      LinesCase{"LfCrIsTwoBreaks", "a\n\rb", "a||b", 3},
                      LinesCase{"EmptyLinesKept", "a\r\n\r\n\r\nb\r\n", "a|||b", 4},
                      LinesCase{"OnlyABreak", "\r\n", "", 1}, LinesCase{"Empty", "", "", 0}),
    caseName<LinesCase>);

struct SplitCase {
    const char* name;
    const char* line; // as pasted, before QuoteUnquotedLine
    char delimiter;
    const char* values; // joined by "|"
    int count;
};

class ClipboardSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ClipboardSplit, PreparedLineGivesItsValues)
{
    const SplitCase& c = GetParam();
    const QChar delimiter = QChar::fromLatin1(c.delimiter);
    const QString line = QString::fromUtf8(c.line);
    // splitPastedLine must agree with QuoteUnquotedLine followed by splitClipboardLine on every
    // case.
    const QStringList values = splitPastedLine(line, delimiter);
    EXPECT_EQ(values.size(), c.count) << joined(values).toStdString();
    EXPECT_EQ(joined(values), QString::fromUtf8(c.values));
    EXPECT_EQ(values, splitClipboardLine(QuoteUnquotedLine(line, delimiter), delimiter));
}

// Quoted and unquoted lines split differently. A run of tabs between quoted values yields nothing,
// but between unquoted cells each tab makes an empty value. A quote inside an unquoted cell splits
// it: 5" disco gives 5 and disco".
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardSplit,
    ::testing::Values(
        SplitCase{"Copied", "\"A\"\t\"1,5\"", '\t', "A|1,5", 2},
        SplitCase{"DoubledQuote", "\"say \"\"hi\"\"\"\t\"x\"", '\t', "say \"hi\"|x", 2},
        SplitCase{"QuotedEmptyValues", "\"\"\t\"\"\t\"z\"", '\t', "||z", 3},
        SplitCase{"QuotedDelimiterAndBlanks", "\" a\tb \"\t\"c\"", '\t', " a\tb |c", 2},
        SplitCase{"SpreadsheetBlanksInside", "Juan Pérez\tCalle Mayor 5\t1.234,56", '\t',
                  "Juan Pérez|Calle Mayor 5|1.234,56", 3},
        SplitCase{"SpreadsheetEmptyCell", "a\t\tc", '\t', "a||c", 3},
        SplitCase{"SpreadsheetOnlyEmptyCells", "\t\t", '\t', "||", 3},
        SplitCase{"SpreadsheetControlCharacters", "a\x01 \tb \x7f", '\t', "a\x01 |b \x7f", 2},
        SplitCase{"SpreadsheetTrailingEmptyCell", "a\t", '\t', "a|", 2},
        SplitCase{"EmptyLineIsOneEmptyValue", "", '\t', "", 1},
        SplitCase{"UnclosedQuoteRunsToTheEnd", "\"abc\tdef", '\t', "abc\tdef", 1},
        SplitCase{"TabRunBetweenQuotedValuesYieldsNothing", "\"a\"\t\t\t\"b\"", '\t', "a|b", 2},
        SplitCase{"TrailingTabAfterQuotedValueAddsNothing", "\"a\"\t", '\t', "a", 1},
        SplitCase{"BlanksAroundQuotedValuesSkipped", "\"a\"  \t  \"b\"  ", '\t', "a|b", 2},
        SplitCase{"UnquotedWordsInAQuotedLine", "\"a\" b c", '\t', "a|b|c", 3},
        SplitCase{"SemicolonLastAddsEmptyValue", "\"a\";", ';', "a|", 2},
        SplitCase{"SemicolonPlain", "a;;c", ';', "a||c", 3},
        SplitCase{"QuoteInsideSpreadsheetCellSplitsIt", "5\" disco\tx", '\t', "5|disco\"|x", 3}),
    caseName<SplitCase>);

TEST(ClipboardSplit, ControlCharactersAndNulBetweenValuesAreSkipped)
{
    // Outside quotes, NUL and control characters are skipped, so the line gives just a and b.
    const QString line = QString("\"a\"") + QChar(0) + "\t" + QChar(1) + "\"b\"" + QChar(0);
    EXPECT_EQ(joined(splitClipboardLine(line, u'\t')), "a|b");
    // inside quotes they are part of the value
    const QString quoted = QString("\"x") + QChar(0) + "y\"";
    EXPECT_EQ(splitClipboardLine(quoted, u'\t'), QStringList{QString("x") + QChar(0) + "y"});
}

TEST(ClipboardSplit, WrittenLinesSplitBackToTheirValues)
{
    // The values cover a leading blank, an embedded tab, a semicolon, inner quotes and an empty
    // value. None ends in a blank, since writing would drop it.
    const QStringList values = {"plain", "with \"quotes\"", "", " lead", "tab\there", "a;b"};
    for (QChar delimiter : {QChar(u'\t'), QChar(u';')}) {
        QString line = written(values, delimiter);
        // The CRLF that appendClipboardLine adds is cut off, because a pasted line arrives without
        // it.
        line.chop(2);
        EXPECT_EQ(splitPastedLine(line, delimiter), values);
    }
}

struct AmountCase {
    const char* text;
    const char* cleaned;
};

class CleanAmount : public ::testing::TestWithParam<AmountCase> {};

TEST_P(CleanAmount, KeepsDigitsSeparatorsAndTheSign)
{
    EXPECT_EQ(cleanAmountText(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().cleaned));
}

// Parentheses and a trailing minus both turn into a leading minus, so "(5)-" yields two minus
// signs. Letters, currency signs and spaces are dropped, and text left with no digits gives an
// empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanAmount,
    ::testing::Values(AmountCase{"1.234,56 €", "1.234,56"}, AmountCase{"(1.234,56)", "-1.234,56"},
                      AmountCase{"250-", "-250"}, AmountCase{"  -7,5  ", "-7,5"},
                      AmountCase{"EUR 1 000", "1000"},
                      AmountCase{"(5)-", "--5"}, // "(" first, then the "-"
                      AmountCase{"", ""}, AmountCase{"   ", ""}, AmountCase{"abc", ""}));

struct DateTextCase {
    const char* text;
    char separator;
    const char* normal;
};

class NormalDateText : public ::testing::TestWithParam<DateTextCase> {};

TEST_P(NormalDateText, MonthNamesBecomeNumbersAndSeparatorsTheUsersOne)
{
    // Spanish settings with the separator swapped for the case's, so the same month names are read
    // while the written separator changes.
    FormatSettings settings = FormatSettings::spanish();
    settings.dateSeparator = QChar::fromLatin1(GetParam().separator);
    EXPECT_EQ(NormalizeDateText(QString::fromUtf8(GetParam().text), settings),
              QString::fromUtf8(GetParam().normal));
}

// Spanish or English month names in any case become two-digit numbers. Outer blanks and the
// no-break space are dropped, while inner blanks stay, as in "1 12/ 2023". The day is not checked
// against the month here: 31-02 passes through.
INSTANTIATE_TEST_SUITE_P(Cases, NormalDateText,
                         ::testing::Values(DateTextCase{"5-Ene-2024", '/', "5/01/2024"},
                                           DateTextCase{"15-ENE-2024", '/', "15/01/2024"},
                                           DateTextCase{"1 dic. 2023", '/', "1 12/ 2023"},
                                           DateTextCase{" 3-aug-2020 ", '/', "3/08/2020"},
                                           DateTextCase{"3-Abr\u00a0-2020", '-', "3-04-2020"},
                                           DateTextCase{"2024.01.15", '-', "2024-01-15"},
                                           DateTextCase{"2024/01/15", '.', "2024.01.15"},
                                           DateTextCase{"31-02-2024", '/', "31/02/2024"}));

TEST(YearMonthDay, ReadsFixedPositionsAndAnswersOnlyValidDates)
{
    // Only four-digit year, two-digit month and two-digit day at fixed places are read. 2024/1/5
    // is too short and a day-first date is refused. 2024-02-29 is a leap day, while 2023-02-29 is
    // not a date.
    EXPECT_EQ(yearMonthDayDate(u"2024/01/15"), QDate(2024, 1, 15));
    EXPECT_EQ(yearMonthDayDate(u"2024-02-29"), QDate(2024, 2, 29));
    EXPECT_EQ(yearMonthDayDate(u"2023-02-29"), std::nullopt);
    EXPECT_EQ(yearMonthDayDate(u"31/02/2024"), std::nullopt);
    EXPECT_EQ(yearMonthDayDate(u"2024/1/5"), std::nullopt);
    EXPECT_EQ(yearMonthDayDate(u""), std::nullopt);
}
} // namespace
