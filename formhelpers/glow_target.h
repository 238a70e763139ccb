#pragma once
// Which widgets the glow deals with and where on the screen it goes round them.
#include <QRect>

class QWidget;

// A window of the program in its own right (a main window or a dialog), not a menu, a drop-down
// list, a tooltip or the glow itself.
bool isForm(const QWidget* widget);

// A control the program placed on one of its forms: not a form itself, and not a part of a menu or
// a drop-down list.
bool isProgramControl(const QWidget* widget);

// The part of `control` that can be seen, in screen coordinates: its rectangle (the whole combo box
// for a combo box's edit part) clipped by the rectangle of every widget above it up to its window.
QRect visibleScreenRect(const QWidget* control);
