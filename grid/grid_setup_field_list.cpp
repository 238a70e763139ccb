/*
 * Implements reordering with plain mouse events. A left press on an entry records its row, and
 * moving past the start-drag distance sets dragging_. The release asks listMoveForDrop for a move,
 * and endDrag then resets the state for the next press.
 */
#include "grid/grid_setup_field_list.h"

#include "grid/grid_setup_decisions.h"

#include <QApplication>
#include <QMouseEvent>

GridSetupFieldList::GridSetupFieldList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void GridSetupFieldList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    pressPos_ = event->position().toPoint();
    // A drag starts only from an entry, and carries the entry the press selected.
    const bool onEntry = indexAt(pressPos_).isValid();
    // The base handler has already run, so currentRow is the entry this press selected. A right
    // press, or a press on empty space, leaves -1, which blocks dragging.
    pressedRow_ = event->button() == Qt::LeftButton && onEntry ? currentRow() : -1;
}

void GridSetupFieldList::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (!dragging_ && pressedRow_ >= 0 && event->buttons().testFlag(Qt::LeftButton) &&
        (pos - pressPos_).manhattanLength() >= QApplication::startDragDistance())
        dragging_ = true;
    // While dragging, the selection stays on the dragged entry.
    if (dragging_)
        clbFieldsDragOver(pos);
    else
        QListWidget::mouseMoveEvent(event);
}

void GridSetupFieldList::mouseReleaseEvent(QMouseEvent* event)
{
    // Without a drag, the release goes to the list as usual.
    if (!dragging_)
        return QListWidget::mouseReleaseEvent(event);
    clbFieldsDragDrop(event->position().toPoint());
    endDrag();
}

// Only an entry of this list takes a drop.
void GridSetupFieldList::clbFieldsDragOver(const QPoint& pos)
{
    const bool onEntry = indexAt(pos).isValid();
    viewport()->setCursor(onEntry ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void GridSetupFieldList::clbFieldsDragDrop(const QPoint& pos)
{
    const auto move = listMoveForDrop(pressedRow_, indexAt(pos).row(), count());
    if (!move)
        return;
    QListWidgetItem* entry = takeItem(move->from);
    // takeItem removes the item without deleting it, so reinserting it keeps its check state and
    // its stored data.
    insertItem(move->to, entry);
    setCurrentItem(entry);
}

void GridSetupFieldList::endDrag()
{
    dragging_ = false;
    pressedRow_ = -1;
    viewport()->unsetCursor();
}
