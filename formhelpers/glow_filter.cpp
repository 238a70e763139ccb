/*
 * Decides whether a focused control gets the glow. controlTraits reduces a widget to a kind and
 * the integer in its "Tag" property, and glowWanted tests those traits against the filter. An
 * empty include set means every control is wanted except those the exclude set rules out. Any
 * include flag turns the filter into a pure allow list, and then the exclude set plays no part.
 */
#include "formhelpers/glow_filter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVariant>

namespace {

constexpr char kTagProperty[] = "Tag";

bool isButton(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::OtherButton;
}

bool wantedWithoutIncludes(const GlowFilter& filter, const ControlTraits& control)
{
    // Only push buttons fall to ecButton; other buttons stay wanted.
    if (filter.exclude.testFlag(ecButton) && control.kind == ControlKind::PushButton)
        return false;
    // For example, with controlTag 5 and ecTagValue set, a control whose Tag is 5 is dropped.
    return !(filter.exclude.testFlag(ecTagValue) && control.tag == filter.controlTag);
}

ControlKind widgetKind(const QWidget* widget)
{
    // The order of the tests matters: a QPushButton is also a QAbstractButton, so it must be
    // tested first or it would come out as OtherButton.
    if (qobject_cast<const QLineEdit*>(widget))
        return ControlKind::SingleLineEdit;
    if (qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget))
        return ControlKind::Memo;
    if (qobject_cast<const QListView*>(widget))
        return ControlKind::ListBox;
    if (qobject_cast<const QComboBox*>(widget))
        return ControlKind::ComboBox;
    if (qobject_cast<const QPushButton*>(widget))
        return ControlKind::PushButton;
    if (qobject_cast<const QAbstractButton*>(widget))
        return ControlKind::OtherButton;
    return ControlKind::Other;
}

} // namespace

bool glowWanted(const GlowFilter& filter, const ControlTraits& control, const ControlTraits& parent)
{
    // A default-constructed QFlags is the empty set, so this is true only when no include flag is
    // set.
    if (filter.include == IncludeControlSet())
        return wantedWithoutIncludes(filter, control);
    const IncludeControlSet& include = filter.include;
    // The combo-box case also takes a control whose parent is a combo box, because focus can sit
    // in the combo's own line edit, which classifies as SingleLineEdit.
    return (include.testFlag(icEdit) && control.kind == ControlKind::SingleLineEdit) ||
           (include.testFlag(icMemo) && control.kind == ControlKind::Memo) ||
           (include.testFlag(icListBox) && control.kind == ControlKind::ListBox) ||
           (include.testFlag(icComboBox) &&
            (control.kind == ControlKind::ComboBox || parent.kind == ControlKind::ComboBox)) ||
           (include.testFlag(icButton) && isButton(control.kind)) ||
           (include.testFlag(icTagValue) && control.kind != ControlKind::None &&
            control.tag == filter.controlTag);
}

ControlTraits controlTraits(const QWidget* widget)
{
    if (!widget)
        return {};
    // QVariant::toInt gives 0 for an unset property, so untagged widgets carry tag 0.
    return {widgetKind(widget), widget->property(kTagProperty).toInt()};
}
