/*
 * Converts between the grid's field alignment and Qt's horizontal alignment flags.
 */
#include "grid/field_alignment.h"

Qt::Alignment qtAlignment(FieldAlignment alignment)
{
    switch (alignment) {
    case FieldAlignment::Right:
        return Qt::AlignRight;
    case FieldAlignment::Center:
        return Qt::AlignHCenter;
    case FieldAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

FieldAlignment fieldAlignment(Qt::Alignment alignment)
{
    // Right is tested first, so flags holding both right and centre read as right.
    if (alignment.testFlag(Qt::AlignRight))
        return FieldAlignment::Right;
    if (alignment.testFlag(Qt::AlignHCenter))
        return FieldAlignment::Center;
    return FieldAlignment::Left;
}
