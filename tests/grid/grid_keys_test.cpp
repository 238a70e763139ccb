/*
 * Drives the grid with real key, mouse and focus events and checks the record set and the recorded
 * UI effects. The grid's current row and the record set's current record follow each other both
 * ways. "*" on a link column opens its value through the effects recorder instead of being typed.
 * A left click on the corner button pops DBPopUpMenu, options hide titles and indicator, and Esc
 * or losing the focus gives up unsaved records.
 */
#include "grid_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>

namespace {

class GridKeysTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        show();
        grid.setFocus();
    }

    // Puts the grid on the record and the column, then types one key into it.
    void typeInto(int row, int column, char key)
    {
        grid.setCurrentIndex(model()->index(row, column));
        QTest::keyClick(&grid, key);
    }
};

TEST_F(GridKeysTest, CurrentRowAndCurrentRecordFollowEachOther)
{
    EXPECT_EQ(grid.currentIndex().row(), 0);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(records.currentRow(), 2);
    // Two Down presses from row 0 reach row 2, whose CODE is "FR".
    EXPECT_EQ(records.fieldByName("CODE").asString(), "FR");

    records.last();
    EXPECT_EQ(grid.currentIndex().row(), 3);
    EXPECT_TRUE(records.locate("CODE", QString("DE")));
    EXPECT_EQ(grid.currentIndex().row(), 1);

    // Filtering to FR and AT leaves FR first, and the grid's current row moves to row 0 with it.
    records.setFilterText("CODE = 'FR' OR CODE = 'AT'");
    records.setFiltered(true);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(model()->index(grid.currentIndex().row(), 0).data().toString(), "FR");
}

TEST_F(GridKeysTest, ClickingACellMakesItsRecordCurrent)
{
    const QRect cell = grid.visualRect(model()->index(3, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(records.currentRow(), 3);
    // selectedField follows the clicked column as well as the row.
    EXPECT_EQ(grid.selectedField(), records.findField("NAME"));
}

struct LinkKeyCase {
    const char* name;
    int row;
    int column;
    const char* opened; // empty: nothing opened
};

class GridLinkKey : public GridKeysTest, public ::testing::WithParamInterface<LinkKeyCase> {};

TEST_P(GridLinkKey, OpensTheValueAndSwallowsTheStar)
{
    const LinkKeyCase& c = GetParam();
    typeInto(c.row, c.column, '*');
    if (*c.opened)
        EXPECT_EQ(effects.openedTargets, QStringList{c.opened});
    else
        EXPECT_TRUE(effects.openedTargets.isEmpty());
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr); // the "*" never reached the cell
    EXPECT_TRUE(effects.boxes.empty());
}

// Columns 2 and 3 hold link fields. A value with "@" opens as a mail target; one without it gets a
// web prefix, even in the mail column; an empty value opens nothing. Each case name becomes the
// test's suffix.
INSTANTIATE_TEST_SUITE_P(Cells, GridLinkKey,
                         ::testing::Values(LinkKeyCase{"MailAddress", 0, 2, "mailto:info@aeat.es"},
                                           LinkKeyCase{"BareHost", 0, 3,
                                                       "http://www.agenciatributaria.es"},
                                           LinkKeyCase{"HttpsAddress", 1, 3, "https://www.bzst.de"},
                                           LinkKeyCase{"MailWithoutAt", 2, 2, "http://impots"},
                                           LinkKeyCase{"EmptyValue", 3, 2, ""}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GridKeysTest, ReportsALinkThatCannotBeOpened)
{
    // With opening made to fail, the grid reports through a single message box carrying the mail
    // target's failure text.
    effects.openSucceeds = false;
    typeInto(0, 2, '*');
    ASSERT_EQ(effects.boxes.size(), 1u);
    EXPECT_EQ(effects.boxes[0].kind, "message");
    EXPECT_EQ(effects.boxes[0].text, "Error al enviar correo a: \"mailto:info@aeat.es\"");
}

TEST_F(GridKeysTest, AStarInAnyOtherColumnIsTypedAsUsual)
{
    // Column 1 is not a link field, so the star starts an ordinary cell editor holding it.
    typeInto(0, 1, '*');
    EXPECT_TRUE(effects.openedTargets.isEmpty());
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "*");
}

TEST_F(GridKeysTest, ALeftClickOnTheCornerOpensTheMenuAndARightClickDoesNot)
{
    auto* corner = grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    grid.DBPopUpMenu()->addAction("item");
    // A right click leaves the menu closed; only the left button pops it.
    QTest::mouseClick(corner, Qt::RightButton);
    EXPECT_FALSE(grid.DBPopUpMenu()->isVisible());
    QTest::mouseClick(corner, Qt::LeftButton);
    EXPECT_TRUE(grid.DBPopUpMenu()->isVisible());
    // The menu is closed again so it does not stay up for later tests.
    grid.DBPopUpMenu()->hide();
    EXPECT_EQ(grid.currentIndex().row(), 0); // nothing was selected by the click
}

// How many pixels of the widget's painting have exactly that colour.
int pixelsOf(QWidget* widget, const QColor& color)
{
    // Colours are compared exactly, so blended edge pixels of a nearby shade are not counted.
    const QImage painted = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x)
            count += painted.pixelColor(x, y) == color ? 1 : 0;
    }
    return count;
}

