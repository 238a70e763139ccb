/*
 * Turns each Alt press into a custom event sent to the top-level window of the widget that
 * receives the press. The event type is registered once, and underlinesWaitForAlt tells whether
 * the active style needs these cues at all.
 */
#include "formhelpers/keyboard_cues.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QWidget>

bool underlinesWaitForAlt(const QStyle& style)
{
    // A hint of 0 means the style draws no underlines until Alt is pressed.
    return style.styleHint(QStyle::SH_UnderlineShortcut) == 0;
}

QEvent::Type keyboardCueEvent()
{
    // The type is registered once, on the first call, and every later call returns the same value.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

KeyboardCueSource::KeyboardCueSource(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool KeyboardCueSource::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Auto-repeat presses are ignored, so holding Alt down sends only one cue.
        if (key.key() == Qt::Key_Alt && !key.isAutoRepeat()) {
            QEvent cue(keyboardCueEvent());
            QApplication::sendEvent(static_cast<QWidget*>(watched)->window(), &cue);
        }
    }
    // The filter only observes; the key press always carries on to its receiver.
    return false;
}
