#pragma once
// One entry of the column setup list: how one field's column looks, as the dialog edits it.
// Colours are colour values (RGB or system colour numbers); alignments are also the entry's
// position in the dialog's alignment lists.
#include "data/field_types.h"
#include "platform/ui/color_values.h"

#include <QFont>
#include <QString>

struct TGridSetupItem {
    QString FieldName;
    FieldAlignment TitleAlignment = FieldAlignment::Left;
    QString TitleCaption;
    ColorValue TitleColor = 0;
    QFont TitleFont;
    FieldAlignment DataAlignment = FieldAlignment::Left;
    ColorValue DataColor = 0;
    QFont DataFont;
    int Width = 0; // characters; 0 or less: not set
};
