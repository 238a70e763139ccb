#pragma once
// Where the grid's dialogs open.
class QWidget;

// Moves the window to the middle of the screen that `over` is on.
void centreOnScreen(QWidget& window, const QWidget& over);
