/*
 * Paints the header strip as kBands vertical bands, each filled with a colour blended from the
 * start colour toward white, and then draws the caption at a fixed offset from the top-left
 * corner. The text and start colour setters request a repaint.
 */
#include "app/gradient_header.h"

#include <QPainter>

GradientHeader::GradientHeader(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(31);
}

void GradientHeader::setText(const QString& text)
{
    text_ = text;
    update();
}

void GradientHeader::setStartColor(const QColor& color)
{
    startColor_ = color;
    update();
}

void GradientHeader::setCaptionColor(const QColor& color)
{
    QPalette p = palette();
    // The caption colour is kept in the palette's WindowText role, which paintEvent reads for its
    // pen.
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor GradientHeader::bandColor(const QColor& start, int band)
{
    // Band 0 gives the start colour and band kBands-1 gives 255 in each channel; a channel of 155
    // at band 50 becomes 155 + 100*50/99 = 155 + 50 = 205.
    const auto blend = [band](int from) { return from + (255 - from) * band / (kBands - 1); };
    return QColor(blend(start.red()), blend(start.green()), blend(start.blue()));
}

void GradientHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int band = 0; band < kBands; ++band) {
        // Edges come from integer division of the width, so band widths differ by at most one
        // pixel and the last band ends exactly at width().
        const int left = width() * band / kBands;
        const int right = width() * (band + 1) / kBands;
        painter.fillRect(left, 0, right - left, height(), bandColor(startColor_, band));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect captionArea = rect().adjusted(kCaptionOffset.x(), kCaptionOffset.y(), 0, 0);
    painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignTop, text_);
}
