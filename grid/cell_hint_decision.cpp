/*
 * Decides when a grid title or data cell shows a hint.
 */
#include "grid/cell_hint_decision.h"

QRect hintAreaOfCell(const QRect& cell)
{
    return cell.adjusted(-1, -1, 1, 1);
}

bool titleHintShown(int captionWidth, int columnWidth)
{
    return captionWidth >= columnWidth;
}

bool dataHintShown(int columnWidth, int hintAreaWidth, int textWidth, bool leftAligned)
{
    // Column 50, area 52, text 40: no hint, whatever the alignment.
    if (columnWidth <= hintAreaWidth && textWidth < columnWidth)
        return false;
    return textWidth >= hintAreaWidth || !leftAligned;
}
