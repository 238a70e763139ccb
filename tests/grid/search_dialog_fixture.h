#pragma once
// Helpers that drive the search and replace dialog as a user does: find its controls by name,
// type, click, and read what its search buttons show.
#include "grid/CDSBuscar.h"
#include "grid/modal_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace search_dialog {
template <class W> W* control(QWidget& dialog, const char* name)
{
    W* found = dialog.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline QToolButton* button(QWidget& dialog, const char* name)
{
    return control<QToolButton>(dialog, name);
}

inline QLineEdit* edit(QWidget& dialog, const char* name)
{
    return control<QLineEdit>(dialog, name);
}

// Replaces the edit's text by typing it, one key event per character, accented ones included.
inline void type(QWidget& dialog, const char* name, const QString& text)
{
    QLineEdit* target = edit(dialog, name);
    target->setFocus();
    target->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    for (QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(target, char(character.unicode()));
            continue;
        }
        const auto key = Qt::Key(character.toUpper().unicode()); // Latin-1 keys are their codes
        QTest::sendKeyEvent(QTest::Click, target, key, QString(character), Qt::NoModifier);
    }
}

// Clicks the push button with that caption, on whichever page it is.
inline void clickCaption(QWidget& dialog, const QString& caption)
{
    for (QPushButton* candidate : dialog.findChildren<QPushButton*>()) {
        if (candidate->text() == caption) {
            QTest::mouseClick(candidate, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

// A search button as the user sees it: "caption#picture", with "-" for a disabled one.
inline QString looks(QToolButton* button)
{
    return button->text() + u'#' + QString::number(button->property("ImageIndex").toInt()) +
           (button->isEnabled() ? QString() : QStringLiteral("-"));
}

// Esc as the keyboard sends it: down, then up.
inline void pressEscape(QWidget& dialog)
{
    QWidget* focused = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyPress(focused, Qt::Key_Escape);
    QTest::keyRelease(focused, Qt::Key_Escape);
}
} // namespace search_dialog
