/*
 * Turns a judgement into the window's caption and kind. Nothing judged gives no caption, and a bad
 * first character gives a fixed caption. Any other kind gives the subject of the identifier's kind
 * followed by "correcto" or "incorrecto".
 */
#include "validation/nif_verdict.h"

namespace {
QString subjectOf(NifKind kind)
{
    switch (kind) {
    case NifKind::Person:
        return QStringLiteral("ES: NIF de persona física");
    case NifKind::Foreigner:
        return QStringLiteral("ES: NIE de persona física extranjera");
    case NifKind::MinorUnder14:
        return QStringLiteral("ES: NIF Españoles menores de 14 años");
    case NifKind::ResidentAbroad:
        return QStringLiteral("ES: NIF Españoles residentes en el extranjero sin DNI");
    case NifKind::ForeignerWithoutNie:
        return QStringLiteral(
            "ES: NIF que otorga la Agencia Tributaria a extranjeros que no tienen NIE");
    case NifKind::LegalEntity:
        return QStringLiteral("ES: NIF de persona jurídica");
    case NifKind::NotJudged:
    case NifKind::InvalidFirstCharacter:
        break; // these verdicts have whole captions of their own
    }
    // Only reached for the two kinds that nifVerdict answers before calling this.
    return QString();
}
} // namespace

Verdict nifVerdict(const NifJudgement& judgement)
{
    switch (judgement.kind) {
    case NifKind::NotJudged:
        return {QString(), VerdictKind::None};
    case NifKind::InvalidFirstCharacter:
        return {QStringLiteral("ES: NIF no empieza por un carácter válido"),
                VerdictKind::Incorrect};
    default:
        break;
    }
    // A correct judgement's caption leaves out any suggested letter.
    if (judgement.correct)
        return {subjectOf(judgement.kind) + QStringLiteral(" correcto"), VerdictKind::Correct};
    QString caption = subjectOf(judgement.kind) + QStringLiteral(" incorrecto");
    if (!judgement.suggestedLetter.isNull())
        caption += QStringLiteral(", letra correcta ") + judgement.suggestedLetter;
    return {caption, VerdictKind::Incorrect};
}

Verdict nifVerdict(QStringView country, QStringView nif)
{
    return nifVerdict(judgeNif(country, nif));
}
