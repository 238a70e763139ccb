/*
 * Paints the grid's header extras over Qt's normal header painting. The title header asks the grid
 * whether title sorting is on and which sort value a column has, draws the key number and a
 * two-toned arrow, and queues a wider column when caption and mark do not fit. The indicator
 * header draws a triangle or a "*" or "I" from the row mark the grid gives for each row. The
 * corner mark filters the corner button's events: it paints over the button, swallows presses, and
 * turns a left release inside it into the grid's cornerClick.
 */
#include "grid/grid_headers.h"

#include "grid/CDSGrid.h"
#include "grid/title_marks.h"
#include "platform/ui/named_colors.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor keyNumberColor(0, 0, 255);
const QColor kCornerMarkColor(0, 0, 255);

QFont keyNumberFont()
{
    QFont font(QStringLiteral("Small Fonts"));
    font.setPointSize(5);
    return font;
}
} // namespace

GridTitleHeader::GridTitleHeader(TClientDataSetGrid* grid)
    : QHeaderView(Qt::Horizontal, grid), grid_(grid)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

void GridTitleHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (!grid_->TitleSort())
        return;
    // Arrow is indexed by grid column, so the header's logical index is shifted by ColOffset. A
    // negative value sets sortArrowShape's flag and its absolute value is the number drawn, so -2
    // and 2 both show "2".
    const int indicator = grid_->Arrow(grid_->ColOffset() + logicalIndex);
    if (indicator == 0)
        return;
    // Runs before drawing, so a narrow title only queues its widening; this paint still draws the
    // mark into the current rect.
    makeRoomForSortMark(rect, logicalIndex);
    painter->save();
    // The title's own painting leaves the painter clipped to nothing.
    painter->setClipRect(rect);
    paintSortMark(painter, rect, indicator);
    painter->restore();
}

void GridTitleHeader::makeRoomForSortMark(const QRect& rect, int logicalIndex) const
{
    const QString caption = model()->headerData(logicalIndex, orientation()).toString();
    const QVariant titleFont = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    // Uses the title's own font when the model supplies one, otherwise the header's, so the
    // measured width matches what is drawn.
    const QFontMetrics metrics(titleFont.isValid() ? titleFont.value<QFont>() : font());
    const auto width = widenedTitleWidth(rect.width(), metrics.horizontalAdvance(caption));
    // widenedTitleWidth gives no value when the title already has room, and then nothing is
    // queued.
    if (!width)
        return;
    // A section cannot be resized while it is being painted: the widening waits for the next
    // turn of the event loop, which repaints the title with room for its mark.
    QMetaObject::invokeMethod(
        grid_, [grid = grid_, logicalIndex, w = *width] { grid->setColumnWidth(logicalIndex, w); },
        Qt::QueuedConnection);
}

void GridTitleHeader::paintSortMark(QPainter* painter, const QRect& rect, int indicator) const
{
    const SortArrowShape arrow = sortArrowShape(rect, indicator < 0);
    painter->setFont(keyNumberFont());
    painter->setPen(keyNumberColor);
    // The number is drawn in the area from arrow.numberAt to the section's bottom-right corner,
    // aligned to its top left.
    painter->drawText(QRect(arrow.numberAt, rect.bottomRight()), Qt::AlignLeft | Qt::AlignTop,
                      QString::number(std::abs(indicator)));
    // The first edge takes the shade colour and the other two the highlight colour, so the arrow
    // is drawn in two tones.
    painter->setPen(grid_->ArrowShade());
    painter->drawLine(arrow.start, arrow.apex);
    painter->setPen(grid_->ArrowHighlight());
    painter->drawLine(arrow.apex, arrow.end);
    painter->drawLine(arrow.end, arrow.start);
}

GridIndicatorHeader::GridIndicatorHeader(TClientDataSetGrid* grid)
    : QHeaderView(Qt::Vertical, grid), grid_(grid)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the font height plus 4 pixels; the user cannot drag them to another
    // height.
    setDefaultSectionSize(fontMetrics().height() + 4);
    setMinimumWidth(12);
}

void GridIndicatorHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    const RowMark mark = grid_->rowMark(logicalIndex);
    if (mark == RowMark::None)
        return;
    painter->save();
    painter->setClipRect(rect);
    painter->setPen(palette().color(QPalette::ButtonText));
    // The triangle points right: its apex is 2 pixels right of the centre, and its base runs 2
    // pixels left of the centre, from 4 pixels above it to 4 pixels below.
    if (mark == RowMark::Current) {
        const QPoint centre = rect.center();
        painter->setBrush(palette().color(QPalette::ButtonText));
        painter->drawPolygon(
            QPolygon({centre + QPoint(-2, -4), centre + QPoint(2, 0), centre + QPoint(-2, 4)}));
    } else {
        painter->drawText(rect, Qt::AlignCenter,
                          mark == RowMark::Inserting ? QStringLiteral("*") : QStringLiteral("I"));
    }
    painter->restore();
}

GridCornerMark::GridCornerMark(TClientDataSetGrid* grid) : QObject(grid), grid_(grid)
{
    // The corner button is the grid's direct QAbstractButton child. When none is found no filter
    // is installed, and the corner keeps Qt's own behaviour.
    auto* corner = grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner)
        corner->installEventFilter(this);
}

bool GridCornerMark::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
        // The button paints itself first; the mark goes over it.
        watched->event(event);
        paintMark(static_cast<QWidget*>(watched));
        // Returning true keeps Qt from painting the button a second time over the mark.
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Presses and double clicks are consumed so the button's own handling never sees them;
        // only the release below acts.
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* corner = static_cast<QWidget*>(watched);
        // Only a left-button release inside the button counts, so dragging off the button before
        // releasing cancels the click.
        if (mouse->button() == Qt::LeftButton &&
            corner->rect().contains(mouse->position().toPoint()))
            grid_->cornerClick();
        // Every release is consumed, whether or not it called cornerClick.
        return true;
    }
    default:
        return false;
    }
}

void GridCornerMark::paintMark(QWidget* corner) const
{
    QPainter painter(corner);
    const QRect cell = corner->rect();
    // A nonzero SavePrefOrder adds a sky-blue disc under the triangle. The rect is shrunk by one
    // pixel so the disc's outline stays inside the cell.
    if (grid_->SavePrefOrder() != 0) {
        painter.setPen(kSkyBlue);
        painter.setBrush(kSkyBlue);
        painter.drawEllipse(cell.adjusted(0, 0, -1, -1));
    }
    painter.setPen(kCornerMarkColor);
    painter.setBrush(kCornerMarkColor);
    painter.drawPolygon(cornerMarkTriangle(cell));
}
