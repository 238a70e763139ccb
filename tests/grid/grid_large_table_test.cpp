// A grid over a table of 100,000 rows: it must scroll and sort without reading the table into
// the view.
#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "grid/grid_model.h"
#include "support/recording_ui_effects.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kRowCount = 100'000;

class LargeTableGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        FieldDef code;
        code.name = "CODE";
        code.dataType = FieldDataType::String;
        code.size = 8;
        FieldDef amount;
        amount.name = "AMOUNT";
        amount.dataType = FieldDataType::Integer;
        records.setFieldDefs({code, amount});
        records.reserveRows(kRowCount);
        // Row r gets code (r × 7919) mod 100000, zero-padded to six digits. For example, row 13
        // gives 102947 → "002947", which sorts before row 1's "007919". 7919 shares no factor with
        // 100000, so every code occurs exactly once. AMOUNT cycles from 0 to 999, each value on
        // 100 rows.
        for (int row = 0; row < kRowCount; ++row)
            records.appendRow(
                {QString::number(row * 7919 % kRowCount).rightJustified(6, u'0'), row % 1000});
        records.open();
        source.setDataSet(&records);
        grid.setDataSource(&source);
        grid.resize(500, 400);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    void clickTitle(int column, Qt::KeyboardModifiers modifiers = {})
    {
        QHeaderView* header = grid.horizontalHeader();
        // Clicks five pixels in from the section's left edge and five down, inside the title.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers,
                          {header->sectionViewportPosition(column) + 5, 5});
    }

    QString cell(int row, int column) const
    {
        return grid.gridModel()->index(row, column).data().toString();
    }

    // Members are destroyed in reverse order, so the grid goes before the source and record set it
    // is attached to.
    RecordingUiEffects effects;
    RecordSet records;
    DataSource source;
    TClientDataSetGrid grid;
};

TEST_F(LargeTableGrid, ScrollsToTheEndAndBack)
{
    // The tester checks the model's invariants on every change and aborts on the first violation.
    QAbstractItemModelTester tester(grid.gridModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(grid.gridModel()->rowCount(), kRowCount);
    // Ctrl+End must reach the last record and scroll the bar fully down.
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(records.currentRow(), kRowCount - 1);
    EXPECT_EQ(grid.verticalScrollBar()->value(), grid.verticalScrollBar()->maximum());
    QTest::keyClick(&grid, Qt::Key_PageUp);
    EXPECT_LT(records.currentRow(), kRowCount - 1);
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(records.currentRow(), 0);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
}

TEST_F(LargeTableGrid, SortsByTwoTitlesWithOneDescending)
{
    // Two clicks on AMOUNT sort it descending, and Shift+click on CODE adds it as a second,
    // ascending key. So row 0 holds the highest amount, 999, with ties in CODE order, and the last
    // row holds 0. Arrow reports -1 for the descending first key and 2 for the second key.
    clickTitle(1);
    clickTitle(1);
    clickTitle(0, Qt::ShiftModifier);
    EXPECT_TRUE(effects.boxes.empty());
    EXPECT_EQ(cell(0, 1), "999");
    EXPECT_LE(cell(0, 0), cell(1, 0));
    EXPECT_EQ(cell(kRowCount - 1, 1), "0");
    EXPECT_EQ(grid.Arrow(grid.ColOffset() + 1), -1);
    EXPECT_EQ(grid.Arrow(grid.ColOffset() + 0), 2);
}

} // namespace
