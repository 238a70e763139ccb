#include "formhelpers/glow_blur.h"

#include "platform/nif_error.h"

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

// The picture's values as floats, `channels` to a pixel: one for a grey picture (the glow's mask),
// whose three channels would blur alike, else three.
struct Plane {
    int width;
    int height;
    int channels;
    std::vector<float> values;

    int span() const { return width * channels; }
    float* row(int y) { return values.data() + static_cast<ptrdiff_t>(y) * span(); }
    const float* row(int y) const { return values.data() + static_cast<ptrdiff_t>(y) * span(); }
};

bool isGrey(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const uchar* pixel = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += kChannels)
            if (pixel[0] != pixel[1] || pixel[0] != pixel[2])
                return false;
    }
    return true;
}

Plane planeOf(const QImage& image)
{
    const int channels = isGrey(image) ? 1 : kChannels;
    Plane plane{image.width(), image.height(), channels, {}};
    plane.values.resize(static_cast<size_t>(plane.span()) * plane.height);
    for (int y = 0; y < plane.height; ++y) {
        const uchar* line = image.constScanLine(y);
        float* out = plane.row(y);
        for (int x = 0; x < plane.width; ++x)
            for (int c = 0; c < channels; ++c)
                out[x * channels + c] = line[x * kChannels + c];
    }
    return plane;
}

void writeBack(const Plane& plane, QImage& image)
{
    for (int y = 0; y < plane.height; ++y) {
        const float* line = plane.row(y);
        uchar* out = image.scanLine(y);
        for (int x = 0; x < plane.width; ++x)
            for (int c = 0; c < kChannels; ++c)
                out[x * kChannels + c] =
                    static_cast<uchar>(line[x * plane.channels + c % plane.channels]);
    }
}

// One row or column of `count` pixels, `channels` values each, blurred in place. A pixel whose
// whole kernel window holds one value keeps it (the weights sum to one), so the long flat stretches
// of a mask cost no arithmetic; every other value is the weighted sum in the kernel's order.
class LineBlur {
public:
    LineBlur(const QList<float>& kernel, int channels) : kernel_(kernel), channels_(channels) {}

    void operator()(float* line, int count)
    {
        const int reach = static_cast<int>(kernel_.size()) / 2;
        padded_.resize(static_cast<size_t>(count + 2 * reach) * channels_);
        const int values = count * channels_;
        std::copy_n(line, values, padded_.begin() + reach * channels_);
        for (int i = 0; i < reach * channels_; ++i) {
            padded_[i] = line[i % channels_];
            padded_[reach * channels_ + values + i] = line[values - channels_ + i % channels_];
        }
        lastChange_.resize(count + 2 * reach);
        lastChange_[0] = 0;
        for (int q = 1; q < count + 2 * reach; ++q)
            lastChange_[q] = samePixel(q, q - 1) ? lastChange_[q - 1] : q;
        for (int p = 0; p < count;) {
            if (isFlat(p)) { // the pixel already holds its blurred value
                ++p;
                continue;
            }
            int end = p + 1;
            while (end < count && !isFlat(end))
                ++end;
            blurRun(line, p, end);
            p = end;
        }
    }

private:
    bool samePixel(int a, int b) const
    {
        for (int c = 0; c < channels_; ++c)
            if (padded_[a * channels_ + c] != padded_[b * channels_ + c])
                return false;
        return true;
    }

    // No value changes inside the kernel's window round pixel p.
    bool isFlat(int p) const { return lastChange_[p + kernel_.size() - 1] <= p; }

    // The weighted sums of the pixels first..end-1, one kernel offset at a time across the whole
    // run, so the inner loop has no chain from one step to the next and vectorises.
    void blurRun(float* line, int first, int end)
    {
        const int from = first * channels_;
        const int values = (end - first) * channels_;
        sums_.assign(values, 0.0);
        for (int j = 0; j < kernel_.size(); ++j) {
            const double weight = kernel_[j];
            const float* source = padded_.data() + from + j * channels_;
            for (int i = 0; i < values; ++i)
                sums_[i] += weight * source[i];
        }
        for (int i = 0; i < values; ++i)
            line[from + i] = toChannel(sums_[i]);
    }

    const QList<float>& kernel_;
    const int channels_;
    std::vector<float> padded_;
    std::vector<int> lastChange_;
    std::vector<double> sums_;
};

// Each row, then each column; a column is gathered into a line of its own and written back whole.
void blurPlane(Plane& plane, const QList<float>& kernel)
{
    LineBlur blurLine(kernel, plane.channels);
    for (int y = 0; y < plane.height; ++y)
        blurLine(plane.row(y), plane.width);
    std::vector<float> column(static_cast<size_t>(plane.height) * plane.channels);
    const int channels = plane.channels;
    for (int x = 0; x < plane.width; ++x) {
        for (int y = 0; y < plane.height; ++y)
            for (int c = 0; c < channels; ++c)
                column[y * channels + c] = plane.row(y)[x * channels + c];
        blurLine(column.data(), plane.height);
        for (int y = 0; y < plane.height; ++y)
            for (int c = 0; c < channels; ++c)
                plane.row(y)[x * channels + c] = column[y * channels + c];
    }
}

} // namespace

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
    Plane plane = planeOf(image);
    blurPlane(plane, kernel);
    writeBack(plane, image);
}
