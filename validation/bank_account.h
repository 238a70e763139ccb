#pragma once
// The two control digits of a Spanish bank account number (bank, branch, control digits, account)
// and the verdict of the account check with the IBAN it leads to.
#include "validation/verdict.h"

#include <QString>
#include <QStringView>

// The control digits of the 8 digits of bank and branch code and the 10 of the account number.
// Throws NifError "'c' is not a valid integer value" for the first character c met that is not a
// digit: bank and branch from the last backwards, then the account from its last backwards.
QString BankControlDigits(QStringView bankAndBranch, QStringView account);

struct BankAccountVerdict {
    Verdict verdict;
    QString iban; // empty unless the control digits are right
};

// The whole check of the four fields; throws as BankControlDigits once the lengths are right.
BankAccountVerdict bankAccountVerdict(QStringView bank, QStringView branch, QStringView control,
                                      QStringView account);
