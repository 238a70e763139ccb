/*
 * Classifies widgets for the glow and finds how much of a control is left on screen once its
 * parents have clipped it.
 */
#include "formhelpers/glow_target.h"

#include <QComboBox>
#include <QWidget>

namespace {

QRect screenRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

bool isForm(const QWidget* widget)
{
    if (!widget || !widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    // Popups, tooltips, tool windows and the like have other window types, so they are not forms.
    return type == Qt::Window || type == Qt::Dialog;
}

bool isProgramControl(const QWidget* widget)
{
    // A control inside a popup menu or a drop-down list has a non-form window, so it is rejected
    // here.
    return widget && !widget->isWindow() && isForm(widget->window());
}

QRect visibleScreenRect(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    // The rectangle starts as the whole combo box when the control is its edit part.
    QRect visible = screenRect(qobject_cast<const QComboBox*>(parent) ? parent : control);
    for (const QWidget* above = parent; above; above = above->parentWidget()) {
        visible &= screenRect(above);
        // Clipping stops at the control's own window; widgets beyond it do not count.
        if (above->isWindow())
            break;
    }
    return visible;
}
