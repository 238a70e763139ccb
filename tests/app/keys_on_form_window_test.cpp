// The main window's keyboard habits, with real key events: Enter and Alt with the arrows move
// between fields, Enter walks the reference grids, and Esc closes nothing.
#include "formhelpers/AltRepaintFix.h"
#include "formhelpers/CKeysOnForm.h"
#include "formhelpers/keyboard_cues.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace {

class KeysOnFormWindowTest : public MainWindowTest {
protected:
    // Turns every page on the way to the control up, then gives it the focus.
    void focus(QWidget* control)
    {
        // A page lies in a QTabWidget's inner stack, so the tab widget is the parent's parent.
        // Making each such page current, from the control outwards, also handles tabs nested in
        // tabs; a hidden control could not take the focus.
        for (QWidget* page = control; page; page = page->parentWidget()) {
            QWidget* stack = page->parentWidget();
            if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
                tabs->setCurrentWidget(page);
        }
        control->setFocus();
        // Waits on the window's focus widget, which is what press() sends its keys to.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->focusWidget() == control; }));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Each key goes to whatever has the focus now, so a run of presses follows the focus as it
        // moves.
        QTest::keyClick(window->focusWidget(), key, modifiers);
    }
    QString focusName() const { return window->focusWidget()->objectName(); }
};

TEST_F(KeysOnFormWindowTest, TheWindowCarriesItsHelpersWithTheirSettings)
{
    auto* keys = window->findChild<TKeysOnForm*>("KeysOnForm1");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->form(), window.get());
    EXPECT_FALSE(keys->CloseOnEscape());
    EXPECT_EQ(keys->EscapeButton(), nullptr);
    EXPECT_TRUE(keys->EnterAsTab() && keys->EnterAsTabInDBGrid() && keys->PriorControlOnALTLeft() &&
                keys->NextControlOnALTRight());
    // F1 to F10 have neither a button nor a handler.
    for (int number = 1; number <= 10; ++number)
        EXPECT_TRUE(keys->FButton(number) == nullptr && !keys->OnF(number)) << number;

    auto* repaint = window->findChild<TAltRepaintFix*>("AltRepaintFix1");
    ASSERT_NE(repaint, nullptr);
    EXPECT_TRUE(repaint->RepaintAll());
    // The program's style always shows the underlines, so the repaint has nothing to do.
    EXPECT_FALSE(underlinesWaitForAlt(*QApplication::style()));
    EXPECT_FALSE(repaint->active());
}

// Enter acts as Tab: the focus moves to btComprobar without clicking it, so lResultado and the NIF
// verdict stay as they were. Shift+Enter walks back, showing the order ePais, eNIF, btComprobar.
TEST_F(KeysOnFormWindowTest, EnterInENIFMovesToTheNextFieldAndTypesNothing)
{
    focus(edit("eNIF"));
    type("eNIF", "12345678Z");
    const QString verdict = label("lVNif")->text();
    const QString viesResult = label("lResultado")->text();

    press(Qt::Key_Return);
    EXPECT_EQ(focusName(), "btComprobar");
    EXPECT_EQ(edit("eNIF")->text(), "12345678Z");
    EXPECT_EQ(label("lVNif")->text(), verdict);
    EXPECT_EQ(label("lResultado")->text(), viesResult) << "the button took the focus, no click";
    EXPECT_TRUE(ui.boxes.empty());

    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "eNIF");
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "ePais");
}

// The result box keeps Enter as a line break and keeps the focus.
TEST_F(KeysOnFormWindowTest, EnterInMResultadoAddsANewLine)
{
    auto* result = control<QPlainTextEdit>("mResultado");
    focus(result);
    result->clear();
    QTest::keyClicks(result, "uno");
    press(Qt::Key_Return);
    QTest::keyClicks(result, "dos");
    EXPECT_EQ(result->toPlainText(), "uno\ndos");
    EXPECT_EQ(focusName(), "mResultado");
}

// From the last column of row 1, Enter wraps to the first column of row 2, and the record shown in
// ePais changes with it. Shift+Enter returns to the last column of row 1 and the first record's
// code.
TEST_F(KeysOnFormWindowTest, EnterWalksAReferenceGridAcrossItsRecordsAndKeepsTheFocus)
{
    auto* states = control<QTableView>("cdsgDatos");
    focus(states);
    const int lastColumn = states->model()->columnCount() - 1;
    states->setCurrentIndex(states->model()->index(1, lastColumn));
    const QString firstCode = edit("ePais")->text();

    press(Qt::Key_Return);
    EXPECT_EQ(states->currentIndex().row(), 2);
    EXPECT_EQ(states->currentIndex().column(), 0);
    EXPECT_NE(edit("ePais")->text(), firstCode) << "the record set moved to the next record";

    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(states->currentIndex().row(), 1);
    EXPECT_EQ(states->currentIndex().column(), lastColumn);
    EXPECT_EQ(edit("ePais")->text(), firstCode);
    EXPECT_EQ(focusName(), "cdsgDatos");
}

// Alt+Right from btClose, the last field, wraps round to the pcConsulta tab bar without turning
// its page, and Alt+Left comes back. With Ctrl held as well, the arrow moves nothing.
TEST_F(KeysOnFormWindowTest, AltWithTheArrowsMovesBetweenFieldsAndWrapsRound)
{
    auto* pages = control<QTabWidget>("pcConsulta");
    focus(control<QPushButton>("btClose"));
    const int page = pages->currentIndex();
    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window->focusWidget(), pages->tabBar()) << "from the last field to the first";
    EXPECT_EQ(pages->currentIndex(), page) << "the tab bar does not turn the page as well";
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(focusName(), "btClose");

    focus(edit("eNIF"));
    press(Qt::Key_Left, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(focusName(), "eNIF");
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(focusName(), "ePais");
}

// CloseOnEscape is off and no escape button is set, so Esc leaves the window, the focus and the
// boxes as they were.
TEST_F(KeysOnFormWindowTest, EscClosesNothing)
{
    focus(edit("eNIF"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(focusName(), "eNIF");
    EXPECT_TRUE(ui.boxes.empty());
}

} // namespace
