#pragma once
// 32-bit colour values, as dialogs exchange colours: 0x00BBGGRR for an RGB colour, 0xFF000000 + n
// for system colour n (resolved through the system-colour table).
#include <QColor>
#include <QPalette>
#include <cstdint>
#include <optional>

using ColorValue = std::uint32_t;

constexpr ColorValue rgbColorValue(ColorValue red, ColorValue green, ColorValue blue)
{
    return red | green << 8 | blue << 16;
}
ColorValue colorValue(const QColor& color);
ColorValue systemColorValue(int index);
// The system colour number a value stands for, or nullopt for an RGB value.
std::optional<int> systemColorIndex(ColorValue value);
// The colour a value paints in the palette; a system number out of range gives an invalid colour.
QColor colorOfValue(ColorValue value, const QPalette& palette);
