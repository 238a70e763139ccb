// The focus highlighter on real windows: it follows the focus by tab and click, keeps away from the
// controls it does not serve, follows moves without rebuilding, hides when its window is left and
// serves dialogs that have no highlighter of their own.
#include "formhelpers/PFocusHelper.h"
#include "platform/nif_error.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The control kinds the main window's highlighter serves. Memos, tables and tab bars are not among
// them, which the served-controls test relies on.
constexpr IncludeControlSet kMainWindowIncludes = icEdit | icListBox | icComboBox |
                                                  icDateTimePicker | icButton | icDBLookupComboBox |
                                                  icRadioGroup;

// Runs action and returns the text of the NifError it throws, or a marker when nothing is thrown;
// exceptions of other types are not caught here.
QString thrownText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const NifError& error) {
        return error.text();
    }
    return QStringLiteral("(nothing raised)");
}

// Shows and activates the window, then reports whether it became active in time; the glow follows
// focus only in an active window.
bool activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The widget's rectangle in screen coordinates, the space in which the glow window is placed.
QRect screenRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The glow window's place for a control rectangle with the start values (Size 4, no picture).
QRect glowAround(const QRect& control)
{
    // Example: a control at (100, 50) sized 120x24 gives a glow at (96, 46) sized 129x33. That is
    // 4 pixels out on the left and top and 5 on the right and bottom.
    return control.adjusted(-4, -4, 5, 5);
}

// Counts the visible top-level TFocusWindow windows, that is, the glows on screen.
int shownGlowWindows()
{
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<TFocusWindow*>(window) && window->isVisible())
            ++shown;
    return shown;
}

// A window with one control of each kind, in the tab order they are made in, and an edit that its
// frame shows only in part.
class Form : public QWidget {
public:
    Form()
    {
        setObjectName(QStringLiteral("form"));
        auto* grid = new QGridLayout(this);
        edit = add<QLineEdit>("edit", grid, 0);
        button = add<QPushButton>("button", grid, 1);
        memo = add<QPlainTextEdit>("memo", grid, 2);
        combo = add<QComboBox>("combo", grid, 3);
        combo->setEditable(true);
        list = add<QListWidget>("list", grid, 4);
        table = add<QTableView>("table", grid, 5);
        tabs = add<QTabWidget>("tabs", grid, 6);
        tabs->addTab(new QWidget, QStringLiteral("uno"));
        tabs->addTab(new QWidget, QStringLiteral("dos"));
        // The frame is 50x20 and the edit inside it sits at (10, 5) sized 100x30, so only 40x15 of
        // the edit shows: 50-10 across and 20-5 down.
        clip = new QFrame(this);
        clip->setFixedSize(50, 20);
        grid->addWidget(clip, 7, 0);
        clipped = new QLineEdit(clip);
        clipped->setObjectName(QStringLiteral("clipped"));
        clipped->setGeometry(10, 5, 100, 30);
        resize(300, 600);
    }

    template <class W> W* add(const char* name, QGridLayout* grid, int row)
    {
        // Each widget is made as a direct child in call order, which gives the tab order the tests
        // walk.
        auto* widget = new W(this);
        widget->setObjectName(QString::fromLatin1(name));
        grid->addWidget(widget, row, 0);
        return widget;
    }

    QLineEdit* edit;
    QPushButton* button;
    QPlainTextEdit* memo;
    QComboBox* combo;
    QListWidget* list;
    QTableView* table;
    QTabWidget* tabs;
    QFrame* clip;
    QLineEdit* clipped;
};

class FocusHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The helper is a child of the form, as the creation test's findChildren check shows, so
        // it is deleted with the form.
        helper = new TPFocusHelper(&form);
        // Green lets the ring-colour checks tell this helper's colour from the blue start value.
        helper->setColor(rgbColorValue(0, 255, 0));
        helper->setIncludeControls(kMainWindowIncludes);
        ASSERT_TRUE(activate(&form));
    }

    // Focuses `widget` by the keyboard's route and waits for the glow to settle.
    void focus(QWidget* widget)
    {
        widget->setFocus(Qt::TabFocusReason);
        // qWaitFor processes events while it waits, so the focus change and the glow's reaction
        // have both been delivered when it returns.
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->hasFocus(); }));
    }

    TFocusWindow* glow() const { return helper->focusWindow(); }

    Form form;
    TPFocusHelper* helper = nullptr;
};

} // namespace

