// The calculations over a record set: which fields take part, the rounded mean, and the walk over
// all records or over the selected ones.
#include "data/record_set.h"
#include "grid/grid_calculations.h"
#include "platform/format_settings.h"
#include "platform/nif_error.h"
#include "support/qstring_printing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// Kind defaults to Data, so only the calculated-kind cases pass a kind.
FieldDef fieldOf(const char* name, FieldDataType type, FieldKind kind = FieldKind::Data)
{
    FieldDef def;
    def.name = name;
    def.dataType = type;
    def.kind = kind;
    return def;
}

struct FieldCase {
    const char* name;
    FieldDataType type;
    FieldKind kind;
    bool takesPart;
};

class TakesPartTest : public ::testing::TestWithParam<FieldCase> {};

// Builds a record set with one field of the case's type and kind, and asks whether that field
// takes part.
TEST_P(TakesPartTest, TakesDecimalDataAndCalculatedFieldsOnly)
{
    const FieldCase& c = GetParam();
    RecordSet records;
    records.setFieldDefs({fieldOf("CAMPO", c.type, c.kind)});
    EXPECT_EQ(takesPartInCalculations(records.field(0)), c.takesPart);
}

// Float, Currency, BCD and FMTBcd data fields take part, and so do Float fields of Calculated and
// InternalCalc kind. Lookup and Aggregate stay out even when they are Float. Integer, text, date
// and nested record set types stay out. The case name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Fields, TakesPartTest,
    ::testing::Values(FieldCase{"Float", FieldDataType::Float, FieldKind::Data, true},
                      FieldCase{"Currency", FieldDataType::Currency, FieldKind::Data, true},
                      FieldCase{"BCD", FieldDataType::BCD, FieldKind::Data, true},
                      FieldCase{"FMTBcd", FieldDataType::FMTBcd, FieldKind::Data, true},
                      FieldCase{"Calculated", FieldDataType::Float, FieldKind::Calculated, true},
                      FieldCase{"InternalCalc", FieldDataType::Float, FieldKind::InternalCalc,
                                true},
                      FieldCase{"Lookup", FieldDataType::Float, FieldKind::Lookup, false},
                      FieldCase{"Aggregate", FieldDataType::Float, FieldKind::Aggregate, false},
                      FieldCase{"SmallInt", FieldDataType::SmallInt, FieldKind::Data, false},
                      FieldCase{"Integer", FieldDataType::Integer, FieldKind::Data, false},
                      FieldCase{"Word", FieldDataType::Word, FieldKind::Data, false},
                      FieldCase{"LargeInt", FieldDataType::LargeInt, FieldKind::Data, false},
                      FieldCase{"String", FieldDataType::String, FieldKind::Data, false},
                      FieldCase{"Date", FieldDataType::Date, FieldKind::Data, false},
                      FieldCase{"NestedDataSet", FieldDataType::DataSet, FieldKind::Data, false}),
    [](const auto& row) { return std::string(row.param.name); });

struct MeanCase {
    const char* name;
    double sum;
    int count;
    std::optional<double> mean;
};

class RoundedMeanTest : public ::testing::TestWithParam<MeanCase> {};

