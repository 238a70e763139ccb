/*
 * Checks when the grid offers hover hints. cellHintAt and titleHintAt return an optional hint
 * whose text, area and screen position are compared here. OnCellHint lets the host rewrite or veto
 * the text. Real QHelpEvents show a QToolTip only after setHintsEnabled(true). The fixture gives
 * NAME 40 pixels so "Alemania" is clipped, while CODE gets 60.
 */
#include "grid_fixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace {

class GridHintsTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        grid.addColumn("CODE", 60);
        grid.addColumn("NAME", 40);
        show();
    }

    // Centre of the cell in viewport coordinates, the space that cellHintAt and the tooltip events
    // expect.
    QPoint cellCentre(int row, int column) const
    {
        return grid.visualRect(model()->index(row, column)).center();
    }
    QPoint titleCentre(int column) const
    {
        QHeaderView* header = grid.horizontalHeader();
        // Five pixels down from the header's top lands inside the title row, in the middle of the
        // section.
        return {header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5};
    }
    int textWidth(const QString& text) const { return grid.fontMetrics().horizontalAdvance(text); }
};

TEST_F(GridHintsTest, ShowsClippedTextOverItsCellAndNothingForTextThatFits)
{
    ASSERT_GT(textWidth("Alemania") + 2, 40); // clipped in its 40-pixel column
    const auto clipped = grid.cellHintAt(cellCentre(1, 1));
    ASSERT_TRUE(clipped.has_value());
    EXPECT_EQ(clipped->text, "Alemania");
    const QRect cell = grid.visualRect(model()->index(1, 1));
    // The hint area is the cell grown by one pixel on each side, and the hint is placed at the
    // cell's top-left on screen.
    EXPECT_EQ(clipped->area, cell.adjusted(-1, -1, 1, 1));
    EXPECT_EQ(clipped->position, grid.viewport()->mapToGlobal(cell.topLeft()));

    // "ES" fits in the 60-pixel CODE column, so no hint is offered.
    EXPECT_FALSE(grid.cellHintAt(cellCentre(1, 0)).has_value());
}

TEST_F(GridHintsTest, LetsTheHostChangeTheText)
{
    // Four pixels clip even "ES", so a hint exists for the callback to rewrite.
    grid.setColumnWidth(0, 4);
    grid.OnCellHint = [](TClientDataSetGrid&, const GridColumn& column, QString& text,
                         CellHintInfo&) { text = column.fieldName + ": " + text; };
    const auto hint = grid.cellHintAt(cellCentre(0, 0));
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->text, "CODE: ES");
}

TEST_F(GridHintsTest, SuppressesTheHintWhenTheHostFails)
{
    // An exception from the callback yields no hint rather than escaping cellHintAt.
    grid.OnCellHint = [](TClientDataSetGrid&, const GridColumn&, QString&, CellHintInfo&) {
        throw std::runtime_error("no hint");
    };
    EXPECT_FALSE(grid.cellHintAt(cellCentre(1, 1)).has_value());
}

TEST_F(GridHintsTest, ShowsATitleAtLeastAsWideAsItsColumn)
{
    // A title exactly as wide as its caption counts as clipped; one pixel more and no hint is
    // offered.
    grid.setColumnWidth(0, textWidth("CODE"));
    const auto title = grid.titleHintAt(titleCentre(0));
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->text, "CODE");
    grid.setColumnWidth(0, textWidth("CODE") + 1);
    EXPECT_FALSE(grid.titleHintAt(titleCentre(0)).has_value());
}

TEST_F(GridHintsTest, AppearsOnlyWhileHintsAreSwitchedOn)
{
    auto askForHint = [&](QWidget* target, const QPoint& pos) {
        QHelpEvent help(QEvent::ToolTip, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &help);
    };
    askForHint(grid.viewport(), cellCentre(1, 1));
    EXPECT_FALSE(QToolTip::isVisible());

    grid.setHintsEnabled(true);
    askForHint(grid.viewport(), cellCentre(1, 1));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Alemania");

    grid.setColumnWidth(1, textWidth("NAME"));
    askForHint(grid.horizontalHeader()->viewport(), titleCentre(1));
    EXPECT_EQ(QToolTip::text(), "NAME");
    // QToolTip is application-wide, so it is hidden here to keep later tests from seeing it.
    QToolTip::hideText();
}

TEST_F(GridHintsTest, ShowsNoHintWhileTheRecordSetIsClosed)
{
    records.close();
    EXPECT_FALSE(grid.titleHintAt(titleCentre(1)).has_value());
    EXPECT_FALSE(grid.cellHintAt(QPoint(5, 5)).has_value());
}

} // namespace
