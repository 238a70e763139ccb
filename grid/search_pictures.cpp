/*
 * Draws the search dialog's button pictures with QPainter on a transparent square pixmap, once in
 * blue ink for the enabled state and once in grey for the disabled one, then pairs the two in a
 * QIcon. Each picture is either an arrow path, mirrored for Previous, or a magnifier.
 */
#include "grid/search_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
struct Ink {
    QColor line;
    QColor fill;
};

Ink inkFor(bool enabled)
{
    if (enabled)
        return {QColor(20, 70, 150), QColor(90, 160, 230)};
    return {QColor(150, 150, 150), QColor(215, 215, 215)};
}

// An arrow across the picture, pointing right, or left when mirrored.
void paintArrow(QPainter& painter, const Ink& ink, bool pointingLeft)
{
    QPainterPath arrow;
    arrow.moveTo(3, 8);
    arrow.lineTo(11, 8);
    arrow.lineTo(11, 3);
    arrow.lineTo(19, 11);
    arrow.lineTo(11, 19);
    arrow.lineTo(11, 14);
    arrow.lineTo(3, 14);
    arrow.closeSubpath();
    // Mirrors about the vertical centre line, so x becomes 22 - x and the head at x 19 ends up at
    // x 3.
    if (pointingLeft)
        painter.setTransform(QTransform(-1, 0, 0, 1, kSearchPictureSize, 0));
    painter.setPen(QPen(ink.line, 1.2));
    painter.setBrush(ink.fill);
    painter.drawPath(arrow);
}

void paintMagnifier(QPainter& painter, const Ink& ink)
{
    painter.setPen(QPen(ink.line, 3, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn first so that the lens painted next covers its inner end; it starts
    // about 6.4 pixels from the lens centre, just past the radius of 6.
    painter.drawLine(QPointF(13.5, 13.5), QPointF(19, 19));
    painter.setPen(QPen(ink.line, 1.6));
    painter.setBrush(ink.fill.lighter(130));
    painter.drawEllipse(QPointF(9, 9), 6, 6);
}

QPixmap searchPicture(SearchPicture picture, bool enabled)
{
    QPixmap pixmap(kSearchPictureSize, kSearchPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const Ink ink = inkFor(enabled);
    switch (picture) {
    case SearchPicture::Previous:
        paintArrow(painter, ink, true);
        break;
    case SearchPicture::Next:
        paintArrow(painter, ink, false);
        break;
    case SearchPicture::Search:
        paintMagnifier(painter, ink);
        break;
    }
    return pixmap;
}
} // namespace

QIcon searchIcon(SearchPicture picture)
{
    QIcon icon;
    icon.addPixmap(searchPicture(picture, true), QIcon::Normal);
    icon.addPixmap(searchPicture(picture, false), QIcon::Disabled);
    return icon;
}
