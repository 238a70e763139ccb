#pragma once
// Every modal or desktop effect the program has goes through this one interface, so that tests can
// stand in for the user (answering boxes) and for the desktop (clipboard, opening addresses).
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class UiEffects {
public:
    virtual ~UiEffects() = default;

    // Plain message box with an OK button, titled with the application title.
    virtual void showMessage(const QString& text) = 0;
    // Question box with OK and Cancel buttons; true when OK was chosen.
    virtual bool confirm(const QString& text) = 0;
    // Warning box with an OK button.
    virtual void showWarning(const QString& text) = 0;
    // Error box (error icon, OK button) with the given title.
    virtual void showError(const QString& title, const QString& text) = 0;
    // Input box; nullopt when cancelled. A masked box hides what is typed.
    virtual std::optional<QString> askText(const QString& caption, const QString& prompt,
                                           const QString& initial, bool masked) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    // The desktop's "open" of a web address or mailto: target; false when it failed.
    virtual bool openDocument(const QString& target) = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
};

// The effects in force: the desktop's own until a test installs another.
UiEffects& uiEffects();
// Installs effects (not owned; nullptr restores the desktop's) and answers the previous ones.
UiEffects* installUiEffects(UiEffects* effects);

// The application title: caption of the program's message and error boxes.
QString applicationTitle();
