#pragma once
// Which of the grid's keyboard commands a released key asks for. A command runs only with exactly
// its modifiers held (the keypad's own flag aside), so Ctrl+Alt+Shift+C runs nothing.
#include <Qt>
#include <optional>

enum class GridKeyCommand { CopyGrid, CopyDataSet, ColumnSetup, OpenMenu, Search };

std::optional<GridKeyCommand> gridKeyCommand(int key, Qt::KeyboardModifiers modifiers);

// Ctrl+Del: the grid's own deletion of the current or the selected records.
bool isDeleteRecordsKey(int key, Qt::KeyboardModifiers modifiers);
