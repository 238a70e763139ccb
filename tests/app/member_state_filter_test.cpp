/*
 * Checks MemberStateFilter, which turns a code prefix and a name fragment into a filter
 * expression. The code is matched by prefix against either code column, and the name anywhere in
 * the upper-cased Spanish name. When both are given, they are joined with "and" and the code part
 * is put in parentheses. Single quotes are doubled and % passes through unchanged.
 */
#include "app/member_state_filter.h"

#include <gtest/gtest.h>

TEST(MemberStateFilter, BuildsTheFilterOfEveryCombinationOfTheTwoEdits)
{
    EXPECT_EQ(MemberStateFilter("", ""), "");
    EXPECT_EQ(MemberStateFilter("ES", ""), "ID_PAIS_UE LIKE 'ES%' OR ID_PAIS_CODE2 LIKE 'ES%'");
    EXPECT_EQ(MemberStateFilter("", "ESPA"), "upper(NOMBRE_PAIS_ES) like '%ESPA%'");
    EXPECT_EQ(MemberStateFilter("ES", "ESPA"),
              "(ID_PAIS_UE LIKE 'ES%' OR ID_PAIS_CODE2 LIKE 'ES%') and "
              "upper(NOMBRE_PAIS_ES) like '%ESPA%'");
}

TEST(MemberStateFilter, DoublesQuotesAndLeavesWildcardsAlone)
{
    EXPECT_EQ(MemberStateFilter("'", ""), "ID_PAIS_UE LIKE '''%' OR ID_PAIS_CODE2 LIKE '''%'");
    EXPECT_EQ(MemberStateFilter("", "D'%"), "upper(NOMBRE_PAIS_ES) like '%D''%%'");
}