// Halves go to the even digit. 1/8 = 0.125 gives 0.12, 3/8 = 0.375 gives 0.38, and -1/8 gives
// -0.12. 8/3 = 2.666… gives 2.67.
TEST_P(RoundedMeanTest, RoundsToTwoPlacesHalvesToEven)
{
    const MeanCase& c = GetParam();
    const std::optional<double> mean = roundedMean(c.sum, c.count);
    // Presence is compared first, so the NoRecords case (count 0, no mean) is checked without
    // dereferencing an empty optional.
    ASSERT_EQ(mean.has_value(), c.mean.has_value());
    if (mean) {
        EXPECT_DOUBLE_EQ(*mean, *c.mean);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Means, RoundedMeanTest,
    ::testing::Values(MeanCase{"Thirds", 8, 3, 2.67}, MeanCase{"Exact", 5.5, 2, 2.75},
                      MeanCase{"HalfDownToEven", 1, 8, 0.12}, MeanCase{"HalfUpToEven", 3, 8, 0.38},
                      MeanCase{"NegativeHalfToEven", -1, 8, -0.12},
                      MeanCase{"NegativeThirds", -8, 3, -2.67}, MeanCase{"WholeNumber", 12, 4, 3},
                      MeanCase{"NoRecords", 0, 0, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// IMPORTE (float) and PRECIO (currency) over the rows given; a missing value is null.
class CalculateFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { setFormatSettings(FormatSettings::spanish()); }

    // IMPORTE is defined as a Float field and PRECIO as a Currency field. The pointers in fields
    // point into the opened record set's own fields, so load must run before they are used.
    void load(const std::vector<QVariantList>& rows)
    {
        records.setFieldDefs(
            {fieldOf("IMPORTE", FieldDataType::Float), fieldOf("PRECIO", FieldDataType::Currency)});
        for (const QVariantList& row : rows)
            records.appendRow(row);
        records.open();
        fields = {&records.field(0), &records.field(1)};
    }

    // Keeps the order given, because the walk visits the selection in that order.
    std::vector<Bookmark> bookmarksOfRows(const std::vector<int>& rows) const
    {
        std::vector<Bookmark> bookmarks;
        for (int row : rows)
            bookmarks.push_back(records.bookmarkOfRow(row));
        return bookmarks;
    }

    RecordSet records;
    std::vector<const RecordField*> fields;
};

// An empty selectedRows walks all records. currentRowAfter is the row the walk is expected to
// leave current.
struct WalkCase {
    const char* name;
    std::vector<QVariantList> rows;
    std::vector<int> selectedRows;
    int count;
    double sum;
    double maximum;
    double minimum;
    int currentRowAfter;
};

class CalculateFieldsWalkTest : public CalculateFieldsTest,
                                public ::testing::WithParamInterface<WalkCase> {};

// Both columns hold the same values in every row, so both calculations must give the same figures.
TEST_P(CalculateFieldsWalkTest, CountsSumsAndBoundsTheWalkedRecords)
{
    const WalkCase& c = GetParam();
    load(c.rows);
    const std::vector<FieldCalculation> calculations =
        calculateFields(records, fields, bookmarksOfRows(c.selectedRows));
    ASSERT_EQ(calculations.size(), 2u);
    EXPECT_EQ(calculations[0].fieldName, "IMPORTE");
    EXPECT_EQ(calculations[1].fieldName, "PRECIO");
    for (const FieldCalculation& calculation : calculations) {
        SCOPED_TRACE(calculation.fieldName.toStdString());
        EXPECT_EQ(calculation.count, c.count);
        EXPECT_DOUBLE_EQ(calculation.sum, c.sum);
        EXPECT_DOUBLE_EQ(calculation.maximum, c.maximum);
        EXPECT_DOUBLE_EQ(calculation.minimum, c.minimum);
    }
    EXPECT_EQ(records.currentRow(), c.currentRowAfter);
    // Notifications must be resumed once the walk ends.
    EXPECT_FALSE(records.notificationsSuspended());
}

const std::vector<QVariantList> kExampleRows = {{1.5, 1.5}, {2.5, 2.5}, {4.0, 4.0}};

// AllRecords sums 1.5 + 2.5 + 4 = 8 and ends on row 2. Selecting {0,2} sums 5.5, while {2,0} gives
// the same sum but ends on row 0. A null counts as a 0 record, so the maximum there is 0. With all
// values negative the maximum is -1, not 0. An empty set leaves row -1 current.
INSTANTIATE_TEST_SUITE_P(
    Walks, CalculateFieldsWalkTest,
    ::testing::Values(
        WalkCase{"AllRecords", kExampleRows, {}, 3, 8, 4, 1.5, 2},
        WalkCase{"SelectedRecords", kExampleRows, {0, 2}, 2, 5.5, 4, 1.5, 2},
        WalkCase{"SelectionOrderLeavesTheLastSelected", kExampleRows, {2, 0}, 2, 5.5, 4, 1.5, 0},
        WalkCase{"NullCountsAsZero",
                 {{QVariant(), QVariant()}, {-2.0, -2.0}, {-1.0, -1.0}},
                 {},
                 3,
                 -3,
                 0,
                 -2,
                 2},
        WalkCase{"AllNegativeKeepsTheLargestBelowZero",
                 {{-3.0, -3.0}, {-1.0, -1.0}},
                 {},
                 2,
                 -4,
                 -1,
                 -3,
                 1},
        WalkCase{"SingleRecord", {{7.25, 7.25}}, {}, 1, 7.25, 7.25, 7.25, 0},
        WalkCase{"EmptyRecordSet", {}, {}, 0, 0, 0, 0, -1}),
    [](const auto& row) { return std::string(row.param.name); });

// The label is taken from the field's display label. An empty field list returns no calculations
// and does not move the current row.
TEST_F(CalculateFieldsTest, TakesTheLabelsAndLeavesTheRecordSetAloneWithoutFields)
{
    load(kExampleRows);
    records.field(0).setDisplayLabel("Importe total");
    records.setCurrentRow(1);
    EXPECT_EQ(calculateFields(records, {&records.field(0)}, {}).front().displayLabel,
              "Importe total");
    records.setCurrentRow(1);
    EXPECT_TRUE(calculateFields(records, {}, {}).empty());
    EXPECT_EQ(records.currentRow(), 1);
}

// Deleting row 1 leaves a selected bookmark that no longer matches a record. The walk must throw
// and still resume notifications.
TEST_F(CalculateFieldsTest, AGoneSelectedRecordEndsTheWalkWithNotificationsResumed)
{
    load(kExampleRows);
    const std::vector<Bookmark> selection = bookmarksOfRows({0, 1});
    records.setCurrentRow(1);
    records.deleteRecord();
    EXPECT_THROW(calculateFields(records, fields, selection), NifError);
    EXPECT_FALSE(records.notificationsSuspended());
}
} // namespace
