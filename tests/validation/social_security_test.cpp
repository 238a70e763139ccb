/*
 * Runs the social security number check over tables of typed texts and compares each result's
 * caption and kind with the expected ones. Each row becomes its own parameterised test case. The
 * cases cover empty input, right and wrong controls for twelve- and eleven-digit numbers,
 * separators and a trailing letter that are skipped, too few or too many digits, and serials below
 * ten million.
 */
#include "validation/social_security.h"
#include "verdict_printing.h"

#include <gtest/gtest.h>

namespace {
struct SocialSecurityCase {
    const char* text;
    VerdictKind kind;
    const char* caption;
};

// Names a failing case in googletest's messages by its input text alone.
void PrintTo(const SocialSecurityCase& c, std::ostream* out)
{
    *out << c.text;
}

class SocialSecurityTest : public ::testing::TestWithParam<SocialSecurityCase> {};

TEST_P(SocialSecurityTest, CaptionAndKind)
{
    const SocialSecurityCase& c = GetParam();
    // Both captions are built from UTF-8, so the accented expected text compares equal to the
    // caption the check returns.
    EXPECT_EQ(socialSecurityVerdict(QString::fromUtf8(c.text)),
              (Verdict{QString::fromUtf8(c.caption), c.kind}));
}

constexpr VerdictKind kOk = VerdictKind::Correct;
constexpr VerdictKind kWrong = VerdictKind::Incorrect;
constexpr VerdictKind kIncomplete = VerdictKind::Incomplete;

// In the first row, 2812345678 mod 97 = 40. In the eleven-digit row, 28 × 10^7 + 1234567 =
// 281234567 leaves 42. These are the controls those rows expect to be correct.
INSTANTIATE_TEST_SUITE_P(
    Captions, SocialSecurityTest,
    ::testing::Values(SocialSecurityCase{"", VerdictKind::None, ""},
                      SocialSecurityCase{"281234567840", kOk, "Número correcto"},
                      SocialSecurityCase{"281234567841", kWrong, "Número NO Válido"},
                      SocialSecurityCase{"28123456742", kOk, "Número correcto"},
                      SocialSecurityCase{"28123456743", kWrong, "Número NO Válido"},
                      SocialSecurityCase{"28/12345678/40", kOk, "Número correcto"},
                      SocialSecurityCase{"28 1234-5678.40X", kOk, "Número correcto"},
                      SocialSecurityCase{"2812345678", kIncomplete, "Faltan dígitos"},
                      SocialSecurityCase{"2812345678401", kIncomplete, "Sobran dígitos"},
                      SocialSecurityCase{"A", kIncomplete, "Faltan dígitos"},
                      SocialSecurityCase{"081234567869", kOk, "Número correcto"}));

// A worker's serial below ten million is controlled as province × 10^7 + serial: the plain
// concatenation of the ten digits would give 19 here, not 08.
INSTANTIATE_TEST_SUITE_P(
    WorkerSerialWithLeadingZero, SocialSecurityTest,
    ::testing::Values(SocialSecurityCase{"410095952008", kOk, "Número correcto"},
                      SocialSecurityCase{"41 00959520 08", kOk, "Número correcto"},
                      SocialSecurityCase{"410095952019", kWrong, "Número NO Válido"},
                      SocialSecurityCase{"280000000091", kOk, "Número correcto"},
                      SocialSecurityCase{"280000000037", kWrong, "Número NO Válido"},
                      SocialSecurityCase{"000000000000", kOk, "Número correcto"}));
} // namespace
