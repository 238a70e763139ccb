#pragma once
// Moving the focus between a window's fields as Tab and Shift+Tab do.
class QWidget;

// Puts the focus on the window's next (or previous) field in its tab order, wrapping round at the
// ends; false when the window has no field to go to.
bool moveToNextField(QWidget* window, bool backwards);
