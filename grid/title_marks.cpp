/*
 * Computes where the grid's title marks go from plain integer geometry, with no drawing.
 */
#include "grid/title_marks.h"

namespace {
constexpr int kArrowRoom = 16;
constexpr int kCornerMarkWidth = 7;
} // namespace

int sortedTitleWidth(int captionWidth)
{
    return captionWidth + kArrowRoom;
}

std::optional<int> widenedTitleWidth(int titleWidth, int captionWidth)
{
    // A caption 50 pixels wide needs 66, so a 60-pixel title widens to 66 and a 70-pixel one stays
    // as it is.
    if (titleWidth < sortedTitleWidth(captionWidth))
        return sortedTitleWidth(captionWidth);
    return std::nullopt;
}

SortArrowShape sortArrowShape(const QRect& cell, bool descending)
{
    const int right = cell.left() + cell.width();
    const int top = cell.top();
    const int bottom = cell.top() + cell.height();
    const int baseY = descending ? top + 4 : bottom - 4;
    const int apexY = descending ? bottom - 4 : top + 4;
    // For cell (0, 0, 100, 20) ascending: start (84, 16), apex (90, 4), end (96, 16), number at
    // (88, 6).
    return {{right - 16, baseY},
            {right - 10, apexY},
            {right - 4, baseY},
            {right - 12, descending ? top + 4 : top + 6}};
}

QPolygon cornerMarkTriangle(const QRect& cell)
{
    // Integer division truncates towards zero, as the mark's placement asks even for cells
    // narrower than the mark.
    const int h = (cell.width() - kCornerMarkWidth) / 2;
    // A 20 x 20 cell gives h = v = 6 and points (6, 6), (13, 6), (9, 14); a cell 4 wide gives h =
    // -1.
    const int v = (cell.height() - kCornerMarkWidth) / 2;
    const int left = cell.left();
    const int top = cell.top();
    const int bottom = cell.top() + cell.height();
    return QPolygon({QPoint(left + h, top + v), QPoint(left + h + kCornerMarkWidth, top + v),
                     QPoint(left + h + 3, bottom - v)});
}