TEST(FocusHelperSettings, StartValuesLimitsAndVersion)
{
    QWidget window;
    TPFocusHelper helper(&window);
    EXPECT_TRUE(helper.Active());
    EXPECT_EQ(helper.Blur(), 3);
    EXPECT_EQ(helper.Color(), 16634775u);
    // 16634775 is 253*65536 + 211*256 + 151, the colour packed with red in the low byte.
    EXPECT_EQ(helper.Color(), rgbColorValue(151, 211, 253));
    EXPECT_EQ(helper.ControlTag(), 0);
    EXPECT_EQ(helper.ExcludeControls(), ExcludeControlSet());
    EXPECT_EQ(helper.IncludeControls(), IncludeControlSet());
    EXPECT_EQ(helper.Size(), 4);
    EXPECT_TRUE(helper.Glyph().isNull());
    EXPECT_EQ(helper.GlyphPosition(), TPFocusHelper::gpAfterControl);
    EXPECT_EQ(helper.Opacity(), 230);
    EXPECT_EQ(helper.Rounding(), 5);
    EXPECT_EQ(helper.GetVersionNumber(), 0x01000100u);
    // 0x01000100 reads one byte per part, giving 1.0.1.0.
    EXPECT_EQ(helper.Version(), "1.0.1.0");
    // Version is read-only: setProperty returns false and the value stays.
    EXPECT_FALSE(helper.setProperty("Version", QStringLiteral("2.0.0.0")));
    EXPECT_EQ(helper.property("Version").toString(), "1.0.1.0");

    const struct {
        const char* property;
        int value;
        int kept;
    } cases[] = {
        {"Blur", 9, 9},   {"Blur", 10, 9},  {"Blur", -1, 9},  {"Blur", 0, 0},
        {"Size", 14, 14}, {"Size", 15, 14}, {"Size", -1, 14}, {"Size", 0, 0},
    };
    // Cases run in order and each depends on the one before. Blur accepts 0..9 and Size accepts
    // 0..14; an out-of-range value leaves the previous value in place instead of clamping, so
    // after 9, both 10 and -1 leave 9.
    for (const auto& c : cases) {
        helper.setProperty(c.property, c.value);
        EXPECT_EQ(helper.property(c.property).toInt(), c.kept) << c.property << " " << c.value;
    }
}

// Only a top-level widget is accepted as owner; a plain QObject, a child widget and null all get
// the same message.
TEST(FocusHelperCreation, OwnerMustBeAFormWithoutAnotherHighlighter)
{
    QWidget window;
    QWidget* inner = new QWidget(&window);
    QObject plain;
    const QString notAForm = QStringLiteral("Control parent must be a form!");
    EXPECT_EQ(thrownText([&] { TPFocusHelper helper(&plain); }), notAForm);
    EXPECT_EQ(thrownText([&] { TPFocusHelper helper(inner); }), notAForm);
    EXPECT_EQ(thrownText([&] { TPFocusHelper helper(nullptr); }), notAForm);

    auto* first = new TPFocusHelper(&window);
    // A second helper on the same window throws and leaves no second child behind, and the first
    // helper stays current.
    EXPECT_EQ(thrownText([&] { new TPFocusHelper(&window); }),
              "El formulario ya contiene un componente TPFocusHelper");
    EXPECT_EQ(window.findChildren<TPFocusHelper*>().size(), 1);
    EXPECT_EQ(TPFocusHelper::current(), first);
}

