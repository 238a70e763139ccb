// The grid's hints: a cell's or a title's text shown over it when it does not fit.
#include "grid/CDSGrid.h"

#include "data/record_set.h"
#include "grid/grid_headers.h"
#include "grid/grid_model.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

bool TClientDataSetGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Tooltip events on the cell area are always consumed here; showHint picks the grid's
        // tooltip, a cell hint, or hides any hint.
        return showHint(help, viewport(), cellHintAt(help->pos()));
    }
    return QTableView::viewportEvent(event);
}

bool TClientDataSetGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The grid filters both header viewports. Each press there records in shiftAtLastPress_
    // whether Shift was held, and tooltips there are handled as hints.
    const bool onTitles = watched == titles_->viewport();
    const bool onIndicators = watched == verticalHeader()->viewport();
    if ((onTitles || onIndicators) && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        shiftAtLastPress_ = mouse->modifiers().testFlag(Qt::ShiftModifier);
    }
    if ((onTitles || onIndicators) && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The indicator column has no title hint, so there only the grid's own tooltip can show,
        // or the hint is hidden.
        return showHint(help, titles_->viewport(),
                        onTitles ? titleHintAt(help->pos()) : std::nullopt);
    }
    return QTableView::eventFilter(watched, event);
}

bool TClientDataSetGrid::showHint(QHelpEvent* event, QWidget* area,
                                  const std::optional<CellHintInfo>& hint)
{
    // Choices in order: with hints off, hide; with cell hints off, show the grid's tooltip if it
    // has one; with cell hints on and a hint found, show it; otherwise hide.
    if (!hintsEnabled_)
        QToolTip::hideText();
    else if (!cellHint_ && !toolTip().isEmpty())
        QToolTip::showText(event->globalPos(), toolTip(), this);
    else if (cellHint_ && hint)
        QToolTip::showText(hint->position, hint->text, area, hint->area);
    else
        QToolTip::hideText();
    return true;
}

std::optional<CellHintInfo> TClientDataSetGrid::cellHintAt(const QPoint& viewportPos) const
{
    const RecordSet* records = recordSet();
    const QModelIndex index = indexAt(viewportPos);
    const RecordField* field = index.isValid() ? model_->columnField(index.column()) : nullptr;
    // There is no hint without an active record set, a field behind the column, and a row the
    // record set holds.
    if (!records || !records->active() || !field || index.row() >= records->rowCount())
        return std::nullopt;
    const QRect cell = visualRect(index);
    CellHintInfo info{{}, viewport()->mapToGlobal(cell.topLeft()), hintAreaOfCell(cell)};
    try {
        // Large fields show their whole text, which their display text does not hold.
        QString text = isLargeType(field->dataType())
                           ? records->value(index.row(), field->index()).toString()
                           : records->displayText(index.row(), field->index());
        // OnCellHint receives the shown column for this model column and may change both the text
        // and the hint info before they are used.
        if (OnCellHint) {
            auto& self = const_cast<TClientDataSetGrid&>(*this);
            OnCellHint(self, model_->shownColumns()[index.column()], text, info);
        }
        info.text = text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const int textWidth = fontMetrics().horizontalAdvance(info.text);
    const bool leftAligned =
        (model_->alignment(index.column()) & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
    // dataHintShown weighs the column width, hint area width, text width and left alignment to
    // decide whether the hint appears.
    if (!dataHintShown(columnWidth(index.column()), info.area.width(), textWidth, leftAligned))
        return std::nullopt;
    return info;
}

std::optional<CellHintInfo> TClientDataSetGrid::titleHintAt(const QPoint& titlePos) const
{
    const RecordSet* records = recordSet();
    const int column = titles_->logicalIndexAt(titlePos);
    if (!records || !records->active() || column < 0)
        return std::nullopt;
    // The title cell spans the section horizontally in viewport coordinates and covers the
    // header's full height.
    const QRect cell(titles_->sectionViewportPosition(column), 0, titles_->sectionSize(column),
                     titles_->height());
    const QString caption = model_->titleCaption(column);
    // titleHintShown compares the caption's width with the section's width to decide whether the
    // hint appears.
    if (!titleHintShown(fontMetrics().horizontalAdvance(caption), titles_->sectionSize(column)))
        return std::nullopt;
    return CellHintInfo{caption, titles_->viewport()->mapToGlobal(cell.topLeft()),
                        hintAreaOfCell(cell)};
}
