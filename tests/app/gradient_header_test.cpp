/*
 * Checks GradientHeader's hundred bands, which run from the start colour to white, then paints a
 * 400×31 strip. The start colour sits at the bottom left and white at the top right. Columns 0 and
 * 3 fall in one band, as 400 pixels make 100 bands of four.
 */
#include "app/gradient_header.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(GradientHeader, GoesFromItsStartColourToWhiteInAHundredBands)
{
    const QColor start(255, 170, 255);
    EXPECT_EQ(GradientHeader::bandColor(start, 0), start);
    EXPECT_EQ(GradientHeader::bandColor(start, 99), QColor(Qt::white));
    EXPECT_EQ(GradientHeader::bandColor(QColor(179, 255, 179), 50), QColor(217, 255, 217));

    GradientHeader strip;
    strip.resize(400, 31);
    strip.setStartColor(start);
    const QImage painted = strip.grab().toImage();
    EXPECT_EQ(strip.height(), 31);
    EXPECT_EQ(QColor(painted.pixel(0, 30)), start);
    EXPECT_EQ(QColor(painted.pixel(399, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(painted.pixel(3, 15)), QColor(painted.pixel(0, 0))) << "4 px make one band";
}