// current() follows the most recently activated window that has a helper. A new helper becomes
// current without activation only when no helper is current.
TEST(FocusHelperCreation, ActivationPicksTheCurrentHighlighterAndDestructionDropsIt)
{
    auto main = std::make_unique<QWidget>();
    auto* mainHelper = new TPFocusHelper(main.get());
    EXPECT_EQ(TPFocusHelper::current(), mainHelper); // the first one installs the hook

    auto other = std::make_unique<QWidget>();
    auto* otherHelper = new TPFocusHelper(other.get());
    EXPECT_EQ(TPFocusHelper::current(), mainHelper);

    ASSERT_TRUE(activate(other.get()));
    EXPECT_EQ(TPFocusHelper::current(), otherHelper);
    QWidget bare;
    ASSERT_TRUE(activate(&bare));
    EXPECT_EQ(TPFocusHelper::current(), otherHelper); // a window without one keeps it
    ASSERT_TRUE(activate(main.get()));
    EXPECT_EQ(TPFocusHelper::current(), mainHelper);

    ASSERT_TRUE(activate(other.get()));
    other.reset();
    // Destroying the current helper's window clears current instead of falling back to the other,
    // still living helper.
    EXPECT_EQ(TPFocusHelper::current(), nullptr);
    main.reset(); // the hook's owner goes last, and takes the hook with it
    EXPECT_EQ(TPFocusHelper::current(), nullptr);
    auto fresh = std::make_unique<QWidget>();
    auto* freshHelper = new TPFocusHelper(fresh.get());
    EXPECT_EQ(TPFocusHelper::current(), freshHelper);
}

