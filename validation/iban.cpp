#include "validation/iban.h"

#include "platform/nif_error.h"
#include "validation/big_integers.h"
#include "validation/nif_rules.h"

#include <QVarLengthArray>

namespace {
constexpr qint64 kIbanModulus = 97;

QChar decimalDigit(int value)
{
    return QChar(u'0' + value);
}

// A Spanish IBAN's number has 26 digits: the buffer stays on the stack for any real IBAN.
using IbanNumber = QVarLengthArray<QChar, 64>;

// The character as it stands in an IBAN: lower-case letters of a typed or listed account become
// capitals; anything but an ASCII digit or letter is refused, since TInteger would read a "-" as
// the number's sign and skip any other character, giving check digits that are not two digits.
QChar ibanChar(QChar c)
{
    if (c >= u'a' && c <= u'z')
        return QChar(c.unicode() - u'a' + u'A');
    if ((c >= u'A' && c <= u'Z') || IsDigitChar(c))
        return c;
    throw NifError(QStringLiteral("'") + c + QStringLiteral("' is not a valid IBAN character"));
}

void appendIbanChars(QString& out, QStringView text)
{
    for (QChar c : text)
        out.append(ibanChar(c));
}

template <class Text> void appendIbanDigits(Text& out, QChar c)
{
    if (c >= u'A' && c <= u'Z') {
        const int value = c.unicode() - u'A' + 10;
        out.append(decimalDigit(value / 10));
        out.append(decimalDigit(value % 10));
    } else {
        out.append(c);
    }
}
} // namespace

QString IbanCharToDigits(QChar c)
{
    QString digits;
    appendIbanDigits(digits, c);
    return digits;
}

QString IbanCheckDigits(QStringView bban, QStringView country)
{
    IbanNumber number;
    for (QStringView part : {bban, country, QStringView(u"00")}) {
        for (QChar c : part)
            appendIbanDigits(number, ibanChar(c));
    }
    // The limbs are released by the value's destructor, however the computation ends.
    TInteger value = TInteger::Create(0);
    value.Assign(QStringView(number.data(), number.size()));
    value.Modulo(kIbanModulus);
    qint64 remainder = 0;
    value.ConvertToInt64(remainder);
    const int check = 98 - static_cast<int>(remainder);
    const QChar digits[] = {decimalDigit(check / 10), decimalDigit(check % 10)};
    return QString(digits, 2);
}

QString BuildIban(QStringView bban, QStringView country)
{
    QString iban;
    iban.reserve(country.size() + 2 + bban.size());
    appendIbanChars(iban, country);
    iban += IbanCheckDigits(bban, country);
    appendIbanChars(iban, bban);
    return iban;
}
