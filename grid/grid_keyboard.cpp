// The grid's keyboard commands, run when their key is released.
#include "grid/CDSGrid.h"

#include "grid/grid_key_commands.h"
#include "platform/ui/handler_guard.h"

#include <QKeyEvent>

void TClientDataSetGrid::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its release; the command runs for the real one.
    if (!event->isAutoRepeat())
        runGuarded([&] { runKeyCommand(event->key(), event->modifiers()); });
    QTableView::keyReleaseEvent(event);
}

void TClientDataSetGrid::runKeyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    const auto command = gridKeyCommand(key, modifiers);
    if (!command)
        return;
    switch (*command) {
    case GridKeyCommand::CopyGrid:
        CopyGridToClipBoard();
        break;
    case GridKeyCommand::CopyDataSet:
        CopyDataSetToClipBoard();
        break;
    case GridKeyCommand::ColumnSetup:
        Preferencias();
        break;
    case GridKeyCommand::OpenMenu:
        cornerClick();
        break;
    case GridKeyCommand::Search:
        BuscarEnCampoSel();
        break;
    }
}
