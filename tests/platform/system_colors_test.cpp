// Colour values as dialogs exchange them, the system colours behind them and the pickers' table.
#include "platform/ui/color_table.h"
#include "platform/ui/color_values.h"
#include "platform/ui/system_colors.h"

#include <gtest/gtest.h>

namespace {
// A palette whose every role has a colour of its own, so that a test can tell roles apart.
QPalette distinctPalette()
{
    QPalette palette;
    int shade = 0;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setColor(group, static_cast<QPalette::ColorRole>(role),
                             QColor(shade / 256, shade % 256, 7 * role));
        shade += 50;
    }
    return palette;
}

struct ValueCase {
    const char* name;
    QColor color;
    ColorValue value;
};

class ColorValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ColorValueTest, RgbIsWrittenBlueGreenRedAndReadBack)
{
    const ValueCase& row = GetParam();
    EXPECT_EQ(colorValue(row.color), row.value);
    EXPECT_EQ(colorOfValue(row.value, QPalette()), row.color);
    EXPECT_FALSE(systemColorIndex(row.value));
}

INSTANTIATE_TEST_SUITE_P(Colors, ColorValueTest,
                         ::testing::Values(ValueCase{"black", QColor(0, 0, 0), 0x00000000},
                                           ValueCase{"red", QColor(255, 0, 0), 0x000000FF},
                                           ValueCase{"blue", QColor(0, 0, 255), 0x00FF0000},
                                           ValueCase{"lightCyan", QColor(204, 255, 255),
                                                     0x00FFFFCC},
                                           ValueCase{"white", QColor(255, 255, 255), 0x00FFFFFF}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SystemColorValue, IsTheFlagPlusTheNumberAndPaintsThePalettesRole)
{
    const QPalette palette = distinctPalette();
    struct Case {
        int index;
        ColorValue value;
        QPalette::ColorRole role;
    };
    for (const Case& row : {Case{kSystemWindow, 0xFF000005, QPalette::Base},
                            Case{kSystemWindowText, 0xFF000008, QPalette::Text},
                            Case{kSystemButtonFace, 0xFF00000F, QPalette::Button},
                            Case{24, 0xFF000018, QPalette::ToolTipBase}}) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(systemColorValue(row.index), row.value);
        EXPECT_EQ(systemColorIndex(row.value), row.index);
        EXPECT_EQ(colorOfValue(row.value, palette), palette.color(QPalette::Active, row.role));
    }
}

TEST(SystemColorValue, OutOfTheTablePaintsNothing)
{
    EXPECT_FALSE(systemColor(-1, QPalette()).isValid());
    EXPECT_FALSE(colorOfValue(systemColorValue(kSystemColorCount), QPalette()).isValid());
}

TEST(SystemColorTable, EveryColourResolvesToAValidColour)
{
    const QPalette palette = distinctPalette();
    for (int index = 0; index < kSystemColorCount; ++index) {
        const SystemColorRole where = systemColorRole(index);
        EXPECT_EQ(systemColor(index, palette), palette.color(where.group, where.role)) << index;
        EXPECT_TRUE(systemColor(index, palette).isValid()) << index;
    }
}

TEST(ColorTable, HoldsBasicThenSystemThenLightShadesThenTwoBlackCustomEntries)
{
    const ColorTable table = initialColorTable();
    EXPECT_EQ(table[0], rgbColorValue(0, 0, 0));
    EXPECT_EQ(table[1], rgbColorValue(128, 0, 0));
    EXPECT_EQ(table[8], rgbColorValue(192, 192, 192));
    EXPECT_EQ(table[15], rgbColorValue(255, 255, 255));
    for (int system = 0; system < kSystemColorCount; ++system)
        EXPECT_EQ(table[kFirstSystemColorEntry + system], systemColorValue(system)) << system;
    EXPECT_EQ(table[41], rgbColorValue(240, 202, 166));
    EXPECT_EQ(table[42], rgbColorValue(192, 220, 192));
    EXPECT_EQ(table[43], rgbColorValue(240, 251, 255));
    EXPECT_EQ(table[kTitleCustomEntry], 0u);
    EXPECT_EQ(table[kDataCustomEntry], 0u);
}

TEST(ColorTable, FirstFixedEntryEqualToAValue)
{
    ColorTable table = initialColorTable();
    // A custom entry equal to a value is never the answer: only fixed entries are.
    table[kTitleCustomEntry] = rgbColorValue(204, 255, 255);
    struct Case {
        ColorValue value;
        int entry;
    };
    for (const Case& row :
         {Case{rgbColorValue(0, 0, 0), 0}, Case{rgbColorValue(255, 255, 255), 15},
          Case{systemColorValue(kSystemWindow), 21}, Case{systemColorValue(kSystemButtonFace), 31},
          Case{rgbColorValue(240, 251, 255), 43}, Case{rgbColorValue(204, 255, 255), -1},
          Case{systemColorValue(30), -1}}) {
        EXPECT_EQ(firstFixedColorEntry(table, row.value), row.entry) << std::hex << row.value;
    }
}
} // namespace
