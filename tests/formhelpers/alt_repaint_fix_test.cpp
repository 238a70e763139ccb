// The accelerator repaint: inert under the program's style, and under a style that hides the
// underlines until Alt, the idle pass's bookkeeping of the program's windows and their repaints.
#include "formhelpers/AltRepaintFix.h"
#include "formhelpers/keyboard_cues.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A style that hides the accelerator underlines until Alt is pressed, as some desktops do.
class UnderlinesOnAltStyle : public QProxyStyle {
public:
    // Builds on Fusion and overrides a single hint, so everything except the underline behaviour
    // is drawn as Fusion draws it.
    UnderlinesOnAltStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Answering 0 for SH_UnderlineShortcut is what SetUp relies on for underlinesWaitForAlt to
        // report true under this style.
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Counts the paint events a control receives.
class PaintCounter : public QObject {
public:
    // The filter is installed on the control itself, so it sees every event the control gets. Qt
    // removes an event filter whose object is deleted, so the counter can simply go out of scope.
    explicit PaintCounter(QWidget* control) { control->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets the paint through, so counting never changes what is drawn.
        return false;
    }
};

// A shown window with one button, watched by its own accelerator repaint.
class AltRepaintFixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QApplication takes ownership of the new style.
        QApplication::setStyle(new UnderlinesOnAltStyle);
        ASSERT_TRUE(underlinesWaitForAlt(*QApplication::style()));
        (new QVBoxLayout(&window))->addWidget(button);
        window.show();
        // Waits for exposure so that paints and idle passes act on a window that is really on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        fix = std::make_unique<TAltRepaintFix>(&window);
        // active() is expected to be true only because this style hides underlines; the inert test
        // below shows it false under the program's own style.
        ASSERT_TRUE(fix->active());
    }
    void TearDown() override
    {
        // The fix is destroyed before the style is swapped and before the window member goes, so
        // it never outlives what it watches. Setting Fusion afterwards makes QApplication delete
        // the test style.
        fix.reset();
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    }

    // Gathers the form of each FList entry, in list order, so tests can count how often a window
    // is watched.
    QList<QWidget*> watched() const
    {
        QList<QWidget*> forms;
        for (const auto& entry : fix->FList())
            forms << entry->Form();
        return forms;
    }
    // The paints the button receives during one idle pass.
    int paintsInPass()
    {
        // The counter lives only for this call, so it counts just the paint events delivered
        // during idlePass itself; an update deferred past the pass would not show.
        PaintCounter paints(button);
        fix->idlePass();
        return paints.count;
    }

    QWidget window;
    QPushButton* button = new QPushButton("&Salir");
    std::unique_ptr<TAltRepaintFix> fix;
};

// Runs without the fixture, so the style is whatever the application started with, and that style
// must always show the underlines.
TEST(AltRepaintFixStyle, IsInertWhereTheUnderlinesAlwaysShow)
{
    ASSERT_FALSE(underlinesWaitForAlt(*QApplication::style()))
        << QApplication::style()->name().toStdString();
    QWidget window;
    window.show();
    TAltRepaintFix fix(&window);
    // RepaintAll starts true even when the fix does nothing; while inactive, an idle pass adds no
    // windows at all.
    EXPECT_TRUE(fix.RepaintAll());
    EXPECT_FALSE(fix.active());
    fix.idlePass();
    EXPECT_TRUE(fix.FList().empty());
}

TEST_F(AltRepaintFixTest, WatchesEachDialogAndMainWindowOnceAndNothingElse)
{
    // A top-level window that was never shown is watched too, while the popup menu and the tool
    // window must not be.
    QWidget hiddenWindow;
    QMenu menu;
    menu.addAction("&Copiar");
    menu.popup(QPoint(10, 10));
    QWidget tool(nullptr, Qt::Tool);
    tool.show();
    auto dialog = std::make_unique<QWidget>(&window, Qt::Dialog);

    // Two passes in a row must not add any window a second time.
    fix->idlePass();
    fix->idlePass();
    QList<QWidget*> forms = watched();
    EXPECT_EQ(forms.count(&window), 1);
    EXPECT_EQ(forms.count(&hiddenWindow), 1);
    EXPECT_EQ(forms.count(dialog.get()), 1);
    EXPECT_FALSE(forms.contains(&menu));
    EXPECT_FALSE(forms.contains(&tool));
    // Every entry left after the passes must report Used().
    for (const auto& entry : fix->FList())
        EXPECT_TRUE(entry->Used());
}

TEST_F(AltRepaintFixTest, ForgetsADestroyedDialogAtTheNextPass)
{
    auto dialog = std::make_unique<QWidget>(&window, Qt::Dialog);
    auto* dialogButton = new QPushButton("&Aceptar", dialog.get());
    dialog->show();
    fix->idlePass();
    ASSERT_TRUE(watched().contains(dialog.get()));
    const qsizetype before = fix->FList().size();

    // Alt is pressed on the dialog's button before the dialog goes, so it is destroyed with a cue
    // change behind it.
    QTest::keyClick(dialogButton, Qt::Key_Alt);
    dialog.reset();
    // A window made where the old one was must not be taken for it.
    auto successor = std::make_unique<QWidget>(&window, Qt::Dialog);
    fix->idlePass();
    // The count stays as before: the dead entry is dropped and the successor comes in as one new
    // entry. No entry may be left pointing at nothing.
    EXPECT_EQ(fix->FList().size(), before);
    EXPECT_EQ(watched().count(successor.get()), 1);
    EXPECT_FALSE(watched().contains(nullptr));
}

TEST_F(AltRepaintFixTest, RepaintsAWindowOnceAfterAltAndNotOtherwise)
{
    // A first pass registers the window, so the counted passes below start from a settled state.
    fix->idlePass();
    EXPECT_EQ(paintsInPass(), 0) << "nothing changed";

    // Three Alt presses before one pass still cost a single paint, because changes are gathered
    // and repainted together at the pass.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(button, Qt::Key_Alt);
    EXPECT_EQ(paintsInPass(), 1) << "a burst of cue changes costs one repaint";
    // The pass after that paints nothing, so the repaint must clear what was pending.
    EXPECT_EQ(paintsInPass(), 0);
}

TEST_F(AltRepaintFixTest, AWindowKeepsTheRepaintModeItWasFirstSeenWith)
{
    fix->idlePass();
    // Entries found before setRepaintAll(false) keep true; only the dialog found afterwards gets
    // false.
    fix->setRepaintAll(false);
    auto dialog = std::make_unique<QWidget>(&window, Qt::Dialog);
    fix->idlePass();
    for (const auto& entry : fix->FList())
        EXPECT_EQ(entry->RepaintAll(), entry->Form() == &window);
}

TEST_F(AltRepaintFixTest, RunsItsPassWhenTheProgramFallsIdle)
{
    fix->idlePass();
    PaintCounter paints(button);
    QTest::keyClick(button, Qt::Key_Alt);
    // A zero-time timer ends the local loop after one turn. The test expects the fix's own idle
    // pass to have run in that turn, with no call to idlePass, painting the button and clearing
    // NeedRepaint.
    QEventLoop idle;
    QTimer::singleShot(0, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_GE(paints.count, 1);
    EXPECT_FALSE(fix->FList().front()->NeedRepaint());
}

} // namespace
