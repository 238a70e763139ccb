// Values to text and back through the user's settings, and upper() and LIKE on their own.
#include "data/field_value.h"
#include "data/like_pattern.h"
#include "data/upper_case.h"

#include "platform/format_settings.h"
#include "platform/nif_error.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {
// Fixture that installs the Spanish format settings before each test, so numbers use a decimal
// comma and dates read day/month/year. It has no TearDown, so the preset stays in force after the
// test ends.
class SpanishSettings : public ::testing::Test {
protected:
    void SetUp() override { setFormatSettings(FormatSettings::spanish()); }
};

// One row of the display and parse tables: a typed value, the field type it is read or written as,
// and the text that corresponds to it under the Spanish settings. The name becomes the test's
// parameter suffix.
struct TextCase {
    const char* name;
    QVariant value;
    FieldDataType type;
    const char* text;
};

// Lets gtest print a failing row by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const TextCase& c)
{
    return out << c.name;
}

class DisplayText : public SpanishSettings, public ::testing::WithParamInterface<TextCase> {};

// Value-to-text direction: formats the row's value as its field type and compares the result with
// the expected text.
TEST_P(DisplayText, OfATypedValue)
{
    EXPECT_EQ(fieldDisplayText(GetParam().value, GetParam().type).toStdString(), GetParam().text);
}

// Worked cases. As a double, 0.1 + 0.2 is 0.30000000000000004, yet the expected text is "0,3", so
// display rounds to fifteen significant digits; 123456789012345678 likewise becomes
// 1,23456789012346 with exponent E17. Very large and very small magnitudes switch to an "E"
// exponent with no plus sign. Currency formats like Float ("-2", with no decimals). A DateTime at
// midnight shows only its date, and hours carry no leading zero ("9:05:07"). Null shows as empty
// text.
const TextCase kDisplayCases[] = {
    {"FloatWithDecimalComma", 1.5, FieldDataType::Float, "1,5"},
    {"FloatFifteenDigits", 0.1 + 0.2, FieldDataType::Float, "0,3"},
    {"FloatWhole", -2.0, FieldDataType::Currency, "-2"},
    {"FloatLargeExponent", 1e20, FieldDataType::Float, "1E20"},
    {"FloatSmallExponent", 1.5e-7, FieldDataType::Float, "1,5E-7"},
    {"FloatManyDigits", 123456789012345678.0, FieldDataType::Float, "1,23456789012346E17"},
    {"Integer", 42, FieldDataType::Integer, "42"},
    {"Null", QVariant(), FieldDataType::Float, ""},
    {"Date", QDate(2024, 1, 15), FieldDataType::Date, "15/01/2024"},
    {"DateTimeAtMidnight", QDateTime(QDate(2024, 1, 15), QTime(0, 0)), FieldDataType::DateTime,
     "15/01/2024"},
    {"DateTime", QDateTime(QDate(2024, 1, 15), QTime(9, 5, 7)), FieldDataType::DateTime,
     "15/01/2024 9:05:07"},
    {"Boolean", true, FieldDataType::Boolean, "True"},
};
// The generator uses each row's name as the test suffix, so names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(Values, DisplayText, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& row) { return std::string(row.param.name); });

class ParsedText : public SpanishSettings, public ::testing::WithParamInterface<TextCase> {};

// Text-to-value direction: parses the row's text as its field type, with "F" as the third
// argument, and expects exactly the row's QVariant, type included.
TEST_P(ParsedText, GivesTheTypedValue)
{
    EXPECT_EQ(parseFieldText(QString::fromUtf8(GetParam().text), GetParam().type, "F"),
              GetParam().value);
}