TEST_F(FocusHelperTest, GlowSurroundsTheFocusedControlAndLeavesItsHoleOpen)
{
    focus(form.edit);
    ASSERT_TRUE(glow()->isVisible());
    const QRect edit = screenRect(form.edit);
    EXPECT_EQ(helper->FocusControl(), form.edit);
    EXPECT_EQ(helper->FocusWidth(), edit.width());
    EXPECT_EQ(helper->FocusHeight(), edit.height());
    EXPECT_EQ(glow()->geometry(), glowAround(edit));
    // The mask is in glow coordinates. The control's hole starts at (4, 4), the Size offset, and
    // must be left open, while (1, 1) in the ring is covered.
    EXPECT_FALSE(glow()->mask().intersects(QRect(QPoint(4, 4), edit.size())));
    EXPECT_TRUE(glow()->mask().contains(QPoint(1, 1)));

    const Qt::WindowFlags flags = glow()->windowFlags();
    // These flags and attributes keep the glow from taking input, focus or activation away from
    // the form.
    for (const Qt::WindowType flag : {Qt::Tool, Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint,
                                      Qt::WindowTransparentForInput, Qt::WindowDoesNotAcceptFocus})
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    EXPECT_TRUE(glow()->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(glow()->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(form.isActiveWindow()); // showing the glow took nothing from the window

    // The ring carries the colour premultiplied by its alpha, shown at the glow's opacity.
    const QImage& picture = glow()->picture().image();
    // The sample is taken halfway down the glow at x 4. With pure green set, a premultiplied pixel
    // has green equal to its alpha and no red or blue.
    const QRgb onRing = picture.pixel(4, glowAround(edit).height() / 2);
    EXPECT_GT(qAlpha(onRing), 0);
    EXPECT_EQ(qRed(onRing), 0);
    EXPECT_EQ(qGreen(onRing), qAlpha(onRing));
    EXPECT_EQ(qBlue(onRing), 0);
    EXPECT_EQ(glow()->picture().Opacity(), 230);
}

TEST_F(FocusHelperTest, GlowGoesWithTheFocusAndOnlyToServedControls)
{
    const struct {
        QWidget* control;
        bool glows;
    } cases[] = {
        {form.edit, true}, {form.memo, false},           {form.button, true}, {form.table, false},
        {form.list, true}, {form.tabs->tabBar(), false}, {form.edit, true},   {form.combo, true},
    };
    // Each case focuses a control after the previous one. The edit comes twice so the glow is seen
    // to return after unserved controls have hidden it.
    for (const auto& c : cases) {
        focus(c.control);
        EXPECT_EQ(glow()->isVisible(), c.glows) << c.control->objectName().toStdString();
        if (c.glows) {
            EXPECT_EQ(glow()->geometry(), glowAround(screenRect(c.control)))
                << c.control->objectName().toStdString();
        }
    }
}

TEST_F(FocusHelperTest, ComboBoxEditGlowsRoundTheWholeComboBox)
{
    // The line edit belongs to the editable combo, and the glow goes round the whole combo rather
    // than just its inner edit.
    focus(form.combo->lineEdit());
    ASSERT_TRUE(glow()->isVisible());
    EXPECT_EQ(glow()->geometry(), glowAround(screenRect(form.combo)));
}

TEST_F(FocusHelperTest, OnlyTheVisiblePartOfAControlGlows)
{
    focus(form.clipped);
    // FocusWidth and FocusHeight report the visible 40x15, not the edit's 100x30.
    EXPECT_EQ(helper->FocusWidth(), 40);
    EXPECT_EQ(helper->FocusHeight(), 15);
    const QRect visible(form.clipped->mapToGlobal(QPoint(0, 0)), QSize(40, 15));
    EXPECT_EQ(glow()->geometry(), glowAround(visible));
}

TEST_F(FocusHelperTest, TabbingThroughEveryFieldLeavesOneGlowWindow)
{
    focus(form.edit);
    // Twenty tabs are more than the form has stops, so the walk wraps. At no step may two glows
    // show, and at the end exactly one glow window exists, shown or hidden.
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_LE(shownGlowWindows(), 1) << step;
    }
    for (int step = 0; step < 20; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    focus(form.edit);
    EXPECT_EQ(shownGlowWindows(), 1);
    int glowWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        glowWindows += qobject_cast<TFocusWindow*>(window) ? 1 : 0;
    EXPECT_EQ(glowWindows, 1);
}

TEST_F(FocusHelperTest, MovingTheWindowMovesTheGlowWithoutRebuildingIt)
{
    focus(form.edit);
    // glowBuilds counts rebuilds of the glow picture; a move alone must only reposition the glow.
    const int builds = helper->glowBuilds();
    const QRect before = glow()->geometry();
    form.move(form.pos() + QPoint(37, 21));
    ASSERT_TRUE(QTest::qWaitFor([&] { return glow()->geometry() != before; }));
    EXPECT_EQ(glow()->geometry(), glowAround(screenRect(form.edit)));
    // Moving the window by (37, 21) must move the glow by exactly the same amount.
    EXPECT_EQ(glow()->geometry(), before.translated(37, 21));
    EXPECT_EQ(helper->glowBuilds(), builds);
}

TEST_F(FocusHelperTest, HidingPartOfTheControlRebuildsTheGlowRoundWhatShows)
{
    focus(form.clipped);
    const int builds = helper->glowBuilds();
    // Narrowing the frame from 50 to 30 leaves 30-10 = 20 pixels of the edit showing. That size
    // change must cost exactly one rebuild.
    form.clip->setFixedSize(30, 20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return helper->FocusWidth() == 20; }));
    EXPECT_EQ(helper->glowBuilds(), builds + 1);
    EXPECT_EQ(glow()->geometry(),
              glowAround(QRect(form.clipped->mapToGlobal(QPoint(0, 0)), QSize(20, 15))));
}

TEST_F(FocusHelperTest, LeavingTheWindowHidesTheGlowAndComingBackShowsIt)
{
    focus(form.edit);
    QWidget elsewhere;
    ASSERT_TRUE(activate(&elsewhere));
    EXPECT_FALSE(glow()->isVisible());
    const int builds = helper->glowBuilds();
    form.move(form.pos() + QPoint(0, 12)); // an inactive window drags no glow back into view
    // qWait(0) lets the move's events be handled before the glow is checked.
    QTest::qWait(0);
    EXPECT_FALSE(glow()->isVisible());
    EXPECT_EQ(helper->glowBuilds(), builds);

    ASSERT_TRUE(activate(&form));
    // Coming back must bring the glow up again on the same edit, at its current place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return glow()->isVisible(); }));
    EXPECT_EQ(glow()->geometry(), glowAround(screenRect(form.edit)));
}

