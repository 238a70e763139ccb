// The glow's pictures checked pixel by pixel: the blur against values worked out by hand and by a
// plain double-precision computation of its own, the merge, the mask and the window's geometry.
#include "formhelpers/glow_blur.h"
#include "formhelpers/glow_image.h"
#include "platform/nif_error.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Grey = std::vector<std::vector<int>>;

// The width comes from the first row and the height from the row count, so values must be
// non-empty and rectangular. Each pixel gets the same value in red, green and blue.
QImage greyImage(const Grey& values)
{
    QImage image(static_cast<int>(values[0].size()), static_cast<int>(values.size()),
                 QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(values[y][x], values[y][x], values[y][x]));
    return image;
}

// Copies the one channel that part picks (qRed, qGreen or qBlue) out of each pixel into a grid of
// the picture's shape.
Grey channel(const QImage& image, int (*part)(QRgb))
{
    Grey values(image.height(), std::vector<int>(image.width()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            values[y][x] = part(image.pixel(x, y));
    return values;
}

// Blurs a grey copy in place and reads back red only. All three channels start equal, so red
// stands for the rest.
Grey blurred(const Grey& values, int radius)
{
    QImage image = greyImage(values);
    blurImage(image, radius);
    return channel(image, qRed);
}

// The blur worked out again in doubles, pixel by pixel, with the kernel built from its definition.
std::vector<double> referenceKernel(int radius)
{
    // Weights for offsets -100 to 100 of a Gaussian whose standard deviation is the radius, with
    // their total kept to turn each one into a share.
    std::vector<double> all;
    double total = 0;
    for (int i = -100; i <= 100; ++i) {
        all.push_back(std::exp(-0.5 * (double(i) / radius) * (double(i) / radius)));
        total += all.back();
    }
    // The tails are trimmed from the outside in. Each step adds both symmetric offsets' share and
    // then narrows. The offset that pushes the dropped share past 1/510 is dropped too, and half
    // never goes below 1.
    int half = 100;
    double dropped = 0;
    while (dropped < 1.0 / 510 && half > 1) {
        dropped += 2 * all[100 + half] / total;
        --half;
    }
    // Keeps the 2 * half + 1 weights from -half to half. The two loops after it rescale them so
    // they sum to exactly 1.
    std::vector<double> kernel(all.begin() + 100 - half, all.begin() + 101 + half);
    double kept = 0;
    for (double w : kernel)
        kept += w;
    for (double& w : kernel)
        w /= kept;
    return kernel;
}

Grey referenceBlur(const Grey& values, int radius)
{
    // The blur is done as two passes, rows first and then columns, with each pass rounded before
    // the next one reads it.
    const std::vector<double> kernel = referenceKernel(radius);
    const int half = static_cast<int>(kernel.size()) / 2;
    const int height = static_cast<int>(values.size());
    const int width = static_cast<int>(values[0].size());
    // Rounds down with a 1e-9 tolerance, so a sum that should be a whole number but lands a hair
    // below is not lowered by one. The result is then clamped to 0..255.
    const auto cut = [](double v) { return std::min(255, std::max(0, int(std::floor(v + 1e-9)))); };
    // Clamps an index into 0..n-1, so offsets beyond an edge repeat the edge pixel.
    const auto at = [](int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); };
    Grey rows = values;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int j = -half; j <= half; ++j)
                sum += kernel[j + half] * values[y][at(x + j, width)];
            rows[y][x] = cut(sum);
        }
    Grey result = rows;
    // The column pass reads the rounded rows, not the original values, matching the two-stage
    // rounding under test.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            double sum = 0;
            for (int j = -half; j <= half; ++j)
                sum += kernel[j + half] * rows[at(y + j, height)][x];
            result[y][x] = cut(sum);
        }
    return result;
}

// A black picture with a white frame that starts 2 pixels in from each edge and is thickness
// pixels wide. With a thickness of 0 the inside test holds everywhere, so the whole picture stays
// black.
Grey ring(int width, int height, int thickness)
{
    Grey values(height, std::vector<int>(width, 0));
    for (int y = 2; y < height - 2; ++y)
        for (int x = 2; x < width - 2; ++x) {
            const bool inside = y >= 2 + thickness && y < height - 2 - thickness &&
                                x >= 2 + thickness && x < width - 2 - thickness;
            values[y][x] = inside ? 0 : 255;
        }
    return values;
}

} // namespace

