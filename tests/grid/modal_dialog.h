#pragma once
// Plays the user on a grid dialog that a command opens modally.
#include <QApplication>
#include <QTimer>
#include <functional>

// Runs `command`, which opens a `Dialog` modally; `act` plays the user once that dialog is up and
// active (editors only lose the focus, and store, once their window is active). The command
// returns when the dialog has closed.
template <class Dialog>
void whileModal(const std::function<void()>& command, const std::function<void(Dialog&)>& act)
{
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isActiveWindow()) {
            timer.stop();
            act(*dialog);
        }
    });
    timer.start();
    command();
    timer.stop();
}
