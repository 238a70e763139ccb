/*
 * Reads a census reply into the outcome the window applies, by plain tag search rather than XML
 * parsing; the strip is shown for every reply.
 */
#include "online/census_reply.h"

#include "online/census_text.h"

namespace {
QString answerValue(const QString& reply, const QString& startTag)
{
    return UnescapeXmlText(TrimBlanksAndControls(GetTagValue(reply, startTag)));
}
} // namespace

CensusStripColours coloursOfVerdict(const QString& verdict)
{
    if (verdict == u"IDENTIFICADO" || verdict == u"NO IDENTIFICADO-SIMILAR")
        return CensusStripColours::Success;
    return CensusStripColours::Failure;
}

CensusOutcome InterpretCensusReply(const QString& reply)
{
    CensusOutcome outcome;
    outcome.showStrip = true;
    const QString fault = GetTagValue(reply, QStringLiteral("<faultstring>"));
    if (!fault.isEmpty()) {
        outcome.stripCaption = fault;
        outcome.stripColours = CensusStripColours::Failure;
        return outcome;
    }
    // When there is no fault, a reply that lacks these tags still gives the answer edits empty
    // texts and gives the strip an empty caption in the failure colours.
    outcome.stripCaption = answerValue(reply, QStringLiteral("<VNifV2Sal:Resultado>"));
    outcome.stripColours = coloursOfVerdict(outcome.stripCaption);
    outcome.nifAnswer = answerValue(reply, QStringLiteral("<VNifV2Sal:Nif>"));
    outcome.nameAnswer = answerValue(reply, QStringLiteral("<VNifV2Sal:Nombre>"));
    return outcome;
}
