/*
 * Computes the glow window around a control: its rectangle, its shape with the control cut out, a
 * black picture with a white rounded ring, and a premultiplied ARGB merge of such a mask with a
 * colour. glowGeometry's result is the input to glowRegion and glowMask. mergeMask reads the
 * mask's red channel as the alpha of every pixel.
 */
#include "formhelpers/glow_image.h"

#include <QPainter>

GlowGeometry glowGeometry(const QRect& control, int size, int glyphWidth, bool glyphBefore)
{
    // The picture gets its width plus a 4-pixel gap; without one, no room is added.
    const int glyphRoom = glyphWidth > 0 ? glyphWidth + 4 : 0;
    const int before = glyphBefore ? glyphRoom : 0;
    const int width = control.width() + 2 * size + 1 + glyphRoom;
    const int height = control.height() + 2 * size + 1;
    // Worked case: a 100x20 control, size 6, no picture. The window is 113x33, inset 5, ringRight
    // 108, ringBottom 28. The ring area is (5,5) 103x23, and the hole is (6,6) 100x20.
    const int inset = size / 2 + 2;
    int ringLeft = inset;
    int ringRight = width - 2 - size / 2;
    if (glyphBefore)
        ringLeft += glyphRoom;
    else
        ringRight -= glyphRoom;
    const int ringBottom = height - 2 - size / 2;
    // The window starts `size` pixels above and left of the control, and `before` further left
    // when the picture goes first, so the hole lands at (size + before, size).
    return {QRect(control.left() - size - before, control.top() - size, width, height),
            QRect(size + before, size, control.width(), control.height()),
            QRect(ringLeft, inset, ringRight - ringLeft, ringBottom - inset)};
}

QRegion glowRegion(const GlowGeometry& geometry)
{
    return QRegion(QRect(QPoint(0, 0), geometry.window.size())).subtracted(QRegion(geometry.hole));
}

QImage glowMask(const GlowGeometry& geometry, int size, int rounding)
{
    QImage mask(geometry.window.size(), QImage::Format_RGB888);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    // The ring's outer edge: a pen of `size` pixels centred on the rounded rectangle's outline.
    const QRectF outline(geometry.ringArea.left(), geometry.ringArea.top(),
                         geometry.ringArea.width() - 1, geometry.ringArea.height() - 1);
    if (size >= 1) {
        painter.setPen(QPen(Qt::white, size));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::white);
    }
    // The corner radii are half of `rounding`, since `rounding` is the width of the corner
    // ellipse.
    painter.drawRoundedRect(outline, rounding / 2.0, rounding / 2.0);
    return mask;
}

QImage mergeMask(const QImage& mask, const QImage& colour)
{
    // Both inputs are converted to 32-bit, so each row can be read as QRgb words; a 24-bit row
    // cannot.
    const QImage grey = mask.convertToFormat(QImage::Format_RGB32);
    // The colour picture is stretched to the mask's size, so a single-pixel picture gives one
    // colour everywhere.
    const QImage paint = colour.convertToFormat(QImage::Format_RGB32).scaled(grey.size());
    QImage merged(grey.size(), QImage::Format_ARGB32_Premultiplied);
    // round(alpha / 255 * channel) in whole numbers; the product never falls on a half.
    const auto premultiply = [](int alpha, int channel) {
        // Example: alpha 100, channel 200 gives 40255 / 510 = 78, which matches 100 * 200 / 255 =
        // 78.4 rounded.
        return (2 * alpha * channel + 255) / 510;
    };
    for (int y = 0; y < grey.height(); ++y) {
        const auto* maskRow = reinterpret_cast<const QRgb*>(grey.constScanLine(y));
        const auto* colourRow = reinterpret_cast<const QRgb*>(paint.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(merged.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // The mask is grey, so red stands for every channel.
            const int alpha = qRed(maskRow[x]);
            const QRgb c = colourRow[x];
            out[x] = qRgba(premultiply(alpha, qRed(c)), premultiply(alpha, qGreen(c)),
                           premultiply(alpha, qBlue(c)), alpha);
        }
    }
    return merged;
}
