#include "validation/iban.h"

#include "validation/big_integers.h"

namespace {
constexpr qint64 ibanModulus = 97;

void appendIbanDigits(QString& out, QChar c)
{
    if (c >= u'A' && c <= u'Z')
        out += QString::number(c.unicode() - u'A' + 10);
    else
        out += c;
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
    return QStringLiteral("%1").arg(98 - remainder, 2, 10, QChar(u'0'));
}

QString BuildIban(QStringView bban, QStringView country)
{
    QString iban = country.toString();
    iban += IbanCheckDigits(bban, country);
    iban += bban;
    return iban;
}
