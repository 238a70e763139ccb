#include "validation/big_integers.h"

#include <QString>
#include <gtest/gtest.h>
#include <limits>

namespace {
TInteger assigned(QStringView text)
{
    TInteger value = TInteger::Create(0);
    value.Assign(text);
    return value;
}

qint64 toInt64(const TInteger& value)
{
    qint64 n = 12345;
    EXPECT_TRUE(value.ConvertToInt64(n));
    return n;
}

TEST(TInteger, CreateSplitsIntoLimbsOfFiveDigits)
{
    const TInteger value = TInteger::Create(-1234567890123);
    EXPECT_EQ(value.Base, 100000);
    EXPECT_EQ(value.Sign, -1);
    EXPECT_EQ(value.fDigits, (std::vector<qint64>{90123, 45678, 123}));
    const TInteger zero = TInteger::Create(0);
    EXPECT_EQ(zero.Sign, 0);
    EXPECT_EQ(zero.fDigits, std::vector<qint64>{0});
}

TEST(TInteger, AssignReadsDigitsAndMinusAnywhere)
{
    const TInteger negative = assigned(u"-100000");
    EXPECT_EQ(negative.Sign, -1);
    EXPECT_EQ(negative.fDigits, (std::vector<qint64>{0, 1}));
    EXPECT_EQ(toInt64(assigned(u"12-34")), -1234);
    EXPECT_EQ(toInt64(assigned(u"1 2.3x4")), 1234);
    EXPECT_EQ(toInt64(assigned(u"99999")), 99999);
    EXPECT_EQ(toInt64(assigned(u"0000012345")), 12345);
}

TEST(TInteger, AssignOfZerosOrNoDigitsIsZero)
{
    for (QStringView text : {u"000000", u"", u"-", u"abc", u"-0"}) {
        const TInteger value = assigned(text);
        EXPECT_EQ(value.Sign, 0) << text.toString().toStdString();
        EXPECT_EQ(value.fDigits, std::vector<qint64>{0}) << text.toString().toStdString();
        EXPECT_EQ(toInt64(value), 0);
    }
}

TEST(TInteger, ModuloBySmallDivisorKeepsTheDividendsSign)
{
    TInteger iban = assigned(u"12345678061234567890142800");
    iban.Modulo(97);
    EXPECT_EQ(toInt64(iban), 30);
    TInteger negative = assigned(u"-100000");
    negative.Modulo(97);
    EXPECT_EQ(toInt64(negative), -90);
    TInteger byNegative = assigned(u"100000");
    byNegative.Modulo(-97);
    EXPECT_EQ(toInt64(byNegative), 90);
    TInteger exact = assigned(u"-9700");
    exact.Modulo(97);
    EXPECT_EQ(exact.Sign, 0);
    EXPECT_EQ(toInt64(exact), 0);
}

TEST(TInteger, ModuloByZeroOrOneIsZero)
{
    for (qint64 divisor : {0, 1, -1}) {
        TInteger value = assigned(u"-123456789012345678901234567890");
        value.Modulo(divisor);
        EXPECT_EQ(value.Sign, 0);
        EXPECT_EQ(toInt64(value), 0);
    }
}

TEST(TInteger, ModuloByDivisorsOfSeveralLimbs)
{
    const QStringView number = u"123456789012345678901234567890";
    struct Case {
        qint64 divisor;
        qint64 remainder;
    };
    for (Case c : {Case{100003, 7721}, Case{1000000007, 197434842},
                   Case{std::numeric_limits<qint64>::max(), 4860475750367701695},
                   Case{std::numeric_limits<qint64>::min(), 4860475736982489810}}) {
        TInteger value = assigned(number);
        value.Modulo(c.divisor);
        EXPECT_EQ(toInt64(value), c.remainder) << c.divisor;
    }
}

TEST(TInteger, ConvertToInt64StopsAtTheLargestValue)
{
    EXPECT_EQ(toInt64(assigned(u"9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(toInt64(assigned(u"-9223372036854775807")), -std::numeric_limits<qint64>::max());
    for (QStringView text :
         {u"9223372036854775808", u"-9223372036854775808", u"123456789012345678901234567890"}) {
        qint64 n = 42;
        EXPECT_FALSE(assigned(text).ConvertToInt64(n)) << text.toString().toStdString();
        EXPECT_EQ(n, 42);
    }
}

TEST(TInteger, FreeReleasesTheLimbs)
{
    TInteger value = assigned(u"123456789012");
    value.Free();
    EXPECT_TRUE(value.fDigits.empty());
    EXPECT_EQ(value.Sign, 0);
}

TEST(TInteger, WorksAgainAfterTheModuleIsFinalisedAndRestarted)
{
    FinalizeBigIntegers();
    TInteger beforeStart = assigned(u"12345678061234567890142800");
    beforeStart.Modulo(97);
    EXPECT_EQ(toInt64(beforeStart), 30);
    InitBigIntegers();
    TInteger afterStart = assigned(u"100000");
    afterStart.Modulo(97);
    EXPECT_EQ(toInt64(afterStart), 90);
}
} // namespace
