#pragma once
// IBAN from a basic bank account number: the ISO 13616 check digits (ISO 7064 MOD 97-10),
// computed through TInteger.
#include <QChar>
#include <QString>
#include <QStringView>

// "A" to "Z" become "10" to "35"; any other character passes through unchanged.
QString IbanCharToDigits(QChar c);

// BBAN and country hold ASCII digits and letters only; lower-case letters count as capitals. Any
// other character raises NifError "'c' is not a valid IBAN character".

// The two check digits, with a leading "0" below 10.
QString IbanCheckDigits(QStringView bban, QStringView country);

// Country + check digits + BBAN, without spaces, letters in capitals.
QString BuildIban(QStringView bban, QStringView country);
