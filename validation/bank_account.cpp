/*
 * Computes the two control digits of a Spanish bank account and judges the four typed fields. Each
 * control digit is a weighted sum of its digits mod 11: the first over bank and branch, the second
 * over the account. When both digits match the typed pair, the twenty characters go to BuildIban
 * with country ES.
 */
#include "validation/bank_account.h"

#include "platform/nif_error.h"
#include "validation/iban.h"
#include "validation/nif_rules.h"

#include <array>

namespace {
// 2^i mod 11 for i = 0 to 9: the kWeights of the ten account digits; bank and branch take the last
// eight.
constexpr std::array<int, 10> kWeights = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
constexpr qsizetype kBankLength = 4;
constexpr qsizetype kBranchLength = 4;
constexpr qsizetype kControlLength = 2;
constexpr qsizetype kAccountLength = 10;

int digitOf(QChar c)
{
    if (!IsDigitChar(c))
        throw NifError(QStringLiteral("'") + c + QStringLiteral("' is not a valid integer value"));
    return c.unicode() - u'0';
}

// Converted from the last character backwards, so that the error names the character met first
// in that order.
int controlDigit(QStringView digits)
{
    Q_ASSERT(digits.size() <= qsizetype(kWeights.size()));
    // Aligns a shorter text with the last weights. The eight bank and branch digits start at
    // weight 4, and the ten account digits start at weight 1.
    const qsizetype firstWeight = qsizetype(kWeights.size()) - digits.size();
    int sum = 0;
    for (qsizetype i = digits.size() - 1; i >= 0; --i)
        sum += digitOf(digits[i]) * kWeights[firstWeight + i];
    const int control = 11 - sum % 11;
    // Example: account 0000000001 gives sum 6 and control 5. A sum that is a multiple of 11 gives
    // 11, written 0, and a result of 10 is written 1.
    return control == 10 ? 1 : control == 11 ? 0 : control;
}
} // namespace

QString BankControlDigits(QStringView bankAndBranch, QStringView account)
{
    const int first = controlDigit(bankAndBranch);
    const int second = controlDigit(account);
    return QString::number(first) + QString::number(second);
}

BankAccountVerdict bankAccountVerdict(QStringView bank, QStringView branch, QStringView control,
                                      QStringView account)
{
    // Lengths are checked first, so an incomplete field never reaches the digit conversion that
    // throws.
    if (bank.size() != kBankLength || branch.size() != kBranchLength ||
        control.size() != kControlLength || account.size() != kAccountLength)
        return {{QStringLiteral("Faltan datos"), VerdictKind::Incomplete}, QString()};
    QString bankAndBranch = bank.toString();
    bankAndBranch += branch;
    const QString expected = BankControlDigits(bankAndBranch, account);
    if (control != expected)
        return {
            {QStringLiteral("Dígito de control NO correcto para número de cuenta, correcto: \"") +
                 expected + u'"',
             VerdictKind::Incorrect},
            QString()};
    QString bban = bankAndBranch;
    bban += control;
    bban += account;
    return {
        {QStringLiteral("Dígito de control correcto para número de cuenta"), VerdictKind::Correct},
        BuildIban(bban, u"ES")};
}
