// The main window's focus glow: lime round the fields and buttons the user tabs through, none on
// the result box, the grids or the page tabs, and only ever one glow window.
#include "formhelpers/PFocusHelper.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Top-left corner in global coordinates with the widget's size, since the glow is a window of its
// own placed on the screen.
QRect screenRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

class MainWindowGlowTest : public MainWindowTest {
protected:
    // The window must be active: hasFocus, which focus() waits on, only turns true in the active
    // window.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        helper = window->findChild<TPFocusHelper*>("PFocusHelper1");
        ASSERT_NE(helper, nullptr);
    }

    void focus(QWidget* widget) const
    {
        // Gives the focus with the tab reason, as when the user tabs into the widget.
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->hasFocus(); }));
    }

    TFocusWindow* glow() const { return helper->focusWindow(); }
    // The glow stands Size (4) pixels round the control, one more on the right and at the bottom.
    static QRect glowAround(const QWidget* control)
    {
        // For a control at (100, 50) sized 107×21, the glow has left 96, top 46, width 116 and
        // height 30.
        return screenRect(control).adjusted(-4, -4, 5, 5);
    }

    TPFocusHelper* helper = nullptr;
};

} // namespace

TEST_F(MainWindowGlowTest, CarriesTheLimeHighlighterWithItsSettings)
{
    EXPECT_EQ(helper->Color(), rgbColorValue(0, 255, 0));
    EXPECT_EQ(helper->IncludeControls(), icEdit | icListBox | icComboBox | icDateTimePicker |
                                             icButton | icDBLookupComboBox | icRadioGroup);
    EXPECT_EQ(helper->ExcludeControls(), ExcludeControlSet());
    EXPECT_EQ(helper->Opacity(), 230);
    EXPECT_EQ(helper->Blur(), 3);
    EXPECT_EQ(helper->Size(), 4);
    EXPECT_EQ(helper->Version(), "1.0.1.0");
}

// The glow follows each Tab from eNIF to btComprobar. It is hidden, not moved, once the focus
// lands on mResultado.
TEST_F(MainWindowGlowTest, GlowMovesFromTheNifToTheButtonAndLeavesTheResultBox)
{
    QLineEdit* eNIF = edit("eNIF");
    focus(eNIF);
    ASSERT_TRUE(glow()->isVisible());
    EXPECT_EQ(glow()->geometry(), glowAround(eNIF));

    QTest::keyClick(eNIF, Qt::Key_Tab);
    auto* btComprobar = control("btComprobar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return btComprobar->hasFocus(); }));
    EXPECT_TRUE(glow()->isVisible());
    EXPECT_EQ(glow()->geometry(), glowAround(btComprobar));

    QTest::keyClick(btComprobar, Qt::Key_Tab);
    auto* mResultado = control<QPlainTextEdit>("mResultado");
    ASSERT_TRUE(QTest::qWaitFor([&] { return mResultado->hasFocus(); }));
    EXPECT_FALSE(glow()->isVisible());
}

TEST_F(MainWindowGlowTest, GridsAndPageTabsGetNoGlow)
{
    auto* pcVerificar = control<QTabWidget>("pcVerificar");
    focus(pcVerificar->tabBar());
    EXPECT_FALSE(glow()->isVisible());
    QWidget* grid = control("cdsgDatos");
    // Walks up the grid's parents to find the pcVerificar page that holds it and turns to that
    // page, so the grid is shown and can take the focus.
    for (QWidget* page = grid; page; page = page->parentWidget())
        if (pcVerificar->indexOf(page) >= 0)
            pcVerificar->setCurrentWidget(page);
    focus(grid);
    EXPECT_FALSE(glow()->isVisible());
    // A field glows again afterwards, so the missing glow above comes from the controls that had
    // the focus, not from a helper that stopped working.
    focus(edit("eReferencia"));
    EXPECT_TRUE(glow()->isVisible());
}

// Forty Tabs from ePais. After each one, at most one glow window may be visible, and at the end
// exactly one glow window exists among the top-level widgets, so the same one is reused.
TEST_F(MainWindowGlowTest, TabbingThroughEveryFieldLeavesOneGlowWindow)
{
    focus(edit("ePais"));
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            shown += qobject_cast<TFocusWindow*>(top) && top->isVisible() ? 1 : 0;
        EXPECT_LE(shown, 1) << step;
    }
    int glowWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        glowWindows += qobject_cast<TFocusWindow*>(top) ? 1 : 0;
    EXPECT_EQ(glowWindows, 1);
}

// Moving the window shifts the glow by the same offset. qWaitFor is needed because the move
// reaches the glow through events. An unchanged glowBuilds shows the glow was moved rather than
// built again.
TEST_F(MainWindowGlowTest, MovingTheWindowCarriesTheGlowWithoutRebuildingIt)
{
    QLineEdit* eNIF = edit("eNIF");
    focus(eNIF);
    const int builds = helper->glowBuilds();
    const QRect before = glow()->geometry();
    window->move(window->pos() + QPoint(30, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return glow()->geometry() != before; }));
    EXPECT_EQ(glow()->geometry(), before.translated(30, 20));
    EXPECT_EQ(glow()->geometry(), glowAround(eNIF));
    EXPECT_EQ(helper->glowBuilds(), builds);
}
