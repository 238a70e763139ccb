// The keyboard helper on a small window, driven with real key events: Enter as Tab, the grid walk,
// Esc, the function keys and Alt with the arrows.
#include "formhelpers/CKeysOnForm.h"
#include "platform/nif_error.h"
#include "support/recording_ui_effects.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A text box of a class of its own: only the exact classes keep Enter.
class NotesBox : public QPlainTextEdit {
    Q_OBJECT
};

// A window whose tab order differs from the order of creation: first, notes, second, custom
// notes, button, grid.
class KeysOnFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layout makes every control a child of window, so the raw pointer members need no
        // deleting.
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* control :
             std::initializer_list<QWidget*>{first, second, notes, customNotes, button, grid})
            layout->addWidget(control);
        // The tab chain is first, notes, second, customNotes, button, grid, which differs from the
        // layout order. The tests check that Enter follows this chain.
        QWidget::setTabOrder(first, notes);
        QWidget::setTabOrder(notes, second);
        QWidget::setTabOrder(second, customNotes);
        QWidget::setTabOrder(customNotes, button);
        QWidget::setTabOrder(button, grid);
        // Each cell of the 3 by 3 grid holds its record and column digits, such as "12".
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                model.setItem(row, column, new QStandardItem(QString("%1%2").arg(row).arg(column)));
        grid->setModel(&model);
        // All four options start switched on, and single tests turn them off where needed. A
        // freshly made TKeysOnForm has them all off.
        keys->setEnterAsTab(true);
        keys->setEnterAsTabInDBGrid(true);
        keys->setPriorControlOnALTLeft(true);
        keys->setNextControlOnALTRight(true);
        window.show();
        // Key events and focus need a shown window, so the test is abandoned if the window never
        // appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void focus(QWidget* control)
    {
        control->setFocus();
        // Focus may change after setFocus returns, so this waits until the window reports the
        // control as focused.
        ASSERT_TRUE(QTest::qWaitFor([&] { return focused(control); }));
    }
    // The window's focused control, whether or not the window is the active one.
    bool focused(const QWidget* control) const { return window.focusWidget() == control; }
    // Presses and releases the key where a user's key goes: to the control with the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // With no focused control the key goes to the window itself.
        QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClick(target, key, modifiers);
    }
    void putGridAt(int row, int column)
    {
        // The grid is focused before its current cell is set, so focus() cannot move the cell
        // afterwards.
        focus(grid);
        grid->setCurrentIndex(model.index(row, column));
    }
    QPair<int, int> gridCell() const
    {
        return {grid->currentIndex().row(), grid->currentIndex().column()};
    }

    RecordingUiEffects ui;
    // Members are built in declaration order, so window exists before keys is constructed with it
    // as owner.
    QWidget window;
    QLineEdit* first = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    QPlainTextEdit* notes = new QPlainTextEdit;
    NotesBox* customNotes = new NotesBox;
    QPushButton* button = new QPushButton("Botón");
    QTableView* grid = new QTableView;
    QStandardItemModel model;
    TKeysOnForm* keys = new TKeysOnForm(&window);
};

TEST(KeysOnFormCreation, NeedsAWindowAsOwner)
{
    QObject plainObject;
    QWidget window;
    auto* child = new QWidget(&window);
    // A null owner, a plain QObject and a child widget are all refused with the same message, so
    // only a top-level window is accepted.
    for (QObject* owner : std::initializer_list<QObject*>{nullptr, &plainObject, child}) {
        try {
            TKeysOnForm keys(owner);
            ADD_FAILURE() << "created under "
                          << (owner ? owner->metaObject()->className() : "null");
        } catch (const NifError& error) {
            EXPECT_EQ(error.text(), "El Owner debe ser un Form");
        }
    }
    // Only the child widget remains under window after the three refused creations.
    EXPECT_TRUE(window.children().size() == 1) << "a failed creation leaves nothing behind";

    TKeysOnForm keys(&window);
    EXPECT_EQ(keys.form(), &window);
    // A fresh helper has every option off, no Esc button, no F1 button and no F10 handler.
    EXPECT_FALSE(keys.CloseOnEscape() || keys.EnterAsTab() || keys.EnterAsTabInDBGrid() ||
                 keys.PriorControlOnALTLeft() || keys.NextControlOnALTRight());
    EXPECT_EQ(keys.EscapeButton(), nullptr);
    EXPECT_EQ(keys.FButton(1), nullptr);
    EXPECT_FALSE(keys.OnF(10));
}

