#pragma once
// Which controls get the focus glow: the highlighter's include and exclude sets applied to what a
// control is. A plain decision, so that every combination can be checked without a window.
#include <QFlags>

class QWidget;

enum ExcludeControl { ecButton = 0x1, ecCheckBox = 0x2, ecRadioButton = 0x4, ecTagValue = 0x8 };
Q_DECLARE_FLAGS(ExcludeControlSet, ExcludeControl)
Q_DECLARE_OPERATORS_FOR_FLAGS(ExcludeControlSet)

enum IncludeControl {
    icEdit = 0x1,
    icMemo = 0x2,
    icListBox = 0x4,
    icComboBox = 0x8,
    icDateTimePicker = 0x10,
    icButton = 0x20,
    icDBLookupComboBox = 0x40,
    icRadioGroup = 0x80,
    icTagValue = 0x100,
};
Q_DECLARE_FLAGS(IncludeControlSet, IncludeControl)
Q_DECLARE_OPERATORS_FOR_FLAGS(IncludeControlSet)

// What the filter needs to know of a control: its kind and its tag.
enum class ControlKind {
    None,
    Other,
    SingleLineEdit,
    Memo,
    ListBox,
    ComboBox,
    PushButton,
    OtherButton
};

struct ControlTraits {
    ControlKind kind = ControlKind::None;
    int tag = 0;
};

struct GlowFilter {
    IncludeControlSet include;
    ExcludeControlSet exclude;
    int controlTag = 0;
};

// `control` has the focus, `parent` is its parent control (kind None when there is none).
bool glowWanted(const GlowFilter& filter, const ControlTraits& control,
                const ControlTraits& parent);

// The kind and tag of a widget, a null widget being kind None. The tag is the widget's "Tag"
// property (0 when unset).
ControlTraits controlTraits(const QWidget* widget);
