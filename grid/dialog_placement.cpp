/*
 * Centres a dialog on the usable area of a screen.
 */
#include "grid/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget& window, const QWidget& over)
{
    const QScreen* screen = over.screen() ? over.screen() : QGuiApplication::primaryScreen();
    QRect frame = window.frameGeometry();
    // The frame geometry includes the title bar, so the whole window is centred.
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}
