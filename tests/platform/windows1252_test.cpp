#include "platform/format_settings.h"
#include "platform/windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, RoundTripsEveryDefinedCharacter)
{
    const QString text = QString::fromUtf8("Bélgica ñ € „ Ÿ ž ÿ ABC");
    const QByteArray bytes = toWindows1252(text);
    EXPECT_EQ(bytes, QByteArray("B\xe9lgica \xf1 \x80 \x84 \x9f \x9e \xff"
                                " ABC"));
    EXPECT_EQ(fromWindows1252(bytes), text);
}

TEST(Windows1252, EveryByteReadsBackAsTheSameByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(toWindows1252(QString::fromUtf8("a→b")), QByteArray("a?b"));
}

TEST(FormatSettings, SpanishLocaleGivesCommaPointAndSlash)
{
    const FormatSettings s = FormatSettings::fromLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(s.decimalSeparator, QChar(','));
    EXPECT_EQ(s.thousandSeparator, QChar('.'));
    EXPECT_EQ(s.dateSeparator, QChar('/'));
    EXPECT_TRUE(s.shortDateFormat.startsWith("d"));
}
