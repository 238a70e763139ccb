/*
 * Maps a key and its modifiers to one of the grid's commands by scanning a fixed binding table.
 * Modifiers are reduced to Ctrl, Alt, Shift and Meta and then compared exactly, so an extra held
 * modifier matches nothing.
 */
#include "grid/grid_key_commands.h"

#include <array>

namespace {
struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    GridKeyCommand command;
};

const std::array kBindings = {
    KeyBinding{Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, GridKeyCommand::CopyGrid},
    KeyBinding{Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, GridKeyCommand::CopyDataSet},
    KeyBinding{Qt::Key_F, Qt::ControlModifier | Qt::AltModifier, GridKeyCommand::ColumnSetup},
    KeyBinding{Qt::Key_M, Qt::ControlModifier | Qt::AltModifier, GridKeyCommand::OpenMenu},
    KeyBinding{Qt::Key_B, Qt::ControlModifier, GridKeyCommand::Search},
};

Qt::KeyboardModifiers heldModifiers(Qt::KeyboardModifiers modifiers)
{
    // Removes flags such as the keypad's, so a keypad key matches the same way as the main
    // keyboard's.
    return modifiers &
           (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
}
} // namespace

std::optional<GridKeyCommand> gridKeyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    for (const KeyBinding& binding : kBindings) {
        // Each key and modifier pair appears once in the table, so at most one binding can match.
        if (binding.key == key && binding.modifiers == heldModifiers(modifiers))
            return binding.command;
    }
    return std::nullopt;
}

bool isDeleteRecordsKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl must be the only modifier held; Ctrl+Shift+Del, for example, deletes nothing.
    return key == Qt::Key_Delete && heldModifiers(modifiers) == Qt::ControlModifier;
}
