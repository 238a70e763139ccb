/*
 * Picks the controls to repaint: either the window itself, or the icon-less buttons found by
 * walking down its children.
 */
#include "formhelpers/cue_repaint.h"

#include <QAbstractButton>
#include <QStackedWidget>
#include <QWidget>

namespace {

QList<QWidget*> childControls(const QWidget& parent)
{
    QList<QWidget*> children;
    for (QObject* child : parent.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Child windows are left out, since they are top-level windows of their own.
        if (control && !control->isWindow())
            children << control;
    }
    return children;
}

bool isHiddenPage(const QWidget& control)
{
    const auto* pages = qobject_cast<const QStackedWidget*>(control.parentWidget());
    return pages && pages->currentWidget() != &control;
}

void collectButtons(QWidget* control, QList<QWidget*>& found)
{
    // A button ends the walk down its branch, and one with an icon is skipped. A stacked widget's
    // page that is not current is skipped with everything on it.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->icon().isNull())
            found << button;
        return;
    }
    if (isHiddenPage(*control))
        return;
    for (QWidget* child : childControls(*control))
        collectButtons(child, found);
}

} // namespace

QList<QWidget*> controlsToRepaint(QWidget* window, bool all)
{
    if (all)
        return {window};
    QList<QWidget*> found;
    collectButtons(window, found);
    return found;
}
