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

const QString kPersonWrong = QStringLiteral("ES: NIF de persona física incorrecto");
const QString kForeignerRight = QStringLiteral("ES: NIE de persona física extranjera correcto");
const QString kEntityRight = QStringLiteral("ES: NIF de persona jurídica correcto");
const QString kEntityWrong = QStringLiteral("ES: NIF de persona jurídica incorrecto");

class NifVerdictTest : public ::testing::TestWithParam<NifCase> {};

TEST_P(NifVerdictTest, CaptionAndKind)
{
    const NifCase& c = GetParam();
    EXPECT_EQ(nifVerdict(u"ES", QString::fromUtf8(c.nif)),
              (Verdict{QString::fromUtf8(c.caption), c.kind}));
}

constexpr VerdictKind kOk = VerdictKind::Correct;
constexpr VerdictKind kWrong = VerdictKind::Incorrect;
constexpr VerdictKind kNone = VerdictKind::None;

INSTANTIATE_TEST_SUITE_P(
    Captions, NifVerdictTest,
    ::testing::Values(
        NifCase{"", kNone, ""}, NifCase{"1234567", kNone, ""}, NifCase{"12345678", kNone, ""},
        NifCase{"12345678Z", kOk, "ES: NIF de persona física correcto"},
        NifCase{"12345678A", kWrong, "ES: NIF de persona física incorrecto, letra correcta Z"},
        NifCase{"00000000T", kWrong, "ES: NIF de persona física incorrecto"},
        NifCase{"1234567AZ", kWrong, "ES: NIF de persona física incorrecto"},
        NifCase{"12345678ZX", kOk, "ES: NIF de persona física correcto"},
        NifCase{"X1234567L", kOk, "ES: NIE de persona física extranjera correcto"},
        NifCase{"X1234567A", kWrong,
                "ES: NIE de persona física extranjera incorrecto, letra correcta L"},
        NifCase{"X0000000T", kWrong, "ES: NIE de persona física extranjera incorrecto"},
        NifCase{"Y1234567X", kOk, "ES: NIE de persona física extranjera correcto"},
        NifCase{"Z1234567R", kOk, "ES: NIE de persona física extranjera correcto"},
        NifCase{"Z1234567RXYZ", kOk, "ES: NIE de persona física extranjera correcto"},
        NifCase{"B12345674", kOk, "ES: NIF de persona jurídica correcto"},
        NifCase{"B1234567D", kWrong, "ES: NIF de persona jurídica incorrecto"},
        NifCase{"P1234567D", kOk, "ES: NIF de persona jurídica correcto"},
        NifCase{"P12345674", kWrong, "ES: NIF de persona jurídica incorrecto"},
        NifCase{"B-1234567-4", kOk, "ES: NIF de persona jurídica correcto"},
        NifCase{"B 12.345/674 ", kOk, "ES: NIF de persona jurídica correcto"},
        NifCase{"B123456740", kWrong, "ES: NIF de persona jurídica incorrecto"},
        NifCase{"B+1234567", kWrong, "ES: NIF de persona jurídica incorrecto"},
        NifCase{"K1234567D", kOk, "ES: NIF Españoles menores de 14 años correcto"},
        NifCase{"K1234567L", kOk, "ES: NIF Españoles menores de 14 años correcto"},
        NifCase{"K1234567K", kWrong, "ES: NIF Españoles menores de 14 años incorrecto"},
        NifCase{"K1234567A", kWrong, "ES: NIF Españoles menores de 14 años incorrecto"},
        NifCase{"L1234567D", kOk, "ES: NIF Españoles residentes en el extranjero sin DNI correcto"},
        NifCase{"L1234567E", kWrong,
                "ES: NIF Españoles residentes en el extranjero sin DNI incorrecto"},
        NifCase{"M1234567L", kOk,
                "ES: NIF que otorga la Agencia Tributaria a extranjeros que no tienen NIE "
                "correcto"},
        NifCase{"M12345678", kWrong,
                "ES: NIF que otorga la Agencia Tributaria a extranjeros que no tienen NIE "
                "incorrecto"},
        NifCase{"I12345678", kWrong, "ES: NIF no empieza por un carácter válido"},
        NifCase{"Ñ12345678", kWrong, "ES: NIF no empieza por un carácter válido"},
        NifCase{" 12345678Z", kWrong, "ES: NIF no empieza por un carácter válido"}));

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
