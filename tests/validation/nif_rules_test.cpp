#include "validation/nif_rules.h"
#include "verdict_printing.h"

#include <gtest/gtest.h>

namespace {
TEST(NifRules, PersonLetterIsTheNumberModulo23)
{
    EXPECT_EQ(NifLetterFor(23), QChar(u'T'));
    EXPECT_EQ(NifLetterFor(12345678), QChar(u'Z'));
    EXPECT_EQ(NifLetterFor(22), QChar(u'E'));
}

TEST(NifRules, PersonRuleNeedsEightDigitsAndANonZeroNumber)
{
    EXPECT_TRUE(CheckNifLetter(u"12345678Z"));
    EXPECT_FALSE(CheckNifLetter(u"00000000T"));
    EXPECT_FALSE(CheckNifLetter(u"+1234567Z"));
    EXPECT_EQ(PersonNumber(u"00000023T"), 23);
    EXPECT_EQ(PersonNumber(u"1234 678Z"), 0);
    EXPECT_FALSE(CheckNifLetter(u"12345678"));
    EXPECT_EQ(PersonNumber(u"1234567"), 0);
}

TEST(NifRules, EntityCheckNormalisesOuterBlanksCaseAndSeparators)
{
    EXPECT_TRUE(CheckEntityNif(u"b12345674"));
    EXPECT_TRUE(CheckEntityNif(u"\t B12345674\r\n"));
    EXPECT_TRUE(CheckEntityNif(u"p.1234567/d"));
    EXPECT_FALSE(CheckEntityNif(u"B1234\t5674")) << "inner control characters stay";
    EXPECT_FALSE(CheckEntityNif(u"B1234567"));
    EXPECT_FALSE(CheckEntityNif(u"B12345674-0"));
}

TEST(NifRules, EntityControlCoversEveryValue)
{
    // Digit sums giving k = 10 (control "0" or "J") and k = 1 (control "1" or "A").
    EXPECT_TRUE(CheckEntityNif(u"A00000000"));
    EXPECT_TRUE(CheckEntityNif(u"Q0000000J"));
    EXPECT_TRUE(CheckEntityNif(u"A00000091"));
    EXPECT_TRUE(CheckEntityNif(u"W0000009A"));
    EXPECT_FALSE(CheckEntityNif(u"A0000009A"));
    EXPECT_FALSE(CheckEntityNif(u"W00000091"));
}

TEST(NifRules, ReplaceCharReplacesEveryOccurrence)
{
    EXPECT_EQ(ReplaceChar(u"B-12-34"_qs, u'-', QString()), QStringLiteral("B1234"));
    EXPECT_EQ(ReplaceChar(u"a.b"_qs, u'.', u"--"_qs), QStringLiteral("a--b"));
}
} // namespace
