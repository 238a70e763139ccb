// The copy keys put on the clipboard what their menu items put there, on key release and only with
// exactly their modifiers.
#include "clipboard_grid_fixture.h"
#include "grid_menu_support.h"

#include <QAction>

namespace {
// The clipboard is set to this text before each action, so an action that copies nothing leaves it
// in place. That is how the Ctrl+Alt+Shift+C row shows that the key did nothing.
const QString kUntouched = QStringLiteral("antes");

class ClipboardKeysTest : public ClipboardGridTest {
protected:
    void SetUp() override
    {
        ClipboardGridTest::SetUp();
        // Columns of their own, so that a grid copy and a table copy differ.
        grid.addColumn("TASA");
        grid.addColumn("NOMBRE");
        show();
        grid.setFocus();
    }

    // Sets the clipboard to kUntouched, finds the menu item by its caption path and triggers it,
    // then returns what ended up on the clipboard. If no item has that path, a failure is recorded
    // with the joined path and kUntouched comes back.
    QString copiedByMenu(const QStringList& captions)
    {
        effects.clipboard = kUntouched;
        QAction* item = menuItem(grid, captions);
        EXPECT_NE(item, nullptr) << captions.join(" > ").toStdString();
        if (item)
            item->trigger();
        return effects.clipboard;
    }
};

TEST_F(ClipboardKeysTest, EachCopyKeyPutsWhatItsMenuItemPutsWhenReleased)
{
    // The menu results come first and serve as the expected text of the keys; the two header
    // checks show that the grid copy and the table copy really differ.
    const QString gridCopy = copiedByMenu({"Copiar rejilla", "Todo"});
    const QString tableCopy = copiedByMenu({"Copiar tabla", "Todo"});
    ASSERT_TRUE(gridCopy.startsWith("\"TASA\"\t\"NOMBRE\"\r\n")) << gridCopy.toStdString();
    ASSERT_TRUE(tableCopy.startsWith("\"ID\"\t\"NOMBRE\"\t")) << tableCopy.toStdString();

    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        QString copied;
    } keys[] = {
        {"Ctrl+Alt+C", Qt::ControlModifier | Qt::AltModifier, gridCopy},
        {"Ctrl+Shift+C", Qt::ControlModifier | Qt::ShiftModifier, tableCopy},
        {"Ctrl+Alt+Shift+C", Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, kUntouched},
    };
    // Each key is checked twice: pressing must leave the clipboard alone, and only the release may
    // put the text there.
    for (const auto& key : keys) {
        effects.clipboard = kUntouched;
        QTest::keyPress(&grid, Qt::Key_C, key.modifiers);
        EXPECT_EQ(effects.clipboard, kUntouched) << key.name << " acted when pressed";
        QTest::keyRelease(&grid, Qt::Key_C, key.modifiers);
        EXPECT_EQ(effects.clipboard, key.copied) << key.name;
    }
    // None of the keys, including the one with no command, may open a box.
    EXPECT_TRUE(effects.boxes.empty());
}
} // namespace
