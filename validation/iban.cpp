#include "validation/iban.h"

#include "validation/big_integers.h"

#include <QVarLengthArray>

namespace {
constexpr qint64 ibanModulus = 97;

QChar decimalDigit(int value)
{
    return QChar(u'0' + value);
}

// A Spanish IBAN's number has 26 digits: the buffer stays on the stack for any real IBAN.
using IbanNumber = QVarLengthArray<QChar, 64>;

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
            appendIbanDigits(number, c);
    }
    // The limbs are released by the value's destructor, however the computation ends.
    TInteger value = TInteger::Create(0);
    value.Assign(QStringView(number.data(), number.size()));
    value.Modulo(ibanModulus);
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
    iban += country;
    iban += IbanCheckDigits(bban, country);
    iban += bban;
    return iban;
}