TEST_F(KeysOnFormTest, EnterMovesThroughTheTabOrderAndTypesNothing)
{
    // The spy confirms the line edit never saw Enter: returnPressed is not emitted when Enter
    // moves the focus.
    QSignalSpy returnPressed(first, &QLineEdit::returnPressed);
    focus(first);
    press(Qt::Key_Return);
    EXPECT_TRUE(focused(notes)) << "the window's own tab order, not the order of creation";
    EXPECT_EQ(returnPressed.count(), 0);

    focus(second);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(focused(customNotes)) << "a subclass of a text box is a plain field";
    // customNotes is a subclass under its own name, so Enter moves on and adds no line break to
    // it.
    press(Qt::Key_Return);
    EXPECT_TRUE(focused(button));
    EXPECT_TRUE(customNotes->toPlainText().isEmpty());

    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(focused(customNotes));
}

TEST_F(KeysOnFormTest, EnterWrapsRoundAtTheEndsOfTheTabOrder)
{
    focus(first);
    // Shift+Enter on the first field wraps backwards to the last one, the grid.
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(focused(grid));

    // A disabled grid can't take the focus, so forward Enter from the button wraps to first.
    grid->setEnabled(false);
    focus(button);
    press(Qt::Key_Return);
    EXPECT_TRUE(focused(first)) << "past the last field that can take the focus";
}

TEST_F(KeysOnFormTest, EnterIsLeftToTheControlWhenItIsNotTheEnterCharacterOrIsOff)
{
    focus(notes);
    press(Qt::Key_Return);
    EXPECT_TRUE(focused(notes));
    // notes is an exact QPlainTextEdit, so Enter stays in it and types a new line.
    EXPECT_EQ(notes->toPlainText(), "\n") << "a text box keeps Enter for a new line";

    focus(first);
    // Control+Enter is not the Enter character, so the focus stays put.
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(focused(first));

    keys->setEnterAsTab(false);
    QSignalSpy returnPressed(first, &QLineEdit::returnPressed);
    press(Qt::Key_Return);
    EXPECT_TRUE(focused(first));
    // With Enter as Tab off, the line edit gets Enter itself and emits returnPressed once.
    EXPECT_EQ(returnPressed.count(), 1);
}

TEST_F(KeysOnFormTest, EnterWalksTheGridColumnsAndRecordsWithTheFocusKept)
{
    // From record 0, column 1: forward to (0, 2), then over the edge to (1, 0), then back twice to
    // (0, 1). The grid keeps the focus the whole way.
    putGridAt(0, 1);
    press(Qt::Key_Return);
    EXPECT_EQ(gridCell(), qMakePair(0, 2));
    press(Qt::Key_Return);
    EXPECT_EQ(gridCell(), qMakePair(1, 0));
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(gridCell(), qMakePair(0, 2));
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(gridCell(), qMakePair(0, 1));
    EXPECT_TRUE(focused(grid));
}

TEST_F(KeysOnFormTest, EnterLeavesTheGridCellWhereItIsWhenTheWalkDoesNotApply)
{
    keys->setEnterAsTabInDBGrid(false);
    putGridAt(1, 1);
    press(Qt::Key_Return);
    EXPECT_EQ(gridCell(), qMakePair(1, 1));
    EXPECT_TRUE(focused(grid));

    keys->setEnterAsTabInDBGrid(true);
    // Even with the grid walk on, a grid named "dbgInformes" keeps its cell when Enter is pressed.
    grid->setObjectName("dbgInformes");
    press(Qt::Key_Return);
    EXPECT_EQ(gridCell(), qMakePair(1, 1));
}

TEST_F(KeysOnFormTest, EnterInACellEditorCommitsTheValueAndWalksOnInsideTheGrid)
{
    putGridAt(2, 2);
    grid->edit(grid->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(window.focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "nuevo");
    // Enter in the editor writes "nuevo" into the model, then walks. From the last column of the
    // last record the walk goes to (2, 0).
    press(Qt::Key_Return);
    EXPECT_EQ(model.item(2, 2)->text(), "nuevo");
    EXPECT_EQ(gridCell(), qMakePair(2, 0)) << "the last record stays";
    // Waiting once lets the event loop finish closing the editor before the focus is checked.
    QTest::qWait(0); // let the closed editor go
    EXPECT_TRUE(focused(grid));

    keys->setEnterAsTabInDBGrid(false);
    grid->edit(grid->currentIndex());
    QTest::keyClicks(window.focusWidget(), "otro");
    press(Qt::Key_Return);
    // With the walk off, the value is still committed and the focus returns to the grid. Both
    // happen after the key event, so the test waits for them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.item(2, 0)->text() == "otro"; }));
    EXPECT_EQ(gridCell(), qMakePair(2, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused(grid); }));
}

