/*
 * Builds the colour pickers' 46-entry table and keeps one copy for the run, created on the first
 * call of sharedColorTable. Entries 0–15 hold the basic colours, 16–40 the system colour values,
 * 41–43 the light shades, and 44 and 45 the custom colours. firstFixedColorEntry only searches the
 * first 44 entries.
 */
#include "platform/ui/color_table.h"

#include "platform/ui/system_colors.h"

namespace {
constexpr std::array<ColorValue, 16> kBasicColors{
    rgbColorValue(0, 0, 0),       rgbColorValue(128, 0, 0),     rgbColorValue(0, 128, 0),
    rgbColorValue(128, 128, 0),   rgbColorValue(0, 0, 128),     rgbColorValue(128, 0, 128),
    rgbColorValue(0, 128, 128),   rgbColorValue(128, 128, 128), rgbColorValue(192, 192, 192),
    rgbColorValue(255, 0, 0),     rgbColorValue(0, 255, 0),     rgbColorValue(255, 255, 0),
    rgbColorValue(0, 0, 255),     rgbColorValue(255, 0, 255),   rgbColorValue(0, 255, 255),
    rgbColorValue(255, 255, 255),
};
constexpr std::array<ColorValue, 3> kLightShades{
    rgbColorValue(240, 202, 166), rgbColorValue(192, 220, 192), rgbColorValue(240, 251, 255)};
} // namespace

ColorTable initialColorTable()
{
    // One iterator walks through all three fills: 16 + 25 + 3 entries leave it at
    // kTitleCustomEntry.
    ColorTable table{};
    auto next = table.begin();
    for (const ColorValue basic : kBasicColors)
        *next++ = basic;
    // These entries hold system values, not RGB, and are only turned into colours through a
    // palette when painted.
    for (int system = 0; system < kSystemColorCount; ++system)
        *next++ = systemColorValue(system);
    for (const ColorValue shade : kLightShades)
        *next++ = shade;
    table[kTitleCustomEntry] = rgbColorValue(0, 0, 0);
    table[kDataCustomEntry] = rgbColorValue(0, 0, 0);
    return table;
}

ColorTable& sharedColorTable()
{
    static ColorTable table = initialColorTable();
    return table;
}

int firstFixedColorEntry(const ColorTable& table, ColorValue value)
{
    for (int entry = 0; entry < kFixedColorCount; ++entry) {
        // Ties go to the lowest entry. No system entry can equal an RGB value, since its top byte
        // is set. Grey (192, 192, 192) gives 8.
        if (table[entry] == value)
            return entry;
    }
    return -1;
}
