#pragma once
// Fonts and colours of the window, set through palettes so that they can be read back.
#include <QColor>
#include <QFont>

class QWidget;

namespace colors {
inline const QColor kGreen{0, 128, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kMaroon{128, 0, 0};
inline const QColor kDarkBlue{0, 64, 128};
inline const QColor kCensusCaption{0, 102, 153};
inline const QColor kLink{17, 102, 170};
inline const QColor kBlue{0, 0, 255};
inline const QColor kCream{255, 251, 240};
inline const QColor kLightCyan{204, 255, 255};
inline const QColor kLightGrey{236, 235, 232};
} // namespace colors

QFont tahoma(int pixelSize, bool bold = false);
QFont courierNew(int pixelSize);
void setTextColor(QWidget* widget, const QColor& color);
void setBaseColor(QWidget* widget, const QColor& color);
