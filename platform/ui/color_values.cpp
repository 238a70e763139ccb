/*
 * Packs colours into 32-bit values and unpacks them. RGB keeps red in the low byte; system colour
 * n is 0xFF000000 + n. colorOfValue tells the two apart by the top byte and sends system numbers
 * to the palette.
 */
#include "platform/ui/color_values.h"

#include "platform/ui/system_colors.h"

namespace {
constexpr ColorValue kSystemFlag = 0xFF000000u;
}

ColorValue colorValue(const QColor& color)
{
    // Converts from any colour spec first; alpha is dropped.
    const QColor rgb = color.toRgb();
    return rgbColorValue(static_cast<ColorValue>(rgb.red()), static_cast<ColorValue>(rgb.green()),
                         static_cast<ColorValue>(rgb.blue()));
}

ColorValue systemColorValue(int index)
{
    return kSystemFlag + static_cast<ColorValue>(index);
}

std::optional<int> systemColorIndex(ColorValue value)
{
    // Any value whose top eight bits are all set counts as a system colour. 0xFF000005 gives 5.
    if ((value & kSystemFlag) != kSystemFlag)
        return std::nullopt;
    return static_cast<int>(value & ~kSystemFlag);
}

QColor colorOfValue(ColorValue value, const QPalette& palette)
{
    if (const auto index = systemColorIndex(value))
        return systemColor(*index, palette);
    // An RGB value ignores its top byte: 0x0080FF00 paints red 0, green 255, blue 128.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                  static_cast<int>(value >> 16 & 0xFF));
}
