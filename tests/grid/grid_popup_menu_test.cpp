/*
 * Drives the grid's pop-up menu through the GridTest fixture and finds items by their caption path
 * with menuItem, so every test here depends on the exact caption texts. It checks the menu's full
 * outline, that shortcut labels do nothing while the menu is open, that Ctrl+Alt+M and Ctrl+Alt+F
 * act only on key release, and the Multiselección toggle. The two preference submenus are checked
 * as exclusive action groups: a trigger sets a request code read back through SavePrefColumn or
 * SavePrefOrder, ticks one item and, for sorting, paints the corner button. A request value set
 * beforehand through the setters stays put and yields one recorded message box per click.
 */
#include "grid_fixture.h"
#include "grid_menu_support.h"

#include "grid/grid_setup_form.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>

namespace {

// The menu as lines: "-" for a separator, "> " before a submenu's caption, two blanks before the
// items of a submenu, and the shortcut label after a tab.
QStringList outline(const QMenu& menu, const QString& indent = {})
{
    // Each submenu level adds two blanks to the indent through the recursive call, so items of a
    // submenu nested inside another submenu would get four.
    QStringList lines;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            lines << indent + "-";
            continue;
        }
        // The "> " marker goes after the indent, so a submenu caption lines up with its sibling
        // items.
        QString line = indent + (action->menu() ? "> " : "") + action->text();
        // PortableText gives the same label on every platform, so the expected lines can spell out
        // Ctrl+Alt+C and the like literally.
        if (!action->shortcut().isEmpty())
            line += "\t" + action->shortcut().toString(QKeySequence::PortableText);
        lines << line;
        if (action->menu())
            lines << outline(*action->menu(), indent + "  ");
    }
    return lines;
}

// Order matters: ticks reads the items in this order, so its first mark is "Guardar en usuario"
// and its last is "Borrar en GENERAL".
const QStringList kPreferenceItems = {"Guardar en usuario", "Guardar en GENERAL",
                                      "Borrar en usuario", "Borrar en GENERAL"};

class GridPopUpMenuTest : public GridTest {
protected:
    // The grid is shown and focused before each test, so key events sent by QTest go to it and
    // menus open over a visible widget.
    void SetUp() override
    {
        GridTest::SetUp();
        show();
        grid.setFocus();
    }

    QAction* columnItem(const QString& caption)
    {
        return menuItem(grid, {"Preferencias de Columnas", caption});
    }
    QAction* sortItem(const QString& caption)
    {
        return menuItem(grid, {"Preferencias de Ordenado", caption});
    }
    // Which items of a preference submenu are ticked, as "0100".
    QString ticks(const QString& submenu)
    {
        // One character per caption of kPreferenceItems: with only "Guardar en GENERAL" ticked the
        // result is "0100".
        QString marks;
        for (const QString& caption : kPreferenceItems)
            marks += menuItem(grid, {submenu, caption})->isChecked() ? '1' : '0';
        return marks;
    }
};

TEST_F(GridPopUpMenuTest, HoldsEveryItemInOrderWithItsShortcutLabel)
{
    const QStringList expected = {
        "Copiar nombre de campos \"copiables\" a portapapeles",
        "> Copiar a portapapeles con nombre de campo",
        "  Linea actual",
        "  Lineas seleccionadas",
        "  Todas las lineas",
        "Pegar lineas desde portapapeles por nombre de campo",
        "-",
        "> Copiar a portapapeles",
        "  Linea actual",
        "  Lineas seleccionadas",
        "  Todas las lineas",
        "Pegar lineas desde portapapeles",
        "-",
        "> Copiar rejilla",
        "  Selección",
        "  Todo\tCtrl+Alt+C",
        "> Copiar tabla",
        "  Selección",
        "  Todo\tCtrl+Shift+C",
        "-",
        "Buscar en campo seleccionado...\tCtrl+B",
        "Arrastrar valor de campo seleccionado...",
        "> Borrar registros",
        "  Actual\tCtrl+Del",
        "  Seleccionados",
        "  Todos",
        "-",
        "> Preferencias de Columnas",
        "  Formulario de configuración\tCtrl+Alt+F",
        "  -",
        "  Guardar en usuario",
        "  Guardar en GENERAL",
        "  Borrar en usuario",
        "  Borrar en GENERAL",
        "> Preferencias de Ordenado",
        "  Guardar en usuario",
        "  Guardar en GENERAL",
        "  Borrar en usuario",
        "  Borrar en GENERAL",
        "-",
        "Mostrar cálculos de selección",
        "Multiselección",
    };
    // The whole outline is compared at once, so an added, moved or renamed item, or a changed
    // shortcut label, fails here.
    EXPECT_EQ(outline(*grid.DBPopUpMenu()), expected);
    EXPECT_EQ(grid.DBPopUpMenu()->objectName(), "DBPopUpMenu");
    // With the grid as its QObject parent, the menu is destroyed together with the grid.
    EXPECT_EQ(grid.DBPopUpMenu()->parent(), &grid);
    // No caption carries an accelerator letter, and nothing is disabled or hidden.
    for (const QAction* action : grid.DBPopUpMenu()->findChildren<QAction*>()) {
        // QKeySequence::mnemonic returns an empty sequence when a caption has no '&' accelerator.
        EXPECT_TRUE(QKeySequence::mnemonic(action->text()).isEmpty())
            << action->text().toStdString();
        EXPECT_TRUE(action->isEnabled() && action->isVisible());
    }
}

