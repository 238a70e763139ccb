#pragma once
// The column setup dialog's decisions: widths in characters of the dialog's font, what an entry
// of the list reads and how it is edited, moved and marked, and the column an entry becomes.
#include "grid/grid_columns.h"
#include "grid/grid_setup_item.h"

#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>

// A column `pixels` wide in characters of a font whose "0" is `digitWidth` wide (a cell's text
// has 2 pixels of margin each side), rounded down; 0 for a font without width.
int widthInCharacters(int pixels, int digitWidth);
// The pixel width that holds `characters` digits and the margins.
int widthInPixels(int characters, int digitWidth);
// The width typed into the dialog: a whole number, or 0 when the text is not one.
int widthFromText(const QString& text);

// "Name, Size": the font's family and its size in points.
QString fontDescription(const QFont& font);
// A line of the field list: the field name and the title caption.
QString setupListLine(const QString& fieldName, const QString& titleCaption);

// Dropping the dragged entry onto the entry at `dropRow` (-1: on no entry) of a list of `count`
// entries moves it there; nullopt when the drop moves nothing.
struct ListMove {
    int from;
    int to;
};
std::optional<ListMove> listMoveForDrop(int dragged, int dropRow, int count);

// The list's context menu, by the item's tag: check all, uncheck all, invert.
enum class MarkCommand { SelectAll = 0, DeselectAll = 1, Invert = 2 };
Qt::CheckState markAfter(MarkCommand command, Qt::CheckState mark);

// What a column of a field shows while a setting is unset: the grid's fixed colour and title
// font above, its colour and font below, and the field's label and alignment.
struct ColumnDefaults {
    QString titleCaption;
    FieldAlignment dataAlignment = FieldAlignment::Left;
    QFont titleFont;
    QFont dataFont;
};
inline constexpr FieldAlignment kDefaultTitleAlignment = FieldAlignment::Left;
ColorValue defaultTitleColor();
ColorValue defaultDataColor();

// The entry of a grid column `pixelWidth` wide (0 or less: no width).
TGridSetupItem setupItemOfColumn(const GridColumn& column, const ColumnDefaults& defaults,
                                 int pixelWidth, int digitWidth);
// The entry of a field without a column: the defaults, the field's alignment for the title too,
// and its display width.
TGridSetupItem setupItemOfField(const QString& fieldName, int displayWidth,
                                const ColumnDefaults& defaults);
// The column an entry becomes. A setting equal to the default is left unset, so that the column
// keeps following the grid and its field; a system colour is resolved in `palette`.
GridColumn rebuiltColumn(const TGridSetupItem& item, const ColumnDefaults& defaults, int digitWidth,
                         const QPalette& palette);
