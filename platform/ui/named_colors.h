#pragma once
// Colours the program names rather than spells out, so that every place paints the same shade.
#include <QColor>

// The desktop's "sky blue": the grid's sort arrows and the mark of a saved preference.
inline const QColor kSkyBlue{166, 202, 240};
