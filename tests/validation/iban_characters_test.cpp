// What an IBAN is built from: ASCII digits and letters only, lower-case letters taken as capitals.
#include "platform/nif_error.h"
#include "validation/iban.h"

#include <gtest/gtest.h>

namespace {
struct IbanInputCase {
    const char* name;
    const char* country;
    const char* bban;
    const char* iban;  // empty when refused
    const char* error; // empty when accepted
};

std::ostream& operator<<(std::ostream& out, const IbanInputCase& c)
{
    return out << c.name;
}

// The error text of the call, or its answer when there was none.
template <class Call> QString answerOrError(Call call)
{
    try {
        return call();
    } catch (const NifError& error) {
        return error.text();
    }
}

class IbanInput : public ::testing::TestWithParam<IbanInputCase> {};

TEST_P(IbanInput, IsBuiltFromDigitsAndLettersOnly)
{
    const IbanInputCase& c = GetParam();
    const QString bban = QString::fromUtf8(c.bban);
    const QString country = QString::fromUtf8(c.country);
    const QString iban = QString::fromUtf8(c.iban);
    const QString error = QString::fromUtf8(c.error);
    EXPECT_EQ(answerOrError([&] { return BuildIban(bban, country); }),
              error.isEmpty() ? iban : error);
    EXPECT_EQ(answerOrError([&] { return IbanCheckDigits(bban, country); }),
              error.isEmpty() ? iban.mid(2, 2) : error);
}

const IbanInputCase kIbanInputCases[] = {
    {"DashesInTheAccount", "ES", "3795-5591-1381-8660-8175", "",
     "'-' is not a valid IBAN character"},
    {"BlanksInTheAccount", "ES", "1234 5678 06 1234567890", "",
     "' ' is not a valid IBAN character"},
    {"LetterOutsideAscii", "ES", "12345678061234567Ñ90", "", "'Ñ' is not a valid IBAN character"},
    {"DigitOutsideAscii", "ES", "1234567806123456789٠", "", "'٠' is not a valid IBAN character"},
    {"PunctuationInTheCountry", "E.", "12345678061234567890", "",
     "'.' is not a valid IBAN character"},
    {"LowerCaseCountry", "es", "12345678061234567890", "ES6812345678061234567890", ""},
    {"LowerCaseAccountLetters", "gb", "nwbk60161331926819", "GB29NWBK60161331926819", ""},
};
INSTANTIATE_TEST_SUITE_P(Inputs, IbanInput, ::testing::ValuesIn(kIbanInputCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
