/*
 * Tests the reply side of the census check with no network: coloursOfVerdict maps a verdict string
 * to strip colours, and InterpretCensusReply turns reply text into a CensusOutcome. The verdict
 * table shows that matching is exact and case-sensitive. The two reply cases show that a fault
 * wins over a verdict in the same text, and that values are trimmed before they are unescaped.
 */
#include "online/census_reply.h"

#include <gtest/gtest.h>

namespace {
struct VerdictCase {
    const char* name;
    QString verdict;
    CensusStripColours colours;
};

class CensusVerdictColours : public testing::TestWithParam<VerdictCase> {};

TEST_P(CensusVerdictColours, OnlyTheTwoIdentifiedVerdictsAreSuccess)
{
    EXPECT_EQ(coloursOfVerdict(GetParam().verdict), GetParam().colours);
}

using enum CensusStripColours;
// Other suffixes, other letter case and the empty string all fall to Failure.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, CensusVerdictColours,
    testing::Values(VerdictCase{"Identificado", "IDENTIFICADO", Success},
                    VerdictCase{"Similar", "NO IDENTIFICADO-SIMILAR", Success},
                    VerdictCase{"NoIdentificado", "NO IDENTIFICADO", Failure},
                    VerdictCase{"Baja", "IDENTIFICADO-BAJA", Failure},
                    VerdictCase{"Revocado", "IDENTIFICADO-REVOCADO", Failure},
                    VerdictCase{"NoProcesado", "NO PROCESADO", Failure},
                    VerdictCase{"LowerCase", "identificado", Failure},
                    VerdictCase{"MixedCase", "No identificado-similar", Failure},
                    VerdictCase{"Empty", "", Failure}),
    [](const testing::TestParamInfo<VerdictCase>& row) { return row.param.name; });

TEST(CensusReply, AFaultIsShownAsItStandsAndLeavesTheAnswersAlone)
{
    // The text holds both a faultstring and a Resultado tag. The fault wins, and its content is
    // shown untrimmed and with its entities kept.
    const CensusOutcome outcome = InterpretCensusReply(
        "<faultstring> Codigo[1304].El tipo &quot;vnif&quot; &lt;/x&gt; </faultstring>"
        "<VNifV2Sal:Resultado>IDENTIFICADO</VNifV2Sal:Resultado>");
    EXPECT_TRUE(outcome.showStrip);
    EXPECT_EQ(outcome.stripCaption, " Codigo[1304].El tipo &quot;vnif&quot; &lt;/x&gt; ");
    EXPECT_EQ(outcome.stripColours, CensusStripColours::Failure);
    EXPECT_EQ(outcome.nifAnswer, std::nullopt);
    EXPECT_EQ(outcome.nameAnswer, std::nullopt);
    EXPECT_EQ(outcome.message, QString());
}

TEST(CensusReply, TrimsThenUnescapesTheVerdictNifAndName)
{
    // Trimming comes before unescaping. " PEÑA &amp; HIJOS &amp;lt;3   " trims to "PEÑA &amp;
    // HIJOS &amp;lt;3"; "&amp;" then gives "PEÑA & HIJOS &lt;3", and "&lt;" gives the final "<".
    const CensusOutcome outcome = InterpretCensusReply(
        "<VNifV2Sal:Nif>B12345674</VNifV2Sal:Nif><VNifV2Sal:Nombre> PEÑA &amp; HIJOS &amp;lt;3 "
        "  </VNifV2Sal:Nombre><VNifV2Sal:Resultado>\n NO IDENTIFICADO-SIMILAR\r\n"
        "</VNifV2Sal:Resultado>");
    EXPECT_EQ(outcome.stripCaption, "NO IDENTIFICADO-SIMILAR");
    EXPECT_EQ(outcome.stripColours, CensusStripColours::Success);
    EXPECT_EQ(outcome.nifAnswer, "B12345674");
    EXPECT_EQ(outcome.nameAnswer, QStringLiteral("PEÑA & HIJOS <3"));
}
} // namespace
