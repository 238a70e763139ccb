// The keyboard helper's decisions: which classes keep Enter, what counts as the Enter character,
// where Enter takes a grid's current cell and what a released key asks for.
#include "formhelpers/key_navigation.h"

#include <gtest/gtest.h>

namespace {

TEST(EnterKeepers, OnlyTheExactClassesKeepEnterWhateverTheirCase)
{
    struct Case {
        const char* className;
        bool keepsEnter;
        bool dataGrid;
    };
    // Class names match exactly, with case ignored, so subclasses under their own names are plain
    // fields. Both data grid classes also keep Enter, and the empty name is neither.
    const Case cases[] = {
        {"QPlainTextEdit", true, false},
        {"qtextedit", true, false},
        {"QListWidget", true, false},
        {"QListView", true, false},
        {"QTreeView", true, false},
        {"QTableView", true, true},
        {"TClientDataSetGrid", true, true},
        {"TCLIENTDATASETGRID", true, true},
        // Subclasses under names of their own are plain fields.
        {"QTextBrowser", false, false},
        {"QTableWidget", false, false},
        {"QTreeWidget", false, false},
        {"QLineEdit", false, false},
        {"QComboBox", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keepsEnterForItself(c.className), c.keepsEnter) << c.className;
        EXPECT_EQ(isDataGridClass(c.className), c.dataGrid) << c.className;
    }
}

TEST(EnterCharacter, IsReturnOrKeypadEnterAloneOrWithShift)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool enter;
    };
    // Return or keypad Enter counts alone or with Shift. Control or Alt rules it out, even
    // together with Shift.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_Return, Qt::ShiftModifier, true},
        {Qt::Key_Return, Qt::ControlModifier, false},
        {Qt::Key_Return, Qt::AltModifier, false},
        {Qt::Key_Enter, Qt::ShiftModifier | Qt::ControlModifier, false},
        {Qt::Key_Tab, Qt::NoModifier, false},
        {Qt::Key_Space, Qt::NoModifier, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isEnterCharacter(c.key, c.modifiers), c.enter)
            << c.key << " " << c.modifiers.toInt();
}

TEST(GridWalk, MovesAlongTheColumnsThenOntoTheNextOrPreviousRecord)
{
    struct Case {
        const char* name;
        GridCell from;
        bool backwards;
        GridCell to;
    };
    // A grid of 3 records and 4 columns.
    const Case cases[] = {
        {"next column", {1, 0}, false, {1, 1}},
        {"last column to the next record", {1, 3}, false, {2, 0}},
        {"last column of the last record", {2, 3}, false, {2, 0}},
        {"previous column", {1, 2}, true, {1, 1}},
        {"first column to the previous record", {1, 0}, true, {0, 3}},
        {"first column of the first record", {0, 0}, true, {0, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextGridCell(c.from, 3, 4, c.backwards), c.to) << c.name;
}

TEST(GridWalk, AOneColumnGridMovesFromRecordToRecord)
{
    // With a single column, every move changes the record.
    EXPECT_EQ(nextGridCell({0, 0}, 2, 1, false), (GridCell{1, 0}));
    EXPECT_EQ(nextGridCell({1, 0}, 2, 1, true), (GridCell{0, 0}));
}

TEST(ReleasedKeys, NeedTheirExactModifiers)
{
    using A = ReleasedKeyAction;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        ReleasedKey expected;
    };
    // An empty ReleasedKey means no action. Escape ignores Shift. F1 to F10 carry their number,
    // and F11 or any modifier on a function key gives nothing. The arrows need Alt alone, with the
    // keypad flag allowed, and only Left and Right count.
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, {A::Escape}},
        {Qt::Key_Escape, Qt::ShiftModifier, {A::Escape}},
        {Qt::Key_F1, Qt::NoModifier, {A::FunctionKey, 1}},
        {Qt::Key_F10, Qt::NoModifier, {A::FunctionKey, 10}},
        {Qt::Key_F11, Qt::NoModifier, {}},
        {Qt::Key_F5, Qt::ControlModifier, {}},
        {Qt::Key_F5, Qt::ShiftModifier, {}},
        {Qt::Key_F5, Qt::AltModifier, {}},
        {Qt::Key_Left, Qt::AltModifier, {A::PriorControl}},
        {Qt::Key_Right, Qt::AltModifier | Qt::KeypadModifier, {A::NextControl}},
        {Qt::Key_Left, Qt::AltModifier | Qt::ControlModifier, {}},
        {Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier, {}},
        {Qt::Key_Left, Qt::NoModifier, {}},
        {Qt::Key_Up, Qt::AltModifier, {}},
    };
    for (const Case& c : cases) {
        const ReleasedKey got = releasedKeyAction(c.key, c.modifiers);
        EXPECT_EQ(got, c.expected) << c.key << " " << c.modifiers.toInt();
    }
}

} // namespace
