#pragma once
// A shown main window, with the user and desktop played by a recording double, and helpers to
// reach controls by name and type into them with real key events.
#include "app/nif_main.h"
#include "support/recording_ui_effects.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TfNIFMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class W = QWidget> W* control(const char* name) const
    {
        W* found = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }
    QLabel* label(const char* name) const { return control<QLabel>(name); }

    // Replaces the edit's text by typing: select all, then one key event per character.
    void type(const char* name, const QString& text) const
    {
        QLineEdit* e = edit(name);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }

    // Gives w the keyboard focus; false when it did not arrive.
    static bool focusOn(QWidget* w)
    {
        w->setFocus();
        return QTest::qWaitFor([w] { return w->hasFocus(); });
    }

    static QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

    RecordingUiEffects ui;
    std::unique_ptr<TfNIFMain> window;
};
