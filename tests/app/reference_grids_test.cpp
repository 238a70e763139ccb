// The two reference grids of the window: what they show, and the member-state grid driving the
// country code of the check page.
#include "main_window_fixture.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

// Reads the two reference grids of the main window through their models and headers.
class ReferenceGridsTest : public MainWindowTest {
protected:
    QTableView* grid(const char* name) const { return control<QTableView>(name); }
    static QString cell(const QTableView* view, int row, int column)
    {
        return view->model()->index(row, column).data().toString();
    }
    // Collects the horizontal header caption of every model column, in model order.
    static QStringList titles(const QTableView* view)
    {
        QStringList captions;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            captions << view->model()->headerData(c, Qt::Horizontal).toString();
        return captions;
    }
    // Clicks the middle of a header section. sectionViewportPosition takes scrolling into account.
    // For example, a section starting at 60 that is 235 wide is clicked at x 177.
    void clickTitle(QTableView* view, int column, Qt::KeyboardModifiers modifiers = {})
    {
        QHeaderView* header = view->horizontalHeader();
        const QPoint centre(header->sectionViewportPosition(column) +
                                header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, centre);
    }
};

TEST_F(ReferenceGridsTest, BothTablesShowTheirColumnsAndRowsInStoredOrder)
{
    QTableView* states = grid("cdsgDatos");
    EXPECT_EQ(titles(states), QStringList({"Cód. UE", "Cód. Pais", "Nombre de País (ES)",
                                           "Ayuda en CIF comunitario"}));
    // Row 12 is Greece, whose EU code EL differs from its ISO code GR.
    ASSERT_EQ(states->model()->rowCount(), 27);
    EXPECT_EQ(cell(states, 12, 0), "EL");
    EXPECT_EQ(cell(states, 12, 1), "GR");
    EXPECT_EQ(cell(states, 12, 2), "Grecia");
    EXPECT_EQ(states->columnWidth(1), 55);
    EXPECT_EQ(states->columnWidth(2), 235);
    // Column 1 cells carry their own background colour through BackgroundRole.
    EXPECT_EQ(states->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(),
              QColor(204, 255, 255));
    EXPECT_EQ(states->currentIndex().row(), 0);

    QTableView* letters = grid("cdsgLetraNIFPerJur");
    EXPECT_EQ(titles(letters), QStringList({"Letra", "Tipo de Entidad Jurídica"}));
    ASSERT_EQ(letters->model()->rowCount(), 17);
    EXPECT_EQ(cell(letters, 13, 1),
              "Órganos de la Administración del Estado y Comunidades Autónomas");
    EXPECT_EQ(letters->columnWidth(1), 550);
}

TEST_F(ReferenceGridsTest, MovingThroughTheMemberStatesWritesEachCodeIntoEPais)
{
    QLineEdit* pais = edit("ePais");
    // The colour before any lookup, which a known code should bring back.
    const QColor known = pais->palette().color(QPalette::Base);
    // Only a code the user types is looked up, so the edit must have the focus.
    ASSERT_TRUE(focusOn(pais));
    // XX is unknown, so ePais turns magenta; the grid moves below must not undo this.
    type("ePais", "XX");
    const QColor unknown(255, 0, 255);
    ASSERT_EQ(pais->palette().color(QPalette::Base), unknown);

    QTableView* states = grid("cdsgDatos");
    states->setFocus();
    // Down moves from row 0 (AT) to row 1 (BE), and Ctrl+End goes to the last row, SK. The grid
    // writes each code, but the colour is left alone.
    QTest::keyClick(states, Qt::Key_Down);
    EXPECT_EQ(pais->text(), "BE");
    QTest::keyClick(states, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(pais->text(), "SK");
    EXPECT_EQ(pais->palette().color(QPalette::Base), unknown)
        << "a code the grid writes is not looked up";

    ASSERT_TRUE(focusOn(pais));
    // A typed FR is found, so ePais gets its normal colour back and the grid's current row moves
    // to France.
    type("ePais", "FR");
    EXPECT_EQ(pais->palette().color(QPalette::Base), known);
    EXPECT_EQ(cell(states, states->currentIndex().row(), 0), "FR");
}

TEST_F(ReferenceGridsTest, ATitleClickSortsTheMemberStatesByThatColumn)
{
    QTableView* states = grid("cdsgDatos");
    // The first click sorts by name in ascending order and the second in descending order. The
    // current record stays Austria, so ePais keeps AT.
    clickTitle(states, 2);
    EXPECT_EQ(cell(states, 0, 2), "Alemania");
    EXPECT_EQ(edit("ePais")->text(), "AT") << "sorting keeps the current record";
    clickTitle(states, 2);
    EXPECT_EQ(cell(states, 0, 2), "Suecia");
}
