#pragma once
// TInteger: an integer of unlimited size, held as a sign and limbs in base 10^5 (least significant
// first). Only what the IBAN check digits need: building, reading decimal text, the remainder by a
// machine integer and the way back to one. Single-threaded, like the rest of the program.
#include <QStringView>
#include <QtGlobal>
#include <vector>

struct TInteger {
    qint32 Sign;                 // -1 negative, 0 zero, +1 positive
    std::vector<qint64> fDigits; // limbs, least significant first, each in [0, Base)
    qint32 Base;                 // the limb base this value was built with

    TInteger(); // zero, in the module's base
    static TInteger Create(qint64 initialValue);

    // Becomes the decimal number written in the text: a "-" anywhere makes it negative, any other
    // character that is not a digit is skipped; no digits at all give zero.
    void Assign(QStringView text);

    // Becomes the remainder of the truncating division by n (the sign of the dividend, 0 when the
    // remainder is 0); 0 when n is 0.
    void Modulo(qint64 n);

    // Writes the value into n and answers true when its magnitude is at most 2^63 - 1; otherwise
    // leaves n untouched and answers false.
    bool ConvertToInt64(qint64& n) const;

    // Releases the limbs; the value is left without any and with Sign 0.
    void Free();
};

// The module's start-up (number base and pool of scratch values) and end. Using a TInteger first
// starts the module as well, so calling InitBigIntegers is only a matter of when the pool is made.
void InitBigIntegers();
void FinalizeBigIntegers();
