#pragma once
// The application-wide watcher behind the focus highlighters: it sees every event of the program's
// widgets before they do, passes each one on untouched, and steers the current highlighter on
// activation, focus changes and moves.
#include <QObject>

class FocusHook : public QObject {
public:
    FocusHook();
    ~FocusHook() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
