#include "validation/iban.h"

#include "validation/big_integers.h"

namespace {
constexpr qint64 ibanModulus = 97;

QChar decimalDigit(int value)
{
    return QChar(u'0' + value);
}

void appendIbanDigits(QString& out, QChar c)
{
    if (c >= u'A' && c <= u'Z') {
        const int value = c.unicode() - u'A' + 10;
        out += decimalDigit(value / 10);
        out += decimalDigit(value % 10);
    } else {
        out += c;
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
    QString number;
    number.reserve(2 * (bban.size() + country.size() + 2));
    for (QStringView part : {bban, country, QStringView(u"00")}) {
        for (QChar c : part)
            appendIbanDigits(number, c);
    }
    // The limbs are released by the value's destructor, however the computation ends.
    TInteger value = TInteger::Create(0);
    value.Assign(number);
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
