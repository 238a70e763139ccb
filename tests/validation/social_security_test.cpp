#include "validation/social_security.h"
#include "verdict_printing.h"

#include <gtest/gtest.h>

namespace {
struct SocialSecurityCase {
    const char* text;
    VerdictKind kind;
    const char* caption;
};

void PrintTo(const SocialSecurityCase& c, std::ostream* out)
{
    *out << c.text;
}

class SocialSecurityTest : public ::testing::TestWithParam<SocialSecurityCase> {};

TEST_P(SocialSecurityTest, CaptionAndKind)
{
    const SocialSecurityCase& c = GetParam();
    EXPECT_EQ(socialSecurityVerdict(QString::fromUtf8(c.text)),
              (Verdict{QString::fromUtf8(c.caption), c.kind}));
}

constexpr VerdictKind ok = VerdictKind::Correct;
constexpr VerdictKind wrong = VerdictKind::Incorrect;
constexpr VerdictKind incomplete = VerdictKind::Incomplete;

INSTANTIATE_TEST_SUITE_P(
    Captions, SocialSecurityTest,
    ::testing::Values(SocialSecurityCase{"", VerdictKind::None, ""},
                      SocialSecurityCase{"281234567840", ok, "Número correcto"},
                      SocialSecurityCase{"281234567841", wrong, "Número NO Válido"},
                      SocialSecurityCase{"28123456742", ok, "Número correcto"},
                      SocialSecurityCase{"28123456743", wrong, "Número NO Válido"},
                      SocialSecurityCase{"28/12345678/40", ok, "Número correcto"},
                      SocialSecurityCase{"28 1234-5678.40X", ok, "Número correcto"},
                      SocialSecurityCase{"2812345678", incomplete, "Faltan dígitos"},
                      SocialSecurityCase{"2812345678401", incomplete, "Sobran dígitos"},
                      SocialSecurityCase{"A", incomplete, "Faltan dígitos"},
                      SocialSecurityCase{"081234567869", ok, "Número correcto"}));

// A worker's serial below ten million is controlled as province × 10^7 + serial: the plain
// concatenation of the ten digits would give 19 here, not 08.
INSTANTIATE_TEST_SUITE_P(
    WorkerSerialWithLeadingZero, SocialSecurityTest,
    ::testing::Values(SocialSecurityCase{"410095952008", ok, "Número correcto"},
                      SocialSecurityCase{"41 00959520 08", ok, "Número correcto"},
                      SocialSecurityCase{"410095952019", wrong, "Número NO Válido"},
                      SocialSecurityCase{"280000000091", ok, "Número correcto"},
                      SocialSecurityCase{"280000000037", wrong, "Número NO Válido"},
                      SocialSecurityCase{"000000000000", ok, "Número correcto"}));
} // namespace
