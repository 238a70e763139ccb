// Enter walking the program's data grid over a record set: the record set follows the grid, an
// edited cell is stored as the walk leaves the record, and a closed record set is not walked.
#include "data/data_source.h"
#include "data/record_set.h"
#include "formhelpers/CKeysOnForm.h"
#include "grid/CDSGrid.h"
#include "support/recording_ui_effects.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A three-row, two-column record set is shown in the grid, with a line edit after it that could
// take the focus. Enter acts as Tab both on the form and inside the data grid.
class DataGridWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<FieldDef> fields(2);
        fields[0].name = "CODE";
        fields[1].name = "NAME";
        records.setFieldDefs(fields);
        records.appendRow({"ES", "España"});
        records.appendRow({"FR", "Francia"});
        records.appendRow({"IT", "Italia"});
        records.open();
        source.setDataSet(&records);
        grid->setDataSource(&source);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(new QLineEdit);
        keys->setEnterAsTab(true);
        keys->setEnterAsTabInDBGrid(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        grid->setFocus();
    }

    // Sends Return to whichever widget holds the focus, which is the cell editor while a cell is
    // being edited.
    void enter(Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window.focusWidget(), Qt::Key_Return, modifiers);
    }
    // Combines the record set's current CODE with the grid's current column; for example, "ES 1"
    // is the first record's second column.
    QString current() const
    {
        return records.fieldByName("CODE").asString() + " " +
               QString::number(grid->currentIndex().column());
    }

    // Declared first, so it is built before and destroyed after everything else. An empty ui.boxes
    // means no message box came up.
    RecordingUiEffects ui;
    RecordSet records;
    DataSource source;
    QWidget window;
    TClientDataSetGrid* grid = new TClientDataSetGrid;
    // Parented to the window; the grid is reparented to it as well once SetUp adds it to the
    // layout.
    TKeysOnForm* keys = new TKeysOnForm(&window);
};

TEST_F(DataGridWalkTest, TheRecordSetFollowsTheWalkBothWays)
{
    // From ES column 0, Enter goes to column 1. From the last column it moves to the next record's
    // first column, and Shift+Enter walks back across that record boundary.
    enter();
    EXPECT_EQ(current(), "ES 1");
    enter();
    EXPECT_EQ(current(), "FR 0");
    enter(Qt::ShiftModifier);
    EXPECT_EQ(current(), "ES 1");
    // The walk keeps the focus in the grid and never hands it on to the line edit.
    EXPECT_EQ(window.focusWidget(), grid);
}

TEST_F(DataGridWalkTest, AnEditedCellIsStoredAsTheWalkLeavesTheRecord)
{
    grid->setCurrentIndex(grid->model()->index(0, 1));
    grid->edit(grid->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(window.focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Spain");
    // Enter from the edited last column leaves the record. The edit must be posted on the way out,
    // leaving the set in Browse with Spain stored and no message shown.
    enter();
    EXPECT_EQ(current(), "FR 0");
    EXPECT_EQ(records.state(), RecordState::Browse);
    EXPECT_EQ(records.displayText(0, 1), "Spain");
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DataGridWalkTest, AClosedRecordSetIsNotWalked)
{
    records.close();
    enter();
    // With the set closed nothing moves, yet Enter is still not treated as Tab out of the grid.
    EXPECT_EQ(window.focusWidget(), grid) << "a grid keeps Enter even when it cannot walk";
}

} // namespace
