#include "platform/nif_error.h"
#include "validation/bank_account.h"
#include "validation/iban.h"
#include "verdict_printing.h"

#include <gtest/gtest.h>

namespace {
const char* const correctCaption = "Dígito de control correcto para número de cuenta";

struct BankCase {
    const char* bank;
    const char* branch;
    const char* control;
    const char* account;
    VerdictKind kind;
    const char* caption;
    const char* iban;
};

void PrintTo(const BankCase& c, std::ostream* out)
{
    *out << c.bank << " " << c.branch << " " << c.control << " " << c.account;
}

class BankAccountTest : public ::testing::TestWithParam<BankCase> {};

TEST_P(BankAccountTest, VerdictAndIban)
{
    const BankCase& c = GetParam();
    const BankAccountVerdict result =
        bankAccountVerdict(QString::fromUtf8(c.bank), QString::fromUtf8(c.branch),
                           QString::fromUtf8(c.control), QString::fromUtf8(c.account));
    EXPECT_EQ(result.verdict, (Verdict{QString::fromUtf8(c.caption), c.kind}));
    EXPECT_EQ(result.iban, QString::fromUtf8(c.iban));
}

constexpr VerdictKind kOk = VerdictKind::Correct;
constexpr VerdictKind kWrong = VerdictKind::Incorrect;
constexpr VerdictKind kIncomplete = VerdictKind::Incomplete;

INSTANTIATE_TEST_SUITE_P(
    Accounts, BankAccountTest,
    ::testing::Values(
        BankCase{"1234", "5678", "06", "1234567890", kOk, correctCaption,
                 "ES6812345678061234567890"},
        BankCase{"1234", "5678", "60", "1234567890", kWrong,
                 "Dígito de control NO correcto para número de cuenta, correcto: \"06\"", ""},
        BankCase{"1234", "5678", "0A", "1234567890", kWrong,
                 "Dígito de control NO correcto para número de cuenta, correcto: \"06\"", ""},
        BankCase{"1234", "5678", "00", "0000000000", kOk, correctCaption,
                 "ES0912345678000000000000"},
        BankCase{"0000", "0000", "00", "0000000000", kOk, correctCaption,
                 "ES8200000000000000000000"},
        BankCase{"9999", "9999", "50", "9999999999", kOk, correctCaption,
                 "ES1299999999509999999999"},
        BankCase{"3000", "0000", "10", "0000000000", kOk, correctCaption,
                 "ES2530000000100000000000"},
        BankCase{"123", "5678", "06", "1234567890", kIncomplete, "Faltan datos", ""},
        BankCase{"1234", "56789", "06", "1234567890", kIncomplete, "Faltan datos", ""},
        BankCase{"1234", "5678", "6", "1234567890", kIncomplete, "Faltan datos", ""},
        BankCase{"1234", "5678", "06", "123456789", kIncomplete, "Faltan datos", ""},
        BankCase{"", "", "", "", kIncomplete, "Faltan datos", ""}));

struct BadDigitCase {
    const char* bank;
    const char* branch;
    const char* account;
    const char* message;
};

void PrintTo(const BadDigitCase& c, std::ostream* out)
{
    *out << c.bank << " " << c.branch << " " << c.account;
}

class BankAccountBadDigitTest : public ::testing::TestWithParam<BadDigitCase> {};

TEST_P(BankAccountBadDigitTest, RaisesForTheFirstCharacterConverted)
{
    const BadDigitCase& c = GetParam();
    try {
        bankAccountVerdict(QString::fromUtf8(c.bank), QString::fromUtf8(c.branch), u"06",
                           QString::fromUtf8(c.account));
        FAIL() << "no error raised";
    } catch (const NifError& error) {
        EXPECT_EQ(error.text(), QString::fromUtf8(c.message));
        EXPECT_EQ(errorBoxText(error.text()), QString::fromUtf8(c.message) + u'.');
    }
}

INSTANTIATE_TEST_SUITE_P(
    ConversionOrder, BankAccountBadDigitTest,
    ::testing::Values(
        BadDigitCase{"12A4", "5678", "1234567890", "'A' is not a valid integer value"},
        BadDigitCase{"1A34", "56B8", "1234567890", "'B' is not a valid integer value"},
        BadDigitCase{"12A4", "5678", "12345678X0", "'A' is not a valid integer value"},
        BadDigitCase{"1234", "5678", "1 34567X90", "'X' is not a valid integer value"},
        BadDigitCase{"1234", "5678", "-234567890", "'-' is not a valid integer value"}));

TEST(BankControlDigits, RemaindersOneAndZeroGiveOneAndZero)
{
    EXPECT_EQ(BankControlDigits(u"30000000", u"0000000000"), QStringLiteral("10"));
    EXPECT_EQ(BankControlDigits(u"00000000", u"0000000003"), QStringLiteral("04"));
}

TEST(Iban, LettersBecomeTwoDigitNumbers)
{
    EXPECT_EQ(IbanCharToDigits(u'A'), QStringLiteral("10"));
    EXPECT_EQ(IbanCharToDigits(u'Z'), QStringLiteral("35"));
    EXPECT_EQ(IbanCharToDigits(u'7'), QStringLiteral("7"));
    EXPECT_EQ(IbanCharToDigits(u'a'), QStringLiteral("a"));
}

TEST(Iban, CheckDigitsOfOtherCountriesAndLetteredAccounts)
{
    // Published example IBANs of the ISO 13616 registry.
    EXPECT_EQ(BuildIban(u"00762011623852957", u"CH"), QStringLiteral("CH9300762011623852957"));
    EXPECT_EQ(BuildIban(u"NWBK60161331926819", u"GB"), QStringLiteral("GB29NWBK60161331926819"));
    EXPECT_EQ(IbanCheckDigits(u"12345678061234567890", u"ES"), QStringLiteral("68"));
}
} // namespace