TEST_F(GridPopUpMenuTest, ShortcutLabelsDoNotActWhileTheMenuIsOpen)
{
    // "Actual" carries the Ctrl+Del label, so that key is sent to its open submenu and the spy on
    // "Actual" must stay at zero.
    QAction* all = menuItem(grid, {"Borrar registros", "Todos"});
    QAction* current = menuItem(grid, {"Borrar registros", "Actual"});
    QMenu* deletion = menuItem(grid, {"Borrar registros"})->menu();
    QSignalSpy triggered(current, &QAction::triggered);
    // Both the menu and the "Borrar registros" submenu are opened with popup, and the test waits
    // until the submenu is exposed so the key press reaches a visible window.
    grid.DBPopUpMenu()->popup(grid.mapToGlobal(QPoint(20, 20)));
    deletion->popup(grid.mapToGlobal(QPoint(60, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(deletion));
    QTest::keyClick(deletion, Qt::Key_Delete, Qt::ControlModifier);
    deletion->hide();
    grid.DBPopUpMenu()->hide();
    // No trigger, and the fixture's four records are all still there.
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_EQ(records.recordCount(), 4);
    all->trigger(); // the item itself still acts
    EXPECT_EQ(records.recordCount(), 0);
}

TEST_F(GridPopUpMenuTest, CtrlAltMOpensTheMenuWhenReleasedAndOtherModifiersDoNot)
{
    // Ctrl+Shift+M is a full press and release with the wrong modifiers, so the menu must stay
    // closed.
    QTest::keyClick(&grid, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(grid.DBPopUpMenu()->isVisible());
    QTest::keyPress(&grid, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(grid.DBPopUpMenu()->isVisible());
    QTest::keyRelease(&grid, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(grid.DBPopUpMenu()->isVisible());
    // The menu opens with its top-left corner at the pointer, not at the grid or the current cell.
    EXPECT_EQ(grid.DBPopUpMenu()->geometry().topLeft(), QCursor::pos());
    grid.DBPopUpMenu()->hide();
}

TEST_F(GridPopUpMenuTest, CtrlAltFOpensTheColumnSetupWhenReleased)
{
    int setupWindowsSeen = 0;
    // The setup form runs modally inside keyRelease, so this 10 ms timer fires in the form's own
    // event loop, counts it and rejects it; without it keyRelease would not return.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* setup = qobject_cast<TfrmGridSetup*>(QApplication::activeModalWidget())) {
            ++setupWindowsSeen;
            setup->reject();
        }
    });
    closer.start(10);
    QTest::keyPress(&grid, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(setupWindowsSeen, 0);
    QTest::keyRelease(&grid, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(setupWindowsSeen, 1);
    // Adding Shift to Ctrl+Alt+F must open nothing, so the count stays at one.
    QTest::keyClick(&grid, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(setupWindowsSeen, 1);
}

TEST_F(GridPopUpMenuTest, MultiSelectionItemSwitchesTheOptionAndStartsUnticked)
{
    // A grid created with dgMultiSelect already in its options still shows the item unticked.
    TClientDataSetGrid withOption;
    withOption.setOptions(TClientDataSetGrid::defaultOptions() | TClientDataSetGrid::dgMultiSelect);
    EXPECT_FALSE(menuItem(withOption, {"Multiselección"})->isChecked());

    QAction* multi = menuItem(grid, {"Multiselección"});
    ASSERT_FALSE(multi->isChecked());
    // Clicked as a user does: the menu at the corner, the item under the pointer.
    auto* corner = grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    // The pointer is put over the corner button before the click, where a user's pointer would be.
    QCursor::setPos(corner->mapToGlobal(corner->rect().center()));
    QTest::mouseClick(corner, Qt::LeftButton);
    QMenu* menu = grid.DBPopUpMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // The click lands on the centre of the item's rectangle inside the open menu, so it goes
    // through the menu's own mouse handling, not through trigger().
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(multi).center());
    EXPECT_TRUE(multi->isChecked());
    EXPECT_TRUE(grid.options().testFlag(TClientDataSetGrid::dgMultiSelect));
    // A second trigger clears both the tick and the dgMultiSelect flag.
    multi->trigger();
    EXPECT_FALSE(multi->isChecked());
    EXPECT_FALSE(grid.options().testFlag(TClientDataSetGrid::dgMultiSelect));
}

TEST_F(GridPopUpMenuTest, PreferenceItemsAreRadioGroupsTwelveAndEighteen)
{
    const QActionGroup* columns = columnItem("Guardar en usuario")->actionGroup();
    const QActionGroup* sorts = sortItem("Guardar en usuario")->actionGroup();
    ASSERT_TRUE(columns && sorts);
    // GroupIndex is read as a dynamic property of each QActionGroup: 12 for the columns group, 18
    // for the sort group.
    EXPECT_EQ(columns->property("GroupIndex").toInt(), 12);
    EXPECT_EQ(sorts->property("GroupIndex").toInt(), 18);
    EXPECT_TRUE(columns->isExclusive());
    EXPECT_EQ(columns->actions().size(), 4);
    EXPECT_EQ(sorts->actions().size(), 4);
    EXPECT_EQ(ticks("Preferencias de Columnas"), "0000");
    EXPECT_EQ(ticks("Preferencias de Ordenado"), "0000");
}

TEST_F(GridPopUpMenuTest, ColumnItemsSetTheirRequestAndASecondClickClearsIt)
{
    // Each step triggers one item, then checks the request code and the ticks: Guardar en usuario
    // sets 1, Guardar en GENERAL 2, Borrar en usuario 255, Borrar en GENERAL 254. Triggering the
    // ticked item again sets 0 and unticks everything.
    const struct {
        const char* caption;
        int request;
        const char* ticks;
    } steps[] = {{"Guardar en GENERAL", 2, "0100"},
                 {"Borrar en usuario", 255, "0010"},
                 {"Borrar en usuario", 0, "0000"},
                 {"Guardar en usuario", 1, "1000"},
                 {"Borrar en GENERAL", 254, "0001"}};
    for (const auto& step : steps) {
        columnItem(step.caption)->trigger();
        EXPECT_EQ(grid.SavePrefColumn(), step.request) << step.caption;
        EXPECT_EQ(ticks("Preferencias de Columnas"), step.ticks) << step.caption;
    }
    // The sort request stays 0 and no box is shown, so the columns group acts alone and silently.
    EXPECT_EQ(grid.SavePrefOrder(), 0);
    EXPECT_TRUE(effects.boxes.empty());
}

int pixelsOf(QWidget* widget, const QColor& color)
{
    // grab() renders the widget into an image; only exact colour matches are counted, so 0 means
    // the colour is absent altogether.
    const QImage painted = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            count += painted.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

TEST_F(GridPopUpMenuTest, ATickedSortItemRingsTheCornerInSkyBlue)
{
    auto* corner = grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    // Ticking "Borrar en GENERAL" in the sort group sets 254 and rings the corner in kSkyBlue; a
    // second trigger sets 0 and removes every sky-blue pixel.
    sortItem("Borrar en GENERAL")->trigger();
    EXPECT_EQ(grid.SavePrefOrder(), 254);
    EXPECT_GT(pixelsOf(corner, kSkyBlue), 0);
    sortItem("Borrar en GENERAL")->trigger();
    EXPECT_EQ(grid.SavePrefOrder(), 0);
    EXPECT_EQ(pixelsOf(corner, kSkyBlue), 0);
    EXPECT_EQ(grid.SavePrefColumn(), 0);
}

TEST_F(GridPopUpMenuTest, LockedGroupsAnswerEveryClickAndKeepTheirRequest)
{
    // 243 is none of the four codes the items set; after all four triggers it is unchanged and
    // nothing is ticked.
    grid.setSavePrefColumn(243);
    for (const QString& caption : kPreferenceItems)
        columnItem(caption)->trigger();
    EXPECT_EQ(grid.SavePrefColumn(), 243);
    EXPECT_EQ(ticks("Preferencias de Columnas"), "0000");

    grid.setSavePrefOrder(2);
    // With the sort request at 2 and title sort off, the corner must look the same pixel for pixel
    // after a trigger.
    grid.setTitleSort(false);
    auto* corner = grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    const QImage cornerBefore = corner->grab().toImage();
    sortItem("Guardar en usuario")->trigger();
    EXPECT_EQ(grid.SavePrefOrder(), 2);
    EXPECT_EQ(ticks("Preferencias de Ordenado"), "0000");
    EXPECT_EQ(corner->grab().toImage(), cornerBefore);

    QStringList messages;
    for (const auto& box : effects.boxes)
        messages << box.kind + ": " + box.text;
    // Four copies of the column text, one per triggered column item, then one sort message, in the
    // order the clicks happened.
    QStringList expected(4, "message: Modificación de preferencias de columnas en rejilla "
                            "bloqueada!!");
    expected << "message: Modificación de preferencias de ordenado en rejilla bloqueada!!";
    EXPECT_EQ(messages, expected);
}

} // namespace
