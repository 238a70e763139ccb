/*
 * Widget-free rules of the column setup dialog: pixel and character width conversions, the text of
 * list lines and font descriptions, drop and mark decisions, and the mapping between a grid column
 * with optional settings and a setup item with every setting filled in. setupItemOfColumn fills
 * the gaps from the defaults, and rebuiltColumn unsets again each setting that equals them.
 */
#include "grid/grid_setup_decisions.h"

#include "grid/field_alignment.h"
#include "platform/ui/system_colors.h"

#include <cmath>

namespace {
// Cell text keeps 2 pixels of margin on either side.
constexpr int kCellMargins = 4;
// A pixel-sized font is converted to points as if shown at 96 pixels per inch.
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

// A setting left unset when it equals what the column shows by default.
template <class T> std::optional<T> unlessDefault(const T& value, const T& defaultValue)
{
    if (value == defaultValue)
        return std::nullopt;
    return value;
}

std::optional<QColor> columnColor(ColorValue value, ColorValue defaultValue,
                                  const QPalette& palette)
{
    if (value == defaultValue)
        return std::nullopt;
    return colorOfValue(value, palette);
}

ColorValue entryColor(const std::optional<QColor>& color, ColorValue defaultValue)
{
    return color ? colorValue(*color) : defaultValue;
}
} // namespace

int widthInCharacters(int pixels, int digitWidth)
{
    if (digitWidth <= 0)
        return 0;
    // Example: 84 pixels with an 8-pixel "0" give (84 - 4) / 8 = 10 characters, and
    // widthInPixels(10, 8) gives 84 back. Integer division rounds down, so 90 pixels also give 10.
    return (pixels - kCellMargins) / digitWidth;
}

int widthInPixels(int characters, int digitWidth)
{
    return digitWidth * characters + kCellMargins;
}

int widthFromText(const QString& text)
{
    bool whole = false;
    const int width = text.trimmed().toInt(&whole);
    // Surrounding spaces are ignored, so " 12 " gives 12. "12a" gives 0, which rebuiltColumn
    // treats as no width.
    return whole ? width : 0;
}

QString fontDescription(const QFont& font)
{
    // pointSize is not positive for a pixel-sized font. In that case, for example, 16 pixels give
    // round(16 * 72 / 96) = 12 points.
    const int points =
        font.pointSize() > 0
            ? font.pointSize()
            : static_cast<int>(std::lround(font.pixelSize() * kPointsPerInch / double(kScreenDpi)));
    return font.family() + QStringLiteral(", ") + QString::number(points);
}

QString setupListLine(const QString& fieldName, const QString& titleCaption)
{
    return fieldName + QStringLiteral("  :  ") + titleCaption;
}

std::optional<ListMove> listMoveForDrop(int dragged, int dropRow, int count)
{
    // Nothing moves for a drop on no entry (-1), for a dragged row outside the list, or for a drop
    // onto the dragged entry itself.
    if (dragged < 0 || dragged >= count || dropRow < 0 || dropRow >= count || dropRow == dragged)
        return std::nullopt;
    return ListMove{dragged, dropRow};
}

Qt::CheckState markAfter(MarkCommand command, Qt::CheckState mark)
{
    switch (command) {
    case MarkCommand::SelectAll:
        return Qt::Checked;
    case MarkCommand::DeselectAll:
        return Qt::Unchecked;
    case MarkCommand::Invert:
        break;
    }
    // Invert, and any command value outside the three, flips the mark. A partially checked mark
    // becomes checked.
    return mark == Qt::Checked ? Qt::Unchecked : Qt::Checked;
}

ColorValue defaultTitleColor()
{
    return systemColorValue(kSystemButtonFace);
}

ColorValue defaultDataColor()
{
    return systemColorValue(kSystemWindow);
}

TGridSetupItem setupItemOfColumn(const GridColumn& column, const ColumnDefaults& defaults,
                                 int pixelWidth, int digitWidth)
{
    TGridSetupItem item;
    item.FieldName = column.fieldName;
    item.TitleAlignment =
        column.titleAlignment ? fieldAlignment(*column.titleAlignment) : kDefaultTitleAlignment;
    item.TitleCaption = column.titleCaption.value_or(defaults.titleCaption);
    item.TitleColor = entryColor(column.titleColor, defaultTitleColor());
    item.TitleFont = column.titleFont.value_or(defaults.titleFont);
    item.DataAlignment =
        column.alignment ? fieldAlignment(*column.alignment) : defaults.dataAlignment;
    item.DataColor = entryColor(column.color, defaultDataColor());
    item.DataFont = column.font.value_or(defaults.dataFont);
    item.Width = pixelWidth > 0 ? widthInCharacters(pixelWidth, digitWidth) : 0;
    return item;
}

TGridSetupItem setupItemOfField(const QString& fieldName, int displayWidth,
                                const ColumnDefaults& defaults)
{
    TGridSetupItem item;
    item.FieldName = fieldName;
    item.TitleAlignment = defaults.dataAlignment;
    item.TitleCaption = defaults.titleCaption;
    item.TitleColor = defaultTitleColor();
    item.TitleFont = defaults.titleFont;
    item.DataAlignment = defaults.dataAlignment;
    item.DataColor = defaultDataColor();
    item.DataFont = defaults.dataFont;
    item.Width = displayWidth;
    return item;
}

GridColumn rebuiltColumn(const TGridSetupItem& item, const ColumnDefaults& defaults, int digitWidth,
                         const QPalette& palette)
{
    GridColumn column;
    column.fieldName = item.FieldName;
    // The comparison is against the fixed left default, so choosing left again leaves the title
    // alignment unset.
    if (item.TitleAlignment != kDefaultTitleAlignment)
        column.titleAlignment = qtAlignment(item.TitleAlignment);
    column.titleCaption = unlessDefault(item.TitleCaption, defaults.titleCaption);
    // Colours are compared as ColorValue against the system-colour defaults, so picking the
    // default again keeps the column following the system colour.
    column.titleColor = columnColor(item.TitleColor, defaultTitleColor(), palette);
    column.titleFont = unlessDefault(item.TitleFont, defaults.titleFont);
    if (item.DataAlignment != defaults.dataAlignment)
        column.alignment = qtAlignment(item.DataAlignment);
    column.color = columnColor(item.DataColor, defaultDataColor(), palette);
    column.font = unlessDefault(item.DataFont, defaults.dataFont);
    // Width 0 leaves the column's width unset.
    if (item.Width > 0)
        column.width = widthInPixels(item.Width, digitWidth);
    return column;
}