// Blanks around an integer are trimmed, empty text gives a null QVariant, and a two-digit year
// "24" reads as 2024. Day and month may drop leading zeros, BCD accepts exponent form, and Boolean
// accepts lower-case "false". WideString text is kept exactly as typed, blanks included.
const TextCase kParseCases[] = {
    {"FloatWithDecimalComma", 1.5, FieldDataType::Float, "1,5"},
    {"FloatWithExponent", 1500.0, FieldDataType::BCD, "1,5E3"},
    {"IntegerWithBlanks", 12, FieldDataType::Integer, " 12 "},
    {"LargeInteger", QVariant::fromValue<qlonglong>(5000000000), FieldDataType::LargeInt,
     "5000000000"},
    {"EmptyIsNull", QVariant(), FieldDataType::Integer, ""},
    {"DateShortFormat", QDate(2024, 1, 15), FieldDataType::Date, "15/01/2024"},
    {"DateWithoutLeadingZeros", QDate(2024, 2, 1), FieldDataType::Date, "1/2/2024"},
    {"DateTwoDigitYear", QDate(2024, 2, 1), FieldDataType::Date, "01/02/24"},
    {"Time", QTime(12, 30), FieldDataType::Time, "12:30"},
    {"DateTime", QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30)), FieldDataType::DateTime,
     "15/01/2024 10:20:30"},
    {"Boolean", false, FieldDataType::Boolean, "false"},
    {"Text", QString("  as typed "), FieldDataType::WideString, "  as typed "},
};
INSTANTIATE_TEST_SUITE_P(Texts, ParsedText, ::testing::ValuesIn(kParseCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Under the Spanish settings, each of these throws NifError instead of returning a value: a
// decimal point, a thousands separator ("1.000,5"), a negative Word, an ISO date, the word "sí"
// for a Boolean, and "inf".
TEST_F(SpanishSettings, TextsThatDoNotConvertFail)
{
    EXPECT_THROW(parseFieldText("1.5", FieldDataType::Float, "F"), NifError);
    EXPECT_THROW(parseFieldText("1.000,5", FieldDataType::Float, "F"), NifError);
    EXPECT_THROW(parseFieldText("-1", FieldDataType::Word, "F"), NifError);
    EXPECT_THROW(parseFieldText("2024-01-15", FieldDataType::Date, "F"), NifError);
    EXPECT_THROW(parseFieldText("sí", FieldDataType::Boolean, "F"), NifError);
    EXPECT_THROW(parseFieldText("inf", FieldDataType::Float, "F"), NifError);
}

// Installs month-first dates with a decimal point and comma grouping, then checks that both
// parsing and display follow them and that the Spanish "1,5" is now refused. EXPECT does not abort
// on failure, so the last line always restores the Spanish preset.
TEST(OtherSettings, NumbersAndDatesFollowTheSettingsInForce)
{
    // A default-constructed FormatSettings with only three members set; every other member keeps
    // its default.
    FormatSettings english;
    english.decimalSeparator = '.';
    english.thousandSeparator = ',';
    english.shortDateFormat = "MM/dd/yyyy";
    setFormatSettings(english);
    EXPECT_EQ(parseFieldText("1.5", FieldDataType::Float, "F"), QVariant(1.5));
    EXPECT_EQ(fieldDisplayText(2.25, FieldDataType::Float), "2.25");
    EXPECT_EQ(parseFieldText("01/15/2024", FieldDataType::Date, "F"), QVariant(QDate(2024, 1, 15)));
    EXPECT_THROW(parseFieldText("1,5", FieldDataType::Float, "F"), NifError);
    setFormatSettings(FormatSettings::spanish());
}

// "ß" becomes "SS", so the upper-case text can be longer than its input. Greek, µ and ÿ are mapped
// to their own upper-case letters, not just Latin accents.
TEST(UpperCase, MapsAccentsAndLettersThatGrow)
{
    const std::pair<QString, QString> cases[] = {
        {"Bélgica", "BÉLGICA"}, {"ñandú", "ÑANDÚ"},         {"straße", "STRASSE"},
        {"ÿ µ", "Ÿ Μ"},         {"ápeiron ά", "ÁPEIRON Ά"}, {"", ""},
    };
    // Starts non-empty and is reused across the cases, so each case also proves that upperCaseInto
    // replaces the buffer's content rather than appending to it; the empty case must leave it
    // empty.
    QString buffer = "previous content";
    for (const auto& [text, upper] : cases) {
        upperCaseInto(text, buffer);
        EXPECT_EQ(buffer, upper) << text.toStdString();
    }
}

struct LikeCase {
    const char* name;
    const char* pattern;
    const char* text;
    bool matches;
};

std::ostream& operator<<(std::ostream& out, const LikeCase& c)
{
    return out << c.name;
}

class Like : public ::testing::TestWithParam<LikeCase> {};

// Builds a case-sensitive pattern from the row and checks whether the row's text matches it.
TEST_P(Like, MatchesOnlyByPercent)
{
    const LikePattern pattern(QString::fromUtf8(GetParam().pattern), Qt::CaseSensitive);
    EXPECT_EQ(pattern.matches(QString::fromUtf8(GetParam().text)), GetParam().matches);
}

// Only '%' is a wildcard; '_', '*' and a quote match only themselves, and a pattern without '%'
// must match the whole text. "A%A" against "A" fails because the prefix and the suffix cannot
// share the single character. For "%ab%ab%" against "xabyab", the first "ab" is found at offset 1
// and the second is searched for after it, at offset 4, so the text matches; "xaby" holds only one
// "ab" and does not.
const LikeCase kLikeCases[] = {
    {"Anywhere", "%AN%", "FRANCIA", true},
    {"CaseSensitive", "%an%", "FRANCIA", false},
    {"PrefixAlone", "A%", "A", true},
    {"Suffix", "%A", "BA", true},
    {"PrefixAndSuffixMayNotOverlap", "A%A", "A", false},
    {"PiecesInOrder", "A%B%C", "AxxBxxC", true},
    {"PiecesOutOfOrder", "A%B%C", "AxxCxxB", false},
    {"EmptyMatchesEmpty", "", "", true},
    {"EmptyMatchesNothingElse", "", "x", false},
    {"PercentsMatchEmpty", "%%", "", true},
    {"UnderscoreIsPlain", "a_c", "abc", false},
    {"UnderscoreMatchesItself", "a_c", "a_c", true},
    {"StarIsPlain", "a*", "ab", false},
    {"QuoteIsPlain", "'%", "'Quote", true},
    {"RepeatedPieceFoundAgain", "%ab%ab%", "xabyab", true},
    {"RepeatedPieceNeedsTwo", "%ab%ab%", "xaby", false},
};
INSTANTIATE_TEST_SUITE_P(Patterns, Like, ::testing::ValuesIn(kLikeCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LikeOptions, CaseInsensitiveComparison)
{
    // The same pattern as "CaseSensitive" matches once the comparison ignores case.
    EXPECT_TRUE(LikePattern(u"%an%", Qt::CaseInsensitive).matches(u"FRANCIA"));
}
} // namespace
