#include "formhelpers/glow_image.h"

#include "platform/nif_error.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kWeightReach = 100;
// Half of one grey level: a kernel tail lighter than this cannot change a pixel.
constexpr double kNegligibleTail = 1.0 / 510.0;
// Single-precision weights sum to 1 only within a few parts in ten million, which would turn a flat
// 255 into 254 once the fraction is dropped; this slack absorbs that rounding and nothing more.
constexpr double kTruncationSlack = 1e-4;
constexpr int kChannels = 3;

bool isTwentyFourBit(const QImage& image)
{
    return image.format() == QImage::Format_RGB888 || image.format() == QImage::Format_BGR888;
}

uchar toChannel(double sum)
{
    const double value = std::trunc(sum + kTruncationSlack);
    if (value <= 0.0)
        return 0;
    if (value >= 255.0)
        return 255;
    return static_cast<uchar>(value);
}

// Rows first: each row is padded with copies of its end pixels, so the inner loop runs over one
// contiguous run of channels and the compiler can vectorise it.
void blurRows(QImage& image, const QList<float>& kernel)
{
    const int reach = static_cast<int>(kernel.size()) / 2;
    const int width = image.width();
    const int span = width * kChannels;
    std::vector<float> padded((width + 2 * reach) * kChannels);
    std::vector<double> sums(span);
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = -reach; x < width + reach; ++x) {
            const uchar* pixel = row + std::clamp(x, 0, width - 1) * kChannels;
            for (int c = 0; c < kChannels; ++c)
                padded[(x + reach) * kChannels + c] = pixel[c];
        }
        std::fill(sums.begin(), sums.end(), 0.0);
        for (int j = 0; j < kernel.size(); ++j) {
            const double weight = kernel[j];
            const float* source = padded.data() + j * kChannels;
            for (int i = 0; i < span; ++i)
                sums[i] += weight * source[i];
        }
        for (int i = 0; i < span; ++i)
            row[i] = toChannel(sums[i]);
    }
}

// Columns second, computed a whole output row at a time from a copy of the row-blurred picture.
void blurColumns(QImage& image, const QList<float>& kernel)
{
    const int reach = static_cast<int>(kernel.size()) / 2;
    const int height = image.height();
    const int span = image.width() * kChannels;
    std::vector<float> source(static_cast<size_t>(span) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(image.constScanLine(y), span,
                    source.begin() + static_cast<ptrdiff_t>(y) * span);
    std::vector<double> sums(span);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0);
        for (int j = 0; j < kernel.size(); ++j) {
            const double weight = kernel[j];
            const int from = std::clamp(y + j - reach, 0, height - 1);
            const float* line = source.data() + static_cast<ptrdiff_t>(from) * span;
            for (int i = 0; i < span; ++i)
                sums[i] += weight * line[i];
        }
        uchar* row = image.scanLine(y);
        for (int i = 0; i < span; ++i)
            row[i] = toChannel(sums[i]);
    }
}

} // namespace

GlowGeometry glowGeometry(const QRect& control, int size, int glyphWidth, bool glyphBefore)
{
    const int glyphRoom = glyphWidth > 0 ? glyphWidth + 4 : 0;
    const int before = glyphBefore ? glyphRoom : 0;
    const int width = control.width() + 2 * size + 1 + glyphRoom;
    const int height = control.height() + 2 * size + 1;
    const int inset = size / 2 + 2;
    int ringLeft = inset;
    int ringRight = width - 2 - size / 2;
    if (glyphBefore)
        ringLeft += glyphRoom;
    else
        ringRight -= glyphRoom;
    const int ringBottom = height - 2 - size / 2;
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
    painter.drawRoundedRect(outline, rounding / 2.0, rounding / 2.0);
    return mask;
}

QList<float> blurKernel(int radius)
{
    std::vector<float> weights(2 * kWeightReach + 1);
    float total = 0.0f;
    for (int i = -kWeightReach; i <= kWeightReach; ++i) {
        const double ratio = static_cast<double>(i) / radius;
        weights[i + kWeightReach] = static_cast<float>(std::exp(-ratio * ratio / 2.0));
        total += weights[i + kWeightReach];
    }
    for (float& weight : weights)
        weight /= total;

    int reach = kWeightReach;
    double removed = 0.0;
    while (removed < kNegligibleTail && reach > 1) {
        removed += 2.0 * weights[reach + kWeightReach];
        --reach;
    }

    QList<float> kernel(weights.begin() + (kWeightReach - reach),
                        weights.begin() + (kWeightReach + reach + 1));
    float kept = 0.0f;
    for (const float weight : kernel)
        kept += weight;
    for (float& weight : kernel)
        weight /= kept;
    return kernel;
}

void blurImage(QImage& image, int radius)
{
    if (!isTwentyFourBit(image))
        throw NifError(QStringLiteral("Blur only works for 24-bit bitmaps"));
    if (radius < 1 || image.isNull())
        return;
    const QList<float> kernel = blurKernel(radius);
    blurRows(image, kernel);
    blurColumns(image, kernel);
}

QImage mergeMask(const QImage& mask, const QImage& colour)
{
    const QImage grey = mask.convertToFormat(QImage::Format_RGB32);
    const QImage paint = colour.convertToFormat(QImage::Format_RGB32).scaled(grey.size());
    QImage merged(grey.size(), QImage::Format_ARGB32_Premultiplied);
    // round(alpha / 255 * channel) in whole numbers; the product never falls on a half.
    const auto premultiply = [](int alpha, int channel) {
        return (2 * alpha * channel + 255) / 510;
    };
    for (int y = 0; y < grey.height(); ++y) {
        const auto* maskRow = reinterpret_cast<const QRgb*>(grey.constScanLine(y));
        const auto* colourRow = reinterpret_cast<const QRgb*>(paint.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(merged.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int alpha = qRed(maskRow[x]);
            const QRgb c = colourRow[x];
            out[x] = qRgba(premultiply(alpha, qRed(c)), premultiply(alpha, qGreen(c)),
                           premultiply(alpha, qBlue(c)), alpha);
        }
    }
    return merged;
}
