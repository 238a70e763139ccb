#pragma once
// A stand-in for the user and the desktop: records every box shown and answers from a script.
// Installed for its lifetime; the previous effects come back when it is destroyed.
#include "platform/ui/ui_effects.h"

#include <QStringList>
#include <vector>

class RecordingUiEffects final : public UiEffects {
public:
    struct Box {
        QString kind; // "message", "confirm", "warning", "error", "input"
        QString title;
        QString text;
        bool masked = false;
        bool underWaitCursor = false; // the hourglass was up when the box appeared
    };

    RecordingUiEffects() : previous_(installUiEffects(this)) {}
    ~RecordingUiEffects() override { installUiEffects(previous_); }

    std::vector<Box> boxes;
    // Next answers of askText, in order; a null QString, or no answer left, cancels the box.
    QStringList textAnswers;
    bool confirmAnswer = true; // what every question box answers: OK (true) or Cancel
    std::optional<QFont> fontAnswer;
    std::optional<QColor> colorAnswer;
    bool openSucceeds = true;
    QStringList openedTargets;
    QString clipboard;

    void showMessage(const QString& text) override { record({"message", {}, text}); }
    bool confirm(const QString& text) override
    {
        record({"confirm", {}, text});
        return confirmAnswer;
    }
    void showWarning(const QString& text) override { record({"warning", {}, text}); }
    void showError(const QString& title, const QString& text) override
    {
        record({"error", title, text});
    }
    std::optional<QString> askText(const QString& caption, const QString& prompt, const QString&,
                                   bool masked) override;
    std::optional<QFont> chooseFont(const QFont&) override { return fontAnswer; }
    std::optional<QColor> chooseColor(const QColor&) override { return colorAnswer; }
    bool openDocument(const QString& target) override
    {
        openedTargets << target;
        return openSucceeds;
    }
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }

private:
    void record(Box box);

    UiEffects* previous_;
};