TEST(GlowBlur, KernelForRadiusOneKeepsTwoOffsetsEachSide)
{
    // Weights exp(-i*i/2) / sqrt(2 pi); the tail from 3 on weighs over 1/510, so 3 goes too.
    const QList<float> kernel = blurKernel(1);
    // ASSERT stops the test before the loop can index past a short kernel.
    ASSERT_EQ(kernel.size(), 5);
    // These are the weights divided by their five-term sum of 0.990866 so they add to 1. The
    // middle one is 0.398942 / 0.990866 = 0.402620.
    const float expected[] = {0.054489f, 0.244201f, 0.402620f, 0.244201f, 0.054489f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(kernel[i], expected[i], 1e-6) << i;
}

TEST(GlowBlur, KernelHalfWidthsFollowTheDroppedTail)
{
    const struct {
        int radius;
        int half;
    } cases[] = {{1, 2}, {2, 5}, {3, 8}, {9, 27}};
    for (const auto& c : cases) {
        const QList<float> kernel = blurKernel(c.radius);
        EXPECT_EQ(kernel.size(), 2 * c.half + 1) << c.radius;
        EXPECT_EQ(referenceKernel(c.radius).size(), size_t(2 * c.half + 1)) << c.radius;
        float total = 0;
        for (float w : kernel)
            total += w;
        // The kept weights are renormalised, so their float sum should be 1 up to rounding.
        EXPECT_NEAR(total, 1.0f, 1e-6) << c.radius;
    }
}

TEST(GlowBlur, PointAndEdgeMatchValuesWorkedOutByHand)
{
    // A white dot: 255 * w gives 13, 62, 102 along its row, then 102 * w, 62 * w and 13 * w down
    // each column, every fraction dropped.
    const Grey dot = {
        {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 255, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    const Grey dotBlurred = {{0, 3, 5, 3, 0},
                             {3, 15, 24, 15, 3},
                             {5, 24, 41, 24, 5},
                             {3, 15, 24, 15, 3},
                             {0, 3, 5, 3, 0}};
    // The corners come out as 0 because 13 * 0.054489 = 0.71, and the fraction is dropped after
    // the column pass.
    EXPECT_EQ(blurred(dot, 1), dotBlurred);
    // At the end of a row the offsets beyond it take the end pixel: 255 * (w0 + w1 + w2) = 178.8.
    EXPECT_EQ(blurred({{255, 0, 0, 0, 0}}, 1), Grey({{178, 76, 13, 0, 0}}));
}

TEST(GlowBlur, RingsMatchAnIndependentComputation)
{
    const struct {
        int width, height, thickness, radius;
    } cases[] = {{7, 6, 1, 2}, {20, 12, 4, 3}, {40, 24, 4, 9}, {9, 9, 0, 1}, {3, 30, 0, 5}};
    for (const auto& c : cases) {
        const Grey mask = ring(c.width, c.height, c.thickness);
        EXPECT_EQ(blurred(mask, c.radius), referenceBlur(mask, c.radius))
            << c.width << "x" << c.height << " radius " << c.radius;
    }
    // A colour picture: each channel blurs as a grey picture of its own would.
    const Grey red = ring(30, 16, 3);
    const Grey green = ring(30, 16, 6);
    // Red and green carry rings of different thickness and blue is held at 40, so any mixing
    // between channels would show.
    QImage colour(30, 16, QImage::Format_RGB888);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 30; ++x)
            colour.setPixel(x, y, qRgb(red[y][x], green[y][x], 40));
    blurImage(colour, 4);
    EXPECT_EQ(channel(colour, qRed), referenceBlur(red, 4));
    EXPECT_EQ(channel(colour, qGreen), referenceBlur(green, 4));
    // A flat channel stays at 40 because the weights sum to 1 and the edges repeat.
    EXPECT_EQ(channel(colour, qBlue), Grey(16, std::vector<int>(30, 40)));

    // A one-pixel frame, worked out separately: its blurred top row and a middle row.
    const Grey frame = {{0, 0, 0, 0, 0, 0, 0},           {0, 255, 255, 255, 255, 255, 0},
                        {0, 255, 0, 0, 0, 255, 0},       {0, 255, 0, 0, 0, 255, 0},
                        {0, 255, 255, 255, 255, 255, 0}, {0, 0, 0, 0, 0, 0, 0}};
    // The frame is symmetric, so each blurred row checked reads the same from both ends.
    const Grey frameBlurred = blurred(frame, 2);
    EXPECT_EQ(frameBlurred[0], std::vector<int>({29, 41, 49, 53, 49, 41, 29}));
    EXPECT_EQ(frameBlurred[2], std::vector<int>({47, 66, 79, 84, 79, 66, 47}));
}

TEST(GlowBlur, FlatPicturesStayFlatAndChannelsStayApart)
{
    // Flat pictures at every level, including 254 and 255, must come back unchanged at every
    // radius. A pass that rounded a flat level down by one, or pushed it past 255, would fail
    // here.
    for (const int level : {0, 1, 128, 254, 255}) {
        const Grey flat(6, std::vector<int>(8, level));
        for (const int radius : {1, 2, 3, 4, 5, 6, 7, 8, 9})
            EXPECT_EQ(blurred(flat, radius), flat) << level << " radius " << radius;
    }
    // Red carries a dot, green is flat and blue empty: only red spreads.
    QImage image(5, 5, QImage::Format_RGB888);
    image.fill(qRgb(0, 200, 0));
    image.setPixel(2, 2, qRgb(255, 200, 0));
    blurImage(image, 1);
    // The red row through the dot matches the hand-worked values for a dot at radius 1.
    EXPECT_EQ(channel(image, qRed)[2], std::vector<int>({5, 24, 41, 24, 5}));
    EXPECT_EQ(channel(image, qGreen), Grey(5, std::vector<int>(5, 200)));
    EXPECT_EQ(channel(image, qBlue), Grey(5, std::vector<int>(5, 0)));
}

TEST(GlowBlur, OnlyTwentyFourBitPicturesAreBlurred)
{
    // Every format other than RGB888 must throw NifError with this text. ADD_FAILURE reports any
    // format that gets blurred without a throw.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                        QImage::Format_Grayscale8, QImage::Format_RGB16}) {
        QImage image(4, 4, format);
        image.fill(Qt::white);
        try {
            blurImage(image, 3);
            ADD_FAILURE() << "format " << format << " was blurred";
        } catch (const NifError& error) {
            EXPECT_EQ(error.text(), "Blur only works for 24-bit bitmaps");
        }
    }
    QImage untouched = greyImage({{0, 255, 0}});
    // A radius of 0 on an RGB888 picture neither throws nor changes any pixel.
    blurImage(untouched, 0);
    EXPECT_EQ(channel(untouched, qRed), Grey({{0, 255, 0}}));
}

TEST(GlowMerge, PremultipliesTheColourByTheMasksRed)
{
    // The mask's red value becomes the alpha, and each colour channel is scaled by alpha / 255 and
    // rounded to the nearest whole number. For example 151 * 128 / 255 = 75.8 gives 76, and 127 *
    // 1 / 255 = 0.498 gives 0.
    const struct {
        int alpha;
        QRgb colour;
        QRgb merged;
    } cases[] = {
        {255, qRgb(0, 255, 0), qRgba(0, 255, 0, 255)},
        {0, qRgb(0, 255, 0), qRgba(0, 0, 0, 0)},
        {128, qRgb(151, 211, 253), qRgba(76, 106, 127, 128)}, // 75.8, 105.8, 126.99
        {1, qRgb(128, 127, 255), qRgba(1, 0, 1, 1)},          // 0.502, 0.498, 1
        {77, qRgb(200, 100, 50), qRgba(60, 30, 15, 77)},      // 60.39, 30.196, 15.098
    };
    for (const auto& c : cases) {
        // Only the mask's red channel is set, and it is the only one the merge is expected to
        // read.
        QImage mask(1, 1, QImage::Format_RGB888);
        mask.setPixel(0, 0, qRgb(c.alpha, 0, 0));
        QImage colour(1, 1, QImage::Format_RGB32);
        colour.setPixel(0, 0, c.colour);
        const QImage merged = mergeMask(mask, colour);
        EXPECT_EQ(merged.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(merged.pixel(0, 0), c.merged) << c.alpha;
    }
}

TEST(GlowGeometryTest, WindowHoleAndRingFollowSizeAndPicture)
{
    // The window grows by size on every side plus one pixel. Size 4 gives 60 + 8 + 1 = 69 by 20 +
    // 8 + 1 = 29 at (96, 46), with the hole at offset (4, 4). A 16-pixel picture adds 20 pixels of
    // width: on the right, or on the left with the window moved to x = 76 and the hole and ring
    // moved to x = 24.
    const QRect control(100, 50, 60, 20);
    const struct {
        const char* name;
        int size, glyphWidth;
        bool before;
        QRect window, hole, ring;
    } cases[] = {
        {"plain", 4, 0, false, {96, 46, 69, 29}, {4, 4, 60, 20}, {4, 4, 61, 21}},
        {"no ring", 0, 0, false, {100, 50, 61, 21}, {0, 0, 60, 20}, {2, 2, 57, 17}},
        {"widest", 14, 0, false, {86, 36, 89, 49}, {14, 14, 60, 20}, {9, 9, 71, 31}},
        {"picture after", 4, 16, false, {96, 46, 89, 29}, {4, 4, 60, 20}, {4, 4, 61, 21}},
        {"picture before", 4, 16, true, {76, 46, 89, 29}, {24, 4, 60, 20}, {24, 4, 61, 21}},
    };
    for (const auto& c : cases) {
        const GlowGeometry geometry = glowGeometry(control, c.size, c.glyphWidth, c.before);
        EXPECT_EQ(geometry.window, c.window) << c.name;
        EXPECT_EQ(geometry.hole, c.hole) << c.name;
        EXPECT_EQ(geometry.ringArea, c.ring) << c.name;
        // The region is the whole window except the hole. Its bounding box is the window, it does
        // not touch the hole, and together with the hole it fills the window.
        const QRegion region = glowRegion(geometry);
        EXPECT_EQ(region.boundingRect(), QRect(QPoint(0, 0), c.window.size())) << c.name;
        EXPECT_FALSE(region.intersects(c.hole)) << c.name;
        EXPECT_EQ(region.united(c.hole), QRegion(QRect(QPoint(0, 0), c.window.size()))) << c.name;
    }
}

TEST(GlowMaskTest, RingIsWhiteAroundABlackInside)
{
    // The same geometry as the "plain" row above, so the mask is 69 by 29 with the control's hole
    // at (4, 4).
    const GlowGeometry geometry = glowGeometry(QRect(0, 0, 60, 20), 4, 0, false);
    const QImage mask = glowMask(geometry, 4, 5);
    ASSERT_EQ(mask.format(), QImage::Format_RGB888);
    ASSERT_EQ(mask.size(), QSize(69, 29));
    const auto grey = [&](int x, int y) { return qRed(mask.pixel(x, y)); };
    EXPECT_EQ(grey(0, 0), 0); // outside the ring
    EXPECT_EQ(grey(68, 28), 0);
    EXPECT_EQ(grey(34, 14), 0);   // the inside stays black
    // A white band about 4 pixels thick lies round y = 4. By y = 7 it is black again, so the band
    // does not fill the inside.
    for (const int y : {3, 4, 5}) // the top edge, about 4 pixels thick round y = 4
        EXPECT_EQ(grey(34, y), 255) << y;
    EXPECT_EQ(grey(34, 7), 0);
    EXPECT_EQ(grey(4, 14), 255);  // the left edge
    EXPECT_EQ(grey(63, 14), 255); // the right edge

    // Geometry and ring sizes of 0 give a solid white rectangle instead of a band, still black at
    // the window's corner.
    const QImage filled = glowMask(glowGeometry(QRect(0, 0, 60, 20), 0, 0, false), 0, 5);
    EXPECT_EQ(qRed(filled.pixel(30, 10)), 255); // no ring: a filled white rectangle
    EXPECT_EQ(qRed(filled.pixel(0, 0)), 0);
}
