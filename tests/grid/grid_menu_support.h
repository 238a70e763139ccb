#pragma once
// Finding the grid's menu items by their captions, as a user reads them.
#include "grid/CDSGrid.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

// The item reached through the captions of its submenus; nullptr when there is none.
inline QAction* menuItem(const TClientDataSetGrid& grid, const QStringList& path)
{
    QMenu* menu = grid.DBPopUpMenu();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        if (!menu)
            return nullptr;
        found = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == caption) {
                found = action;
                break;
            }
        }
        if (!found)
            return nullptr;
        menu = found->menu();
    }
    return found;
}
