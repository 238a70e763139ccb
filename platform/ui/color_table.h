#pragma once
// The colour pickers' table, one for the whole run: 44 fixed colours (16 basic colours, the 25
// system colours, 3 light shades) and two custom colours, one per picker, that start as black.
#include "platform/ui/color_values.h"

#include <array>

inline constexpr int kFirstSystemColorEntry = 16; // system colour n is entry 16 + n
inline constexpr int kFixedColorCount = 44;
inline constexpr int kTitleCustomEntry = 44;
inline constexpr int kDataCustomEntry = 45;

using ColorTable = std::array<ColorValue, 46>;

ColorTable initialColorTable();
// The table every picker shares; its custom entries are kept between dialogs.
ColorTable& sharedColorTable();
// The first of the fixed entries whose value equals `value`, or -1 when none does.
int firstFixedColorEntry(const ColorTable& table, ColorValue value);