TEST_F(KeysOnFormTest, EnterInAnEditorWithNowhereToWalkStillCommitsTheValue)
{
    // With one column, the walk from the last record has nowhere to go, and the cell stays at (2,
    // 0).
    model.setColumnCount(1);
    putGridAt(2, 0);
    grid->edit(grid->currentIndex());
    QTest::keyClicks(window.focusWidget(), "fin");
    press(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.item(2, 0)->text() == "fin"; }));
    EXPECT_EQ(gridCell(), qMakePair(2, 0));
}

TEST_F(KeysOnFormTest, AltWithTheArrowsMovesBetweenFieldsOnlyWithAltAlone)
{
    focus(grid);
    // Alt+Right on the last field wraps to the first, and Alt+Left goes back.
    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(focused(first)) << "wraps from the last field to the first";
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(focused(grid));

    focus(second);
    // Alt together with Control or Shift does not count, so the focus stays on second.
    press(Qt::Key_Left, Qt::AltModifier | Qt::ControlModifier);
    press(Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(focused(second));

    keys->setPriorControlOnALTLeft(false);
    keys->setNextControlOnALTRight(false);
    press(Qt::Key_Left, Qt::AltModifier);
    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(focused(second));
}

TEST_F(KeysOnFormTest, EscClosesTheWindowOrPressesItsButtonOnlyWhenAsked)
{
    QSignalSpy clicks(button, &QPushButton::clicked);
    focus(first);
    // With no Esc button and close-on-Esc off, Esc neither hides the window nor clicks the button.
    press(Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(clicks.count(), 0);

    keys->setEscapeButton(button);
    press(Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(window.isVisible());

    // Close-on-Esc and the Esc button exclude each other: setting one clears the other.
    keys->setCloseOnEscape(true);
    EXPECT_EQ(keys->EscapeButton(), nullptr);
    keys->setEscapeButton(button);
    EXPECT_FALSE(keys->CloseOnEscape());
    keys->setCloseOnEscape(true);
    press(Qt::Key_Escape);
    // Esc hides the window, and the cleared button is not clicked.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(KeysOnFormTest, FunctionKeysRunTheirHandlerOrButtonWithNoModifierHeld)
{
    struct Call {
        QObject* sender;
        int key;
    };
    std::vector<Call> calls;
    // The handler gets the window as sender and the key code by reference, here Qt::Key_F5.
    keys->setOnF(5, [&](QObject* sender, int& key, Qt::KeyboardModifiers) {
        calls.push_back({sender, key});
    });
    QSignalSpy clicks(button, &QPushButton::clicked);
    keys->setFButton(6, button);
    focus(first);

    press(Qt::Key_F5);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sender, &window);
    EXPECT_EQ(calls[0].key, Qt::Key_F5);
    press(Qt::Key_F6);
    EXPECT_EQ(clicks.count(), 1);

    // Any modifier held on a function key stops both the handler and the button.
    press(Qt::Key_F5, Qt::ControlModifier);
    press(Qt::Key_F6, Qt::ShiftModifier);
    press(Qt::Key_F6, Qt::AltModifier);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(clicks.count(), 1);

    // Each function key holds either a button or a handler, and setting one clears the other. F5
    // now clicks the button and no longer calls the handler.
    keys->setFButton(5, button);
    EXPECT_FALSE(keys->OnF(5)) << "a button replaces the handler";
    keys->setOnF(6, [](QObject*, int&, Qt::KeyboardModifiers) {});
    EXPECT_EQ(keys->FButton(6), nullptr) << "a handler replaces the button";
    press(Qt::Key_F5);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(KeysOnFormTest, AFunctionKeyControlThatIsNoPushButtonDoesNothing)
{
    QCheckBox box("Caja");
    // The slot takes any control, but pressing F2 leaves a check box untouched.
    keys->setFButton(2, &box);
    focus(first);
    press(Qt::Key_F2);
    EXPECT_FALSE(box.isChecked());
    // Only slots 1 to 10 exist, so slot 11 throws std::out_of_range.
    EXPECT_THROW(keys->setFButton(11, button), std::out_of_range);
}

TEST_F(KeysOnFormTest, KeysOfAnotherWindowAreLeftAlone)
{
    QWidget other;
    // A second line edit gives Enter and Alt+Right somewhere to move in the other window if they
    // were acted on.
    auto* edit = new QLineEdit(&other);
    new QLineEdit(&other);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    // A release alone is sent for Alt+Right.
    QTest::keyRelease(edit, Qt::Key_Right, Qt::AltModifier);
    // The focus stays on edit, so neither key was handled in a window the helper was not created
    // for.
    EXPECT_EQ(other.focusWidget(), edit);
}

} // namespace

#include "keys_on_form_test.moc"
