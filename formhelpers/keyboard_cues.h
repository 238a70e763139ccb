#pragma once
// Keyboard cues: the accelerator underlines of captions, which some styles hide until the user
// presses Alt. Qt sends no message when they appear, so an Alt press stands for one: each window
// where Alt goes down receives a keyboard-cue event.
#include <QEvent>
#include <QObject>

class QStyle;

// Whether the style hides the underlines until Alt is pressed; where they always show, nothing
// ever needs repainting for them.
bool underlinesWaitForAlt(const QStyle& style);

// The event a window receives when its keyboard-cue state changes.
QEvent::Type keyboardCueEvent();

// Sends the keyboard-cue event to the window of every control that sees Alt go down, for as long
// as it lives.
class KeyboardCueSource : public QObject {
    Q_OBJECT
public:
    explicit KeyboardCueSource(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
