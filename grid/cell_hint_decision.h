#pragma once
// When the grid shows a cell's hint: only for text that does not fit where it is drawn.
#include <QPoint>
#include <QRect>
#include <QString>

// What a hint shows, where it appears and the screen area within which it stays up.
struct CellHintInfo {
    QString text;
    QPoint position;
    QRect area;
};

// The area of a cell's hint: the cell grown by one pixel on every side, so the hint covers it.
QRect hintAreaOfCell(const QRect& cell);

// A title's caption is hinted when it is at least as wide as its column.
bool titleHintShown(int captionWidth, int columnWidth);

// A data cell's text is hinted when it is clipped: wider than the hint area, or any text of a
// column that is not left-aligned, unless the column fits the area and the text fits the column.
bool dataHintShown(int columnWidth, int hintAreaWidth, int textWidth, bool leftAligned);
