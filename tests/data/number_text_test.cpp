// Numbers typed as text take the user's decimal separator and no thousands separator, whichever
// separator the settings name.
#include "record_set_fixture.h"

namespace {
// One typed text, the decimal separator in force, and the expected outcome for a float or an
// integer field.
struct NumberTextCase {
    const char* name;
    char decimalSeparator;
    const char* field; // TIPO (float) or HABITANTES (integer)
    const char* text;
    double value;     // when accepted
    const char* kind; // of the conversion error; empty when accepted
};

std::ostream& operator<<(std::ostream& out, const NumberTextCase& c)
{
    return out << c.name;
}

// Starts from the Spanish preset and sets the thousands separator to whichever of comma and point
// is not the decimal separator, so every case has a real, distinct grouping character.
FormatSettings settingsWithDecimal(char decimalSeparator)
{
    FormatSettings settings = FormatSettings::spanish();
    settings.decimalSeparator = QChar(decimalSeparator);
    settings.thousandSeparator = decimalSeparator == ',' ? QChar('.') : QChar(',');
    return settings;
}

class NumberText : public StatesFixture, public ::testing::WithParamInterface<NumberTextCase> {
protected:
    // Each case changes the process-wide settings, so the Spanish preset is put back for the tests
    // that follow.
    void TearDown() override { setFormatSettings(FormatSettings::spanish()); }
};

// Reads the field's value before writing, then writes the text through setAsString, catching any
// error with errorOf. An empty kind means the text must be accepted with the given value.
// Otherwise the message must name the text, the kind and the field, and the value must stay as it
// was.
TEST_P(NumberText, IsStoredOnlyWithoutThousandsSeparators)
{
    const NumberTextCase& c = GetParam();
    setFormatSettings(settingsWithDecimal(c.decimalSeparator));
    set.edit();
    RecordField& field = set.fieldByName(c.field);
    const double before = field.asFloat();
    const QString text = QString::fromUtf8(c.text);
    const QString error = errorOf([&] { field.setAsString(text); });
    if (*c.kind) {
        EXPECT_EQ(error,
                  QStringLiteral("'%1' is not %2 value for field '%3'").arg(text, c.kind, c.field));
        EXPECT_EQ(field.asFloat(), before);
    } else {
        EXPECT_EQ(error, "");
        EXPECT_EQ(field.asFloat(), c.value);
    }
}

const char* const kFloat = "a floating-point";
const char* const kInteger = "an integer";

// The same "1,234" is 1.234 when the comma is the decimal separator, but is refused when the comma
// is only the grouping character, because a thousands separator is never accepted, for float and
// integer fields alike.
const NumberTextCase kNumberTextCases[] = {
    {"PointDecimals", '.', "TIPO", "1234.5", 1234.5, ""},
    {"PointDecimalsCommaGroups", '.', "TIPO", "1,234", 0, kFloat},
    {"PointDecimalsCommaGroupsAndFraction", '.', "TIPO", "1,234.5", 0, kFloat},
    {"PointDecimalsSeveralCommaGroups", '.', "TIPO", "1,234,567", 0, kFloat},
    {"PointDecimalsNegativeCommaGroups", '.', "TIPO", "-1,234", 0, kFloat},
    {"PointDecimalsIntegerCommaGroups", '.', "HABITANTES", "1,234", 0, kInteger},
    {"CommaDecimals", ',', "TIPO", "1234,5", 1234.5, ""},
    {"CommaDecimalsWithoutGroups", ',', "TIPO", "1,234", 1.234, ""},
    {"CommaDecimalsPointGroups", ',', "TIPO", "1.234", 0, kFloat},
    {"CommaDecimalsPointGroupsAndFraction", ',', "TIPO", "1.234,5", 0, kFloat},
    {"CommaDecimalsIntegerPointGroups", ',', "HABITANTES", "1.234", 0, kInteger},
};
// Uses each row's name as the test suffix.
INSTANTIATE_TEST_SUITE_P(Texts, NumberText, ::testing::ValuesIn(kNumberTextCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
} // namespace
