/*
 * Pure key decisions used by the keyboard helper. The Enter-keeper table is searched by class name
 * without regard to case, and it answers both keepsEnterForItself and isDataGridClass. The other
 * functions detect the Enter character, step a grid's current cell, and map a released key and its
 * modifiers to an action.
 */
#include "formhelpers/key_navigation.h"

#include <algorithm>
#include <array>

namespace {

enum class EnterKeeper { TextBox, ListBox, DataTree, DataGrid };

struct EnterKeeperClass {
    const char* className;
    EnterKeeper kind;
};

// The Qt classes that play the parts of the controls that keep Enter.
constexpr std::array kEnterKeepers{
    EnterKeeperClass{"QPlainTextEdit", EnterKeeper::TextBox},
    EnterKeeperClass{"QTextEdit", EnterKeeper::TextBox},
    EnterKeeperClass{"QListWidget", EnterKeeper::ListBox},
    EnterKeeperClass{"QListView", EnterKeeper::ListBox},
    EnterKeeperClass{"QTreeView", EnterKeeper::DataTree},
    EnterKeeperClass{"TClientDataSetGrid", EnterKeeper::DataGrid},
    // The platform's own grid.
    EnterKeeperClass{"QTableView", EnterKeeper::DataGrid},
};

const EnterKeeperClass* findEnterKeeper(const QString& className)
{
    // This is a linear search, and the first matching entry decides the kind.
    const auto found = std::find_if(kEnterKeepers.begin(), kEnterKeepers.end(), [&](auto& keeper) {
        return className.compare(QLatin1String(keeper.className), Qt::CaseInsensitive) == 0;
    });
    // The pointer refers into the static table, so it stays valid for the life of the program.
    return found == kEnterKeepers.end() ? nullptr : &*found;
}

constexpr Qt::KeyboardModifiers kShiftAltCtrl =
    Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;

} // namespace

bool keepsEnterForItself(const QString& className)
{
    return findEnterKeeper(className) != nullptr;
}

bool isDataGridClass(const QString& className)
{
    const EnterKeeperClass* keeper = findEnterKeeper(className);
    return keeper && keeper->kind == EnterKeeper::DataGrid;
}

bool isEnterCharacter(int key, Qt::KeyboardModifiers modifiers)
{
    // Shift alone is allowed; Ctrl or Alt, with or without Shift, rule the key out.
    return (key == Qt::Key_Return || key == Qt::Key_Enter) &&
           !(modifiers & (Qt::AltModifier | Qt::ControlModifier));
}

GridCell nextGridCell(GridCell current, int rowCount, int columnCount, bool backwards)
{
    if (backwards) {
        if (current.column > 0)
            return {current.row, current.column - 1};
        // Example with 5 columns: backwards from (3,0) goes to (2,4); from (0,0) it goes to (0,4),
        // because the row is clamped at the first record.
        return {std::max(current.row - 1, 0), columnCount - 1};
    }
    if (current.column < columnCount - 1)
        return {current.row, current.column + 1};
    // Example with 10 rows and 5 columns: from (9,4) the row stays at 9 and the column returns to
    // 0.
    return {std::min(current.row + 1, rowCount - 1), 0};
}

ReleasedKey releasedKeyAction(int key, Qt::KeyboardModifiers modifiers)
{
    // Only Shift, Alt and Ctrl are kept, so Meta or the keypad flag never stop a match.
    const Qt::KeyboardModifiers held = modifiers & kShiftAltCtrl;
    if (key == Qt::Key_Escape)
        return {ReleasedKeyAction::Escape};
    // Qt's F1 to F10 codes are consecutive, so F3 gives 3.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F10 && held == Qt::NoModifier)
        return {ReleasedKeyAction::FunctionKey, key - Qt::Key_F1 + 1};
    if (held == Qt::AltModifier && key == Qt::Key_Left)
        return {ReleasedKeyAction::PriorControl};
    if (held == Qt::AltModifier && key == Qt::Key_Right)
        return {ReleasedKeyAction::NextControl};
    // Any other key gives action None with functionNumber 0.
    return {};
}
