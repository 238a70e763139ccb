#include "platform/ui/system_colors.h"

#include <array>

namespace {
constexpr QPalette::ColorGroup kActive = QPalette::Active;
constexpr QPalette::ColorGroup kInactive = QPalette::Inactive;
constexpr QPalette::ColorGroup kDisabled = QPalette::Disabled;

// In Windows' order; captions and borders, which Qt leaves to the window system, take the roles
// nearest in purpose.
constexpr std::array<SystemColorRole, kSystemColorCount> kRoles{{
    {kActive, QPalette::Button},            // 0 scroll bar
    {kActive, QPalette::Dark},              // 1 desktop
    {kActive, QPalette::Highlight},         // 2 active caption
    {kInactive, QPalette::Mid},             // 3 inactive caption
    {kActive, QPalette::Window},            // 4 menu
    {kActive, QPalette::Base},              // 5 window
    {kActive, QPalette::Shadow},            // 6 window frame
    {kActive, QPalette::WindowText},        // 7 menu text
    {kActive, QPalette::Text},              // 8 window text
    {kActive, QPalette::HighlightedText},   // 9 caption text
    {kActive, QPalette::Window},            // 10 active border
    {kInactive, QPalette::Window},          // 11 inactive border
    {kActive, QPalette::Mid},               // 12 application workspace
    {kActive, QPalette::Highlight},         // 13 highlight
    {kActive, QPalette::HighlightedText},   // 14 highlighted text
    {kActive, QPalette::Button},            // 15 button face
    {kActive, QPalette::Dark},              // 16 button shadow
    {kDisabled, QPalette::Text},            // 17 grey text
    {kActive, QPalette::ButtonText},        // 18 button text
    {kInactive, QPalette::HighlightedText}, // 19 inactive caption text
    {kActive, QPalette::Light},             // 20 button highlight
    {kActive, QPalette::Shadow},            // 21 3-D dark shadow
    {kActive, QPalette::Midlight},          // 22 3-D light
    {kActive, QPalette::ToolTipText},       // 23 tooltip text
    {kActive, QPalette::ToolTipBase},       // 24 tooltip background
}};
} // namespace

SystemColorRole systemColorRole(int index)
{
    return kRoles.at(index);
}

QColor systemColor(int index, const QPalette& palette)
{
    if (index < 0 || index >= kSystemColorCount)
        return {};
    const SystemColorRole where = kRoles[index];
    return palette.color(where.group, where.role);
}
