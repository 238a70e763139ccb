#pragma once
// The font the grid's search and calculations dialogs are drawn in.
#include <QFont>

// Tahoma, 8 points.
QFont gridDialogFont();