TEST_F(GridKeysTest, MarksTheCornerAndRingsItWhileASortPreferenceIsAsked)
{
    auto* corner = grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    const QColor markBlue(0, 0, 255);
    const QColor skyBlue(166, 202, 240);
    // The blue mark is painted at all times. The sky-blue ring appears only while setSavePrefOrder
    // holds a non-zero value, and it goes again with 0.
    EXPECT_GT(pixelsOf(corner, markBlue), 0);
    EXPECT_EQ(pixelsOf(corner, skyBlue), 0);
    grid.setSavePrefOrder(1);
    EXPECT_GT(pixelsOf(corner, skyBlue), 0);
    grid.setSavePrefOrder(0);
    EXPECT_EQ(pixelsOf(corner, skyBlue), 0);
}

TEST_F(GridKeysTest, OptionsShowAndHideTitlesAndIndicator)
{
    // With default options both offsets are 1, one for the title row and one for the indicator
    // column. Clearing dgIndicator and dgTitles from the defaults brings both to 0 and hides both
    // headers.
    EXPECT_EQ(grid.TitleOffset(), 1);
    EXPECT_EQ(grid.ColOffset(), 1);
    grid.setOptions(TClientDataSetGrid::defaultOptions() &
                    ~TClientDataSetGrid::Options(TClientDataSetGrid::dgIndicator |
                                                 TClientDataSetGrid::dgTitles));
    EXPECT_EQ(grid.TitleOffset(), 0);
    EXPECT_EQ(grid.ColOffset(), 0);
    EXPECT_FALSE(grid.verticalHeader()->isVisible());
    EXPECT_FALSE(grid.horizontalHeader()->isVisible());
}

TEST_F(GridKeysTest, EscGivesUpANewRecordAndPendingChanges)
{
    // Appending shows a fifth row; Esc cancels the insert and the row goes away.
    records.append();
    ASSERT_EQ(model()->rowCount(), 5);
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_EQ(records.state(), RecordState::Browse);
    EXPECT_EQ(model()->rowCount(), 4);

    records.first();
    records.edit();
    // The edit is never posted, so Esc restores the stored name.
    records.fieldByName("NAME").setAsString("Reino de España");
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_EQ(model()->index(0, 1).data().toString(), "España");
}

TEST_F(GridKeysTest, LeavingTheGridDropsAnUntouchedNewRecord)
{
    QWidget elsewhere;
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    elsewhere.show();
    records.append();
    ASSERT_EQ(records.state(), RecordState::Insert);
    grid.activateWindow();
    grid.setFocus();
    // Focus moves through window activation, which arrives asynchronously, hence the waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.hasFocus(); }));
    elsewhere.activateWindow();
    elsewhere.setFocus();
    // Losing the focus cancels the untouched insert, putting the record set back into Browse with
    // the original four rows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return records.state() == RecordState::Browse; }));
    EXPECT_EQ(model()->rowCount(), 4);
}

} // namespace
