#pragma once
// Where the grid draws its marks: the sort arrow and key number in a sorted title, and the
// triangle in the corner cell. Rectangles are read as left, top, right = left + width and
// bottom = top + height.
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <optional>

// The width a sorted title needs so that its caption and the arrow both have room.
int sortedTitleWidth(int captionWidth);
// The width a sorted title must be widened to, or nullopt when it already has room.
std::optional<int> widenedTitleWidth(int titleWidth, int captionWidth);

// A sort arrow: an outline triangle drawn from `start` to `apex` in the shade colour, then on to
// `end` and back to `start` in the highlight colour; the key number is written at `numberAt`.
struct SortArrowShape {
    QPoint start;
    QPoint apex;
    QPoint end;
    QPoint numberAt;
};
// Ascending keys point up, descending keys down, at the right edge of the title cell.
SortArrowShape sortArrowShape(const QRect& cell, bool descending);

// The corner cell's mark: a triangle seven pixels wide pointing down, centred in the cell.
QPolygon cornerMarkTriangle(const QRect& cell);
