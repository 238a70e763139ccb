#pragma once
// TKeysOnForm: gives one window data-entry keyboard habits. Enter moves to the next field as Tab
// does (Shift+Enter to the previous one) and walks a data grid's columns and records; Alt+Left and
// Alt+Right move between fields; Esc can close the window or press a button; F1 to F10 can run
// buttons or handlers. It sees the window's keys before the focused control does.
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <functional>

class QKeyEvent;

class TKeysOnForm : public QObject {
    Q_OBJECT
public:
    static constexpr int kFunctionKeys = 10; // F1 to F10

    // A function key's handler: the window as sender, the key code (which it may change) and the
    // modifiers held.
    using KeyHandler =
        std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shiftState)>;

    // Serves `owner`, which must be a window; anything else raises "El Owner debe ser un Form".
    explicit TKeysOnForm(QObject* owner);

    QWidget* form() const { return form_; }

    // Esc closes the window; turning it on clears EscapeButton.
    bool CloseOnEscape() const { return closeOnEscape_; }
    void setCloseOnEscape(bool on);
    // Esc presses this button; setting one turns CloseOnEscape off.
    QPushButton* EscapeButton() const { return escapeButton_; }
    void setEscapeButton(QPushButton* button);
    // F1 … F10 (number 1 to 10) press this control when it is a push button; setting one clears
    // the key's handler.
    QWidget* FButton(int number) const;
    void setFButton(int number, QWidget* control);
    // F1 … F10 run this handler; setting one clears the key's button.
    const KeyHandler& OnF(int number) const;
    void setOnF(int number, KeyHandler handler);

    bool EnterAsTab() const { return enterAsTab_; }
    void setEnterAsTab(bool on) { enterAsTab_ = on; }
    bool EnterAsTabInDBGrid() const { return enterAsTabInDBGrid_; }
    void setEnterAsTabInDBGrid(bool on) { enterAsTabInDBGrid_ = on; }
    bool PriorControlOnALTLeft() const { return priorControlOnAltLeft_; }
    void setPriorControlOnALTLeft(bool on) { priorControlOnAltLeft_ = on; }
    bool NextControlOnALTRight() const { return nextControlOnAltRight_; }
    void setNextControlOnALTRight(bool on) { nextControlOnAltRight_ = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isKeyOfForm(QObject* receiver) const;
    bool enterPressed(bool backwards);
    bool movesOnRelease(const QKeyEvent& key) const;
    void keyReleased(const QKeyEvent& key);
    void escapeReleased();
    void functionKeyReleased(int number, int key, Qt::KeyboardModifiers modifiers);

    QWidget* form_;
    bool closeOnEscape_ = false;
    QPointer<QPushButton> escapeButton_;
    std::array<QPointer<QWidget>, kFunctionKeys> fButtons_;
    std::array<KeyHandler, kFunctionKeys> onF_;
    bool enterAsTab_ = false;
    bool enterAsTabInDBGrid_ = false;
    bool priorControlOnAltLeft_ = false;
    bool nextControlOnAltRight_ = false;
};
