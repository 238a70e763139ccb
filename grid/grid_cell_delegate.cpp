/*
 * Paints grid cells and marks link editors: a cell whose model gives a yes/no value is drawn as a
 * centred check box over its own background, and any other cell gets the standard painting.
 * Editors created for EMAIL or WEB columns carry a property, and the event filter, which sees
 * their key presses, swallows the link key on marked editors and emits a signal instead.
 */
#include "grid/grid_cell_delegate.h"

#include "data/record_field.h"
#include "grid/field_behaviours.h"
#include "grid/grid_model.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {
// Marks the editors of link fields, which the view has this delegate watch.
constexpr char kLinkEditorProperty[] = "linkFieldEditor";

bool isLinkColumn(const QModelIndex& index)
{
    // A model other than GridModel gives no field, so its columns are never link columns.
    const auto* model = qobject_cast<const GridModel*>(index.model());
    const RecordField* field = model ? model->columnField(index.column()) : nullptr;
    return field && isLinkFieldName(field->fieldName());
}
} // namespace

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const QVariant yesNo = index.data(GridModel::YesNoRole);
    // An invalid role value marks a cell that is not yes/no.
    if (yesNo.isValid())
        paintCheckBox(painter, option, index, yesNo.toBool());
    else
        QStyledItemDelegate::paint(painter, option, index);
}

void GridCellDelegate::paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index, bool ticked) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The text is cleared so the value does not show under the box.
    cell.text.clear();
    // The cell's own background (selection included) first, then the box over the whole cell.
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionButton box;
    // The cell's rect is set first so the style sizes the indicator for this cell.
    box.rect = option.rect;
    box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
    const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, widget);
    box.rect =
        QStyle::alignedRect(option.direction, Qt::AlignCenter, indicator.size(), option.rect);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor && isLinkColumn(index))
        editor->setProperty(kLinkEditorProperty, true);
    return editor;
}

bool GridCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->property(kLinkEditorProperty).toBool() &&
        isLinkKey(static_cast<QKeyEvent*>(event)->text())) {
        emit linkKeyTyped();
        // Consuming the press keeps the link key out of the editor.
        return true;
    }
    // Other events, Tab, Enter and Escape included, get the standard editor handling.
    return QStyledItemDelegate::eventFilter(watched, event);
}
