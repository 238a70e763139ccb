#include "formhelpers/focus_hook.h"

#include "formhelpers/PFocusHelper.h"
#include "formhelpers/glow_target.h"
#include "platform/ui/handler_guard.h"

#include <QApplication>
#include <QEvent>

namespace {

void windowActivated(QWidget* window)
{
    auto* own = window->findChild<TPFocusHelper*>(QString(), Qt::FindDirectChildrenOnly);
    if (own)
        own->makeCurrent();
}

// A platform that activates every window it shows (the offscreen one does) may hand the activation
// to the glow window for a moment; the glow gives it straight back, so that is no leaving at all.
bool activationWentToGlow()
{
    return qobject_cast<TFocusWindow*>(QApplication::activeWindow()) != nullptr;
}

void react(QWidget* widget, QEvent::Type type)
{
    TPFocusHelper* helper = TPFocusHelper::current();
    switch (type) {
    case QEvent::WindowActivate:
        if (!isForm(widget))
            break;
        // A minimised window that is activated is left as a deactivation would leave it.
        if (!widget->isMinimized())
            windowActivated(widget);
        else if (helper)
            helper->HideHelper();
        break;
    case QEvent::WindowDeactivate:
        if (isForm(widget) && helper && !activationWentToGlow())
            helper->HideHelper();
        break;
    case QEvent::FocusOut:
        if (activationWentToGlow())
            break;
        if (helper)
            helper->HideHelper();
        widget->update();
        break;
    case QEvent::FocusIn:
        if (helper)
            helper->showOnFocusedControl(widget);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (helper)
            helper->followFocusControl(widget);
        break;
    default:
        break;
    }
}

} // namespace

FocusHook::FocusHook()
{
    qApp->installEventFilter(this);
}

FocusHook::~FocusHook()
{
    qApp->removeEventFilter(this);
}

bool FocusHook::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched->isWidgetType())
            runGuarded([&] { react(static_cast<QWidget*>(watched), event->type()); });
        break;
    default:
        break;
    }
    return false;
}
