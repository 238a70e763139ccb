/*
 * Classifies a typed tax identifier by its first character and applies the matching rule. Digits
 * go to the person letter rule. X, Y and Z become 0, 1 and 2 and then follow the same rule. Other
 * accepted letters go to the entity check, with K, L and M kept apart for their captions.
 */
#include "validation/nif_judgement.h"

#include "validation/char_set.h"
#include "validation/nif_rules.h"

#include <array>

namespace {
constexpr QStringView kValidFirstLetters = u"ABCDEFGHJPQRSUVNWXYZKLM";
constexpr QStringView kForeignerLetters = u"XYZ";
constexpr qsizetype kMinimumLength = 9;

// Only the first nine characters count on the person rule.
NifJudgement judgePerson(NifKind kind, QStringView text)
{
    if (CheckNifLetter(text))
        return {kind, true, {}};
    const int number = PersonNumber(text);
    // PersonNumber also gives 0 when the first eight characters are not all digits, so no letter
    // is suggested then.
    return {kind, false, number != 0 ? NifLetterFor(number) : QChar()};
}

NifJudgement judgeForeigner(QStringView nif)
{
    std::array<char16_t, kMinimumLength> asPerson;
    // Example: X1234567L becomes 01234567L, and 1234567 mod 23 = 19 picks L, so it is correct.
    asPerson[0] = static_cast<char16_t>(u'0' + kForeignerLetters.indexOf(nif[0]));
    for (qsizetype i = 1; i < kMinimumLength; ++i)
        asPerson[i] = nif[i].unicode();
    return judgePerson(NifKind::Foreigner, QStringView(asPerson.data(), kMinimumLength));
}

NifKind entityKind(QChar first)
{
    switch (first.unicode()) {
    case u'K':
        return NifKind::MinorUnder14;
    case u'L':
        return NifKind::ResidentAbroad;
    case u'M':
        return NifKind::ForeignerWithoutNie;
    default:
        return NifKind::LegalEntity;
    }
}
} // namespace

NifJudgement judgeNif(QStringView country, QStringView nif)
{
    if (country != u"ES" || nif.size() < kMinimumLength)
        return {NifKind::NotJudged, false, {}};
    const QChar first = nif[0];
    if (IsDigitChar(first))
        return judgePerson(NifKind::Person, nif);
    // The first character is compared as typed, so a lower-case letter is refused here.
    if (!isOneOf(first, kValidFirstLetters))
        return {NifKind::InvalidFirstCharacter, false, {}};
    if (isOneOf(first, kForeignerLetters))
        return judgeForeigner(nif);
    return {entityKind(first), CheckEntityNif(nif), {}};
}
