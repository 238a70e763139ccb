/*
 * The desktop's implementation of UiEffects, built on Qt's standard dialogs, the clipboard and
 * QDesktopServices. Every dialog is parented to the active window, which is null when none is
 * active. Cancelled dialogs answer nullopt. uiEffects returns the object a test has installed, or
 * this file's single static instance when none is installed.
 */
#include "platform/ui/ui_effects.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

namespace {
class DesktopUiEffects final : public UiEffects {
public:
    void showMessage(const QString& text) override
    {
        // With no icon, and titled with the application title rather than by the caller.
        QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }

    bool confirm(const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, applicationTitle(), text,
                        QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
        // OK is the default button, so Enter confirms; any other ending, closing the box included,
        // gives false.
        box.setDefaultButton(QMessageBox::Ok);
        return box.exec() == QMessageBox::Ok;
    }

    void showWarning(const QString& text) override
    {
        QMessageBox::warning(QApplication::activeWindow(), applicationTitle(), text);
    }

    void showError(const QString& title, const QString& text) override
    {
        // Titled by the caller, unlike the other boxes.
        QMessageBox::critical(QApplication::activeWindow(), title, text);
    }

    std::optional<QString> askText(const QString& caption, const QString& prompt,
                                   const QString& initial, bool masked) override
    {
        bool ok = false;
        const QString text =
            QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                  masked ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
        // Only cancelling gives nullopt; an accepted empty entry returns an empty string.
        if (!ok)
            return std::nullopt;
        return text;
    }

    std::optional<QFont> chooseFont(const QFont& initial) override
    {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial, QApplication::activeWindow());
        if (!ok)
            return std::nullopt;
        return font;
    }

    std::optional<QColor> chooseColor(const QColor& initial) override
    {
        const QColor color = QColorDialog::getColor(initial, QApplication::activeWindow());
        // The colour dialog reports cancelling with an invalid colour, not a flag.
        if (!color.isValid())
            return std::nullopt;
        return color;
    }

    bool openDocument(const QString& target) override
    {
        // QUrl parses the target in tolerant mode; openUrl reports a failed launch as false.
        return QDesktopServices::openUrl(QUrl(target));
    }

    QString clipboardText() override { return QGuiApplication::clipboard()->text(); }

    void setClipboardText(const QString& text) override
    {
        QGuiApplication::clipboard()->setText(text);
    }
};

// Lives for the whole program. installedEffects is not owned and must outlive its installation.
DesktopUiEffects desktopEffects;
UiEffects* installedEffects = nullptr;
} // namespace

UiEffects& uiEffects()
{
    return installedEffects ? *installedEffects : desktopEffects;
}

UiEffects* installUiEffects(UiEffects* effects)
{
    // Returns the previous effects so a test can put them back when it ends.
    return std::exchange(installedEffects, effects);
}

QString applicationTitle()
{
    // Whatever name QCoreApplication has been given.
    return QCoreApplication::applicationName();
}
