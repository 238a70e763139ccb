#pragma once
// The decisions behind the keyboard helper, free of widgets: which controls keep Enter for
// themselves, when a key arrives as the Enter character, where Enter takes a grid's current cell
// and what a released key asks for.
#include <QString>
#include <Qt>

// Controls that keep Enter for themselves: multi-line text boxes, list boxes, data trees and data
// grids. Only the exact class counts (a subclass under another name is a plain field); the name is
// compared without regard to letter case.
bool keepsEnterForItself(const QString& className);
// The data grids among them, whose columns and records Enter can walk.
bool isDataGridClass(const QString& className);

// Whether the key reaches the window as the Enter character: Return or the keypad's Enter, alone
// or with Shift. With Ctrl or Alt held the platform delivers no Enter character.
bool isEnterCharacter(int key, Qt::KeyboardModifiers modifiers);

struct GridCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The cell Enter moves a grid to: the next column, or past the last one the first column of the
// next record; backwards, the previous column, or before the first one the last column of the
// previous record. On the first or last record the row stays where it is.
GridCell nextGridCell(GridCell current, int rowCount, int columnCount, bool backwards);

enum class ReleasedKeyAction { None, Escape, FunctionKey, PriorControl, NextControl };

struct ReleasedKey {
    ReleasedKeyAction action = ReleasedKeyAction::None;
    int functionNumber = 0; // 1 to 10 for FunctionKey
    friend bool operator==(const ReleasedKey&, const ReleasedKey&) = default;
};

// What a released key asks of the helper. Esc counts whatever is held; F1 to F10 only with none of
// Shift, Alt and Ctrl; Left and Right only with Alt alone among the three.
ReleasedKey releasedKeyAction(int key, Qt::KeyboardModifiers modifiers);