TEST_F(FocusHelperTest, DialogWithoutHighlighterIsServedInTheWindowsColour)
{
    focus(form.edit);
    // The dialog has no highlighter of its own, so the form's helper stays current and serves it
    // in the form's green.
    auto dialog = std::make_unique<QDialog>(&form);
    auto* field = new QLineEdit(dialog.get());
    field->setGeometry(20, 20, 120, 24);
    ASSERT_TRUE(activate(dialog.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus() && glow()->isVisible(); }));
    EXPECT_EQ(TPFocusHelper::current(), helper);
    EXPECT_EQ(helper->FocusControl(), field);
    EXPECT_EQ(glow()->geometry(), glowAround(screenRect(field)));
    // Some green and no red on the ring shows that the form helper's colour was used.
    const QRgb onRing = glow()->picture().image().pixel(4, glow()->height() / 2);
    EXPECT_GT(qGreen(onRing), 0);
    EXPECT_EQ(qRed(onRing), 0);

    // The dialog goes while its field has the glow: nothing of it is kept or touched again.
    dialog.reset();
    // FocusControl lets go of the field as soon as the dialog is destroyed.
    EXPECT_EQ(helper->FocusControl(), nullptr);
    ASSERT_TRUE(activate(&form));
    form.move(form.pos() + QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return glow()->isVisible(); }));
    // After reactivating and moving the form, the glow sits on the form's focused widget, with
    // nothing left over from the dialog.
    EXPECT_EQ(glow()->geometry(), glowAround(screenRect(QApplication::focusWidget())));
}

TEST_F(FocusHelperTest, ActiveAndTheShowFocusEventDecide)
{
    focus(form.edit);
    // setActive(false) hides the glow and keeps it hidden through focus changes; setting it true
    // again shows the glow on the control focused in the meantime.
    helper->setActive(false);
    EXPECT_FALSE(glow()->isVisible());
    focus(form.button);
    EXPECT_FALSE(glow()->isVisible());
    helper->setActive(true);
    EXPECT_TRUE(glow()->isVisible());
    EXPECT_EQ(helper->FocusControl(), form.button);

    QWidget* asked = nullptr;
    // Whatever the callback leaves in show decides the outcome, overriding the control filter in
    // either direction.
    helper->setOnShowFocus([&](TPFocusHelper* sender, QWidget* control, bool& show) {
        EXPECT_EQ(sender, helper);
        asked = control;
        show = control == form.memo; // vetoes the edit, and grants the memo the filter refused
    });
    focus(form.edit);
    EXPECT_EQ(asked, form.edit);
    EXPECT_FALSE(glow()->isVisible());
    focus(form.memo);
    EXPECT_TRUE(glow()->isVisible());
}

TEST_F(FocusHelperTest, UpdateHelperRebuildsWithNewSettings)
{
    focus(form.edit);
    const int builds = helper->glowBuilds();
    // Changing the settings alone does not rebuild the glow; UpdateHelper rebuilds it exactly
    // once.
    helper->setSize(10);
    helper->setColor(rgbColorValue(255, 0, 0));
    helper->UpdateHelper();
    EXPECT_EQ(helper->glowBuilds(), builds + 1);
    // With Size 10 the glow extends 10 pixels left and top and 11 right and bottom, and the ring
    // sample moves to x 10.
    EXPECT_EQ(glow()->geometry(), screenRect(form.edit).adjusted(-10, -10, 11, 11));
    const QRgb onRing = glow()->picture().image().pixel(10, glow()->height() / 2);
    EXPECT_GT(qRed(onRing), 0);
    EXPECT_EQ(qGreen(onRing), 0);
}
