/*
 * Checks how clicks on grid column titles turn into sort keys and how those keys show as
 * indicators. Sequences of plain and Shift clicks go through nextSortAfterTitleClick from no keys,
 * each result feeding the next. The results are described through keyIndicators, and index strings
 * are read back with sortKeysOfIndex.
 */
#include "grid/sort_decision.h"
#include "grid/sort_indicators.h"

#include <gtest/gtest.h>

namespace {

// One click on the title of a field's column, with or without Shift held.
struct Click {
    const char* field;
    bool shift;
};

// The indicators of the keys, written as "A+1 B-2".
QString describe(const SortKeys& keys)
{
    // The sign of an indicator's value gives the direction and its size the position; the
    // descending fields are passed as one ';'-joined string. For example, keys A and B with B
    // descending give "A+1 B-2".
    QStringList parts;
    for (const KeyIndicator& key : keyIndicators(keys.fields, keys.descending.join(u';'), false))
        parts << key.fieldName + (key.value > 0 ? "+" : "") + QString::number(key.value);
    return parts.join(u' ');
}

struct ClickCase {
    const char* name;
    std::vector<Click> clicks;
    const char* expected;
};

class TitleClickSequence : public ::testing::TestWithParam<ClickCase> {};

TEST_P(TitleClickSequence, LeavesTheKeysListed)
{
    // The keys start empty, and each click's result is the input to the next.
    SortKeys keys;
    for (const Click& click : GetParam().clicks)
        keys = nextSortAfterTitleClick(keys, {click.field}, click.shift);
    EXPECT_EQ(describe(keys), GetParam().expected);
}

// A Shift click cycles a key through ascending, descending and out, and a new field is added last.
// A plain click leaves only its own field, reversing the direction if that field was already a
// key, and ascending otherwise.
INSTANTIATE_TEST_SUITE_P(
    Clicks, TitleClickSequence,
    ::testing::Values(
        ClickCase{"FirstPlainClickSortsAscending", {{"A", false}}, "A+1"},
        ClickCase{"SecondPlainClickSortsDescending", {{"A", false}, {"A", false}}, "A-1"},
        ClickCase{"ThirdPlainClickSortsAscendingAgain",
                  {{"A", false}, {"A", false}, {"A", false}},
                  "A+1"},
        ClickCase{"ShiftClicksAddKeysInClickOrder",
                  {{"A", false}, {"B", true}, {"C", true}},
                  "A+1 B+2 C+3"},
        ClickCase{"ShiftClickOnAKeyTurnsItDescending",
                  {{"A", false}, {"B", true}, {"C", true}, {"B", true}},
                  "A+1 B-2 C+3"},
        ClickCase{"ThirdShiftClickTakesTheKeyOut",
                  {{"A", false}, {"B", true}, {"C", true}, {"B", true}, {"B", true}},
                  "A+1 C+2"},
        ClickCase{"PlainClickOnANewColumnLeavesItAloneAscending",
                  {{"A", false}, {"B", true}, {"C", true}, {"D", false}},
                  "D+1"},
        ClickCase{"PlainClickOnAnAscendingKeyLeavesItAloneDescending",
                  {{"A", false}, {"B", true}, {"C", true}, {"B", false}},
                  "B-1"},
        ClickCase{"PlainClickOnADescendingKeyLeavesItAloneAscending",
                  {{"A", false}, {"B", true}, {"C", true}, {"B", true}, {"B", false}},
                  "B+1"},
        ClickCase{
            "ShiftClickOnTheOnlyKeyEmptiesTheSort", {{"A", false}, {"A", true}, {"A", true}}, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TitleClickSort, TakesAColumnOfSeveralFieldsFromItsLastFieldBack)
{
    // A column of fields K1 and K2 gives the keys K2 then K1.
    const SortKeys keys = nextSortAfterTitleClick({}, {"K1", "K2"}, false);
    EXPECT_EQ(keys.fields, QStringList({"K2", "K1"}));
}

TEST(TitleClickSort, ReadsAnIndexWithTheDescendingOptionAsAllKeysDescending)
{
    // The space after ';' is dropped. The descending option marks every field descending; without
    // it, the descending list is taken as given. An empty index gives no keys.
    const SortKeys keys = sortKeysOfIndex("A; B", "", true);
    EXPECT_EQ(keys.fields, QStringList({"A", "B"}));
    EXPECT_EQ(keys.descending, QStringList({"A", "B"}));
    EXPECT_EQ(sortKeysOfIndex("A;B", "B", true).descending, QStringList({"B"}));
    EXPECT_TRUE(sortKeysOfIndex("", "", false).fields.isEmpty());
}

TEST(KeyIndicators, CountADescendingNameThatHoldsAKeyNameAsDescendingToo)
{
    // "ID" lies inside "ID_PAIS", and it is counted descending too, so the match is not by whole
    // names.
    const auto indicators = keyIndicators({"ID_PAIS", "ID"}, "ID_PAIS", false);
    ASSERT_EQ(indicators.size(), 2u);
    EXPECT_EQ(indicators[0].value, -1);
    EXPECT_EQ(indicators[1].value, -2);
}

TEST(KeyIndicators, MarkEveryKeyDescendingForAWhollyDescendingIndex)
{
    // With the last argument true, every key is descending even though the list is empty.
    const auto indicators = keyIndicators({"A", "B"}, "", true);
    EXPECT_EQ(indicators[0].value, -1);
    EXPECT_EQ(indicators[1].value, -2);
}

} // namespace
