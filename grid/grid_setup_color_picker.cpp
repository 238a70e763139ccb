/*
 * A combo box whose first kCustomColorPosition positions stand for the same-numbered entries of
 * the shared colour table, and whose last position stands for the picker's own custom entry.
 * tableEntry does this mapping for the delegate, for selectedValue and for paintEvent. Items carry
 * no text, because each one is painted as a framed swatch. The custom colour is stored in the
 * shared table itself, so setCustomColor changes that entry for every reader of the table.
 */
#include "grid/grid_setup_color_picker.h"

#include "platform/ui/system_colors.h"

#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {
constexpr int kEntryHeight = 16;

// The item's background, a frame 2 pixels inside it in the window-text colour, and the colour
// filling the frame.
void ColorsCBTitleDrawItem(QPainter& painter, const QRect& rect, const QColor& color, bool selected,
                           const QPalette& palette)
{
    painter.fillRect(rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    const QRect frame = rect.adjusted(2, 2, -2, -2);
    painter.setPen(systemColor(kSystemWindowText, palette));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.fillRect(frame.adjusted(1, 1, -1, -1), color);
}

class ColorEntryDelegate : public QStyledItemDelegate {
public:
    explicit ColorEntryDelegate(GridSetupColorPicker* picker)
        : QStyledItemDelegate(picker), picker_(picker)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The row is mapped through the picker, so the last row shows the custom entry rather than
        // table entry kCustomColorPosition.
        const ColorValue value = sharedColorTable()[picker_->tableEntry(index.row())];
        painter->save();
        ColorsCBTitleDrawItem(*painter, option.rect, colorOfValue(value, option.palette),
                              option.state.testFlag(QStyle::State_Selected), option.palette);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kEntryHeight};
    }

private:
    GridSetupColorPicker* picker_;
};
} // namespace

GridSetupColorPicker::GridSetupColorPicker(int customEntry, QWidget* parent)
    : QComboBox(parent), customEntry_(customEntry)
{
    setItemDelegate(new ColorEntryDelegate(this));
    // This adds kCustomColorPosition + 1 items: the fixed colours, then the custom one. Their
    // texts stay empty because only swatches are drawn.
    for (int position = 0; position <= kCustomColorPosition; ++position)
        addItem(QString());
}

int GridSetupColorPicker::tableEntry(int position) const
{
    return position == kCustomColorPosition ? customEntry_ : position;
}

ColorValue GridSetupColorPicker::selectedValue() const
{
    return sharedColorTable()[tableEntry(currentIndex())];
}

void GridSetupColorPicker::selectValue(ColorValue value)
{
    const int fixed = firstFixedColorEntry(sharedColorTable(), value);
    // When no fixed colour matches, for example a colour the user picked, the custom position
    // shows whatever the custom entry holds. Callers therefore store the value with setCustomColor
    // first.
    setCurrentIndex(fixed >= 0 ? fixed : kCustomColorPosition);
}

ColorValue GridSetupColorPicker::customColor() const
{
    return sharedColorTable()[customEntry_];
}

void GridSetupColorPicker::setCustomColor(ColorValue value)
{
    sharedColorTable()[customEntry_] = value;
    update();
}

void GridSetupColorPicker::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the frame and the arrow. The swatch then covers the edit field, on the
    // highlight background while the box has focus.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    ColorsCBTitleDrawItem(painter, field, colorOfValue(selectedValue(), palette()), hasFocus(),
                          palette());
}
