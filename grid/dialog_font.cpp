/*
 * Builds a fresh font on each call, so a caller may change its copy freely.
 */
#include "grid/dialog_font.h"

QFont gridDialogFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}
