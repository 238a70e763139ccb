#include "validation/nif_verdict.h"
#include "verdict_printing.h"

#include <gtest/gtest.h>

namespace {
struct NifCase {
    const char* nif;
    VerdictKind kind;
    const char* caption;
};

void PrintTo(const NifCase& c, std::ostream* out)
{
    *out << c.nif;
}

const QString personWrong = QStringLiteral("ES: NIF de persona física incorrecto");
const QString foreignerRight = QStringLiteral("ES: NIE de persona física extranjera correcto");
const QString entityRight = QStringLiteral("ES: NIF de persona jurídica correcto");
const QString entityWrong = QStringLiteral("ES: NIF de persona jurídica incorrecto");

class NifVerdictTest : public ::testing::TestWithParam<NifCase> {};

TEST_P(NifVerdictTest, CaptionAndKind)
{
    const NifCase& c = GetParam();
    EXPECT_EQ(nifVerdict(u"ES", QString::fromUtf8(c.nif)),
              (Verdict{QString::fromUtf8(c.caption), c.kind}));
}

constexpr VerdictKind ok = VerdictKind::Correct;
constexpr VerdictKind wrong = VerdictKind::Incorrect;
constexpr VerdictKind none = VerdictKind::None;

INSTANTIATE_TEST_SUITE_P(
    Captions, NifVerdictTest,
    ::testing::Values(
        NifCase{"", none, ""}, NifCase{"1234567", none, ""}, NifCase{"12345678", none, ""},
        NifCase{"12345678Z", ok, "ES: NIF de persona física correcto"},
        NifCase{"12345678A", wrong, "ES: NIF de persona física incorrecto, letra correcta Z"},
        NifCase{"00000000T", wrong, "ES: NIF de persona física incorrecto"},
        NifCase{"1234567AZ", wrong, "ES: NIF de persona física incorrecto"},
        NifCase{"12345678ZX", ok, "ES: NIF de persona física correcto"},
        NifCase{"X1234567L", ok, "ES: NIE de persona física extranjera correcto"},
        NifCase{"X1234567A", wrong,
                "ES: NIE de persona física extranjera incorrecto, letra correcta L"},
        NifCase{"X0000000T", wrong, "ES: NIE de persona física extranjera incorrecto"},
        NifCase{"Y1234567X", ok, "ES: NIE de persona física extranjera correcto"},
        NifCase{"Z1234567R", ok, "ES: NIE de persona física extranjera correcto"},
        NifCase{"Z1234567RXYZ", ok, "ES: NIE de persona física extranjera correcto"},
        NifCase{"B12345674", ok, "ES: NIF de persona jurídica correcto"},
        NifCase{"B1234567D", wrong, "ES: NIF de persona jurídica incorrecto"},
        NifCase{"P1234567D", ok, "ES: NIF de persona jurídica correcto"},
        NifCase{"P12345674", wrong, "ES: NIF de persona jurídica incorrecto"},
        NifCase{"B-1234567-4", ok, "ES: NIF de persona jurídica correcto"},
        NifCase{"B 12.345/674 ", ok, "ES: NIF de persona jurídica correcto"},
        NifCase{"B123456740", wrong, "ES: NIF de persona jurídica incorrecto"},
        NifCase{"B+1234567", wrong, "ES: NIF de persona jurídica incorrecto"},
        NifCase{"K1234567D", ok, "ES: NIF Españoles menores de 14 años correcto"},
        NifCase{"K1234567L", ok, "ES: NIF Españoles menores de 14 años correcto"},
        NifCase{"K1234567K", wrong, "ES: NIF Españoles menores de 14 años incorrecto"},
        NifCase{"K1234567A", wrong, "ES: NIF Españoles menores de 14 años incorrecto"},
        NifCase{"L1234567D", ok, "ES: NIF Españoles residentes en el extranjero sin DNI correcto"},
        NifCase{"L1234567E", wrong,
                "ES: NIF Españoles residentes en el extranjero sin DNI incorrecto"},
        NifCase{"M1234567L", ok,
                "ES: NIF que otorga la Agencia Tributaria a extranjeros que no tienen NIE "
                "correcto"},
        NifCase{"M12345678", wrong,
                "ES: NIF que otorga la Agencia Tributaria a extranjeros que no tienen NIE "
                "incorrecto"},
        NifCase{"I12345678", wrong, "ES: NIF no empieza por un carácter válido"},
        NifCase{"Ñ12345678", wrong, "ES: NIF no empieza por un carácter válido"},
        NifCase{" 12345678Z", wrong, "ES: NIF no empieza por un carácter válido"}));

TEST(NifVerdict, OnlyTheSpanishCountryCodeIsJudged)
{
    EXPECT_EQ(nifVerdict(u"FR", u"12345678Z").kind, VerdictKind::None);
    EXPECT_EQ(nifVerdict(u"es", u"12345678Z").kind, VerdictKind::None);
    EXPECT_EQ(nifVerdict(u"ES ", u"12345678Z").kind, VerdictKind::None);
    EXPECT_EQ(nifVerdict(u"ES", u"12345678Z").kind, VerdictKind::Correct);
}

TEST(NifJudgement, SuggestsTheLetterOnlyForAWrongPersonOrForeigner)
{
    EXPECT_EQ(judgeNif(u"ES", u"12345678A"), (NifJudgement{NifKind::Person, false, u'Z'}));
    EXPECT_EQ(judgeNif(u"ES", u"X1234567A"), (NifJudgement{NifKind::Foreigner, false, u'L'}));
    EXPECT_EQ(judgeNif(u"ES", u"12345678Z"), (NifJudgement{NifKind::Person, true, QChar()}));
    EXPECT_EQ(judgeNif(u"ES", u"K1234567A"), (NifJudgement{NifKind::MinorUnder14, false, QChar()}));
}
} // namespace
