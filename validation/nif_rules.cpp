#include "validation/nif_rules.h"

#include "validation/char_set.h"

#include <array>

namespace {
constexpr QStringView kPersonLetters = u"TRWAGMYFPDXBNJZSQVHLCKE";
constexpr QStringView kEntityLetterGroup = u"PQRSNW";
constexpr QStringView kPersonLikeGroup = u"KLM";
constexpr QStringView kSeparators = u"-/ .";
constexpr qsizetype kPersonNumberLength = 8;
constexpr qsizetype kEntityLength = 9;

using EntityBuffer = std::array<char16_t, kEntityLength>;

int digitValue(QChar c)
{
    return c.unicode() - u'0';
}

QChar upperCase(QChar c)
{
    if (c >= u'a' && c <= u'z')
        return QChar(c.unicode() - (u'a' - u'A'));
    if (c.unicode() < 0x80)
        return c;
    // Simple (one-to-one) mapping is enough: a character whose upper case is longer can never
    // stand where a digit or control letter must be, so the check fails either way.
    return QChar(static_cast<char16_t>(QChar::toUpper(char32_t(c.unicode()))));
}

// Trims outer characters up to the blank, drops the kSeparators and upper-cases the rest, straight
// into a buffer of the only length that can pass; false when the text does not have that length.
bool normaliseEntity(QStringView text, EntityBuffer& out)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first].unicode() <= u' ')
        ++first;
    while (end > first && text[end - 1].unicode() <= u' ')
        --end;
    qsizetype length = 0;
    for (QChar c : text.sliced(first, end - first)) {
        if (isOneOf(c, kSeparators))
            continue;
        if (length == kEntityLength)
            return false;
        out[length++] = upperCase(c).unicode();
    }
    return length == kEntityLength;
}

// The entity control value k (1 to 10) from the seven digits at positions 2 to 8.
int entityControl(QStringView digits)
{
    int sum = digitValue(digits[2]) + digitValue(digits[4]) + digitValue(digits[6]);
    for (qsizetype i : {1, 3, 5, 7}) {
        const int doubled = 2 * digitValue(digits[i]);
        sum += doubled % 10 + doubled / 10;
    }
    return 10 - sum % 10;
}
} // namespace

bool IsDigitChar(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QChar NifLetterFor(int number)
{
    return kPersonLetters[number % kPersonLetters.size()];
}

int PersonNumber(QStringView text)
{
    if (text.size() < kPersonNumberLength)
        return 0;
    int number = 0;
    for (QChar c : text.first(kPersonNumberLength)) {
        if (!IsDigitChar(c))
            return 0;
        number = number * 10 + digitValue(c);
    }
    return number;
}

bool CheckNifLetter(QStringView text)
{
    if (text.size() <= kPersonNumberLength)
        return false;
    const int number = PersonNumber(text);
    return number != 0 && text[kPersonNumberLength] == NifLetterFor(number);
}

QString ReplaceChar(const QString& text, QChar character, const QString& replacement)
{
    return QString(text).replace(character, replacement);
}

bool CheckEntityNif(QStringView text)
{
    EntityBuffer buffer;
    if (!normaliseEntity(text, buffer))
        return false;
    const QStringView id(buffer.data(), kEntityLength);
    for (QChar c : id.sliced(1, 7)) {
        if (!IsDigitChar(c))
            return false;
    }
    const int k = entityControl(id);
    const QChar entityLetter(u'A' + k - 1);
    const QChar letter = id[0];
    const QChar control = id[8];
    if (isOneOf(letter, kEntityLetterGroup))
        return control == entityLetter;
    if (isOneOf(letter, kPersonLikeGroup)) {
        if (control == entityLetter)
            return true;
        EntityBuffer asPerson = buffer;
        asPerson[0] = u'0';
        return CheckNifLetter(QStringView(asPerson.data(), kEntityLength));
    }
    return IsDigitChar(control) && digitValue(control) == k % 10;
}
