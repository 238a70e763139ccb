#pragma once
// The 25 Windows system colours (scroll bar 0 to tooltip background 24), each resolved through
// one role of a Qt palette, so that a colour chosen by its system number paints the same as the
// widgets around it.
#include <QColor>
#include <QPalette>

inline constexpr int kSystemColorCount = 25;

// The system colours the program names.
enum SystemColor : int {
    kSystemWindow = 5,
    kSystemWindowText = 8,
    kSystemButtonFace = 15,
};

// Where a system colour is read from in a palette.
struct SystemColorRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette role of system colour `index` (0 to 24).
SystemColorRole systemColorRole(int index);
// System colour `index` as the palette shows it; invalid when the index is out of range.
QColor systemColor(int index, const QPalette& palette);
