#pragma once
// TAltRepaintFix: makes the accelerator underlines appear on every control of every window of the
// program when the user presses Alt. Each window whose keyboard cues changed is repainted once, at
// the next idle moment. It only does anything under a style that hides the underlines until Alt is
// pressed; where they always show (Fusion, the program's style) it stays inert for its whole life.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class KeyboardCueSource;

// One watched window: notes the keyboard-cue changes that reach it and repaints its controls.
class TFormObj : public QObject {
    Q_OBJECT
public:
    // Starts watching `form`, marked as seen in the current idle pass.
    TFormObj(QWidget* form, bool repaintAll);

    // The watched window; null once it has been destroyed.
    QWidget* Form() const { return form_; }
    bool RepaintAll() const { return repaintAll_; }
    bool Used() const { return used_; }
    void setUsed(bool used) { used_ = used; }
    bool NeedRepaint() const { return needRepaint_; }

    // Repaints the window's controls, all or only the button-like ones, when a keyboard-cue change
    // has arrived since the last repaint.
    void DoRepaint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> form_;
    bool repaintAll_;
    bool used_ = true;
    bool needRepaint_ = false;
};

class TAltRepaintFix : public QObject {
    Q_OBJECT
public:
    explicit TAltRepaintFix(QObject* owner = nullptr);

    // Repaint every control of a window (true, the start value) or only its buttons; a window
    // keeps the value in force when it was first seen.
    bool RepaintAll() const { return repaintAll_; }
    void setRepaintAll(bool on) { repaintAll_ = on; }

    // Whether the component watches windows at all; decided once, at creation.
    bool active() const { return cues_ != nullptr; }
    // The watched windows, in the order they were first seen.
    const std::vector<std::unique_ptr<TFormObj>>& FList() const { return list_; }

    // The pass each idle moment runs: picks up the program's new windows, drops the destroyed
    // ones and repaints those whose keyboard cues changed.
    void idlePass();

private:
    TFormObj* entryOf(const QWidget* form) const;

    bool repaintAll_ = true;
    std::vector<std::unique_ptr<TFormObj>> list_;
    KeyboardCueSource* cues_ = nullptr;
};
