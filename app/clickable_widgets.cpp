/*
 * Gives a label and a picture box link behaviour: each shows a hand cursor and emits clicked on a
 * left-button release inside its own rect, tested by one shared helper. PictureBox reads only the
 * image's size when it is built, and that size is its size hint. It decodes the pixels on first
 * use and keeps them in a mutable cache, so the const picture() can fill it.
 */
#include "app/clickable_widgets.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace {
bool isClick(const QWidget* widget, const QMouseEvent* event)
{
    // Checking where the button is released lets the user cancel a click by dragging out of the
    // widget before letting go.
    return event->button() == Qt::LeftButton &&
           widget->rect().contains(event->position().toPoint());
}
} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (isClick(this, event))
        emit clicked();
}

namespace {
// The format is named after the file's suffix so that Qt loads only the plugin that reads it.
QByteArray formatOf(const QString& pictureFile)
{
    return QFileInfo(pictureFile).suffix().toLatin1();
}
} // namespace

PictureBox::PictureBox(const QString& pictureFile, QWidget* parent)
    : QWidget(parent), pictureFile_(pictureFile),
      pictureSize_(QImageReader(pictureFile, formatOf(pictureFile)).size())
{
    setCursor(Qt::PointingHandCursor);
}

const QPixmap& PictureBox::picture() const
{
    if (picture_.isNull())
        picture_ = QPixmap(pictureFile_, formatOf(pictureFile_).constData());
    return picture_;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // For a 200×100 picture in a 150×300 widget, the bound is 150×100 and the ratio-kept fit is
    // 150×75; a widget larger than the picture still draws it at 200×100.
    const QSize fitted = sizeHint().scaled(size().boundedTo(sizeHint()), Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(rect().center());
    painter.drawPixmap(target, picture());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (isClick(this, event))
        emit clicked();
}
