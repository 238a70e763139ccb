// The column setup dialog driven as a user drives it: built on a grid whose columns look like the
// member-state grid's, its list, editors, pickers, drag and menu, and what Aceptar and Cancelar
// leave on the grid.
#include "grid/GridSetup.h"
#include "grid/grid_fixture.h"
#include "grid/grid_setup_color_picker.h"
#include "grid/grid_setup_decisions.h"
#include "grid/modal_dialog.h"
#include "platform/ui/color_table.h"
#include "platform/ui/system_colors.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {
// Data colours for the fixture's two columns. Light cyan is not a system colour, so the dialog has
// to show it as the custom entry.
const QColor kLightCyan(204, 255, 255);
const QColor kLightGrey(236, 235, 232);

// Everything a column says, one line per column, to compare layouts.
QStringList columnsText(const TClientDataSetGrid& grid)
{
    // An unset optional prints as "-". Colours print by name, fonts by toString, strings as they
    // are, and widths and alignments as integers, so two layouts compare as plain text.
    auto text = [](const auto& value) {
        if (!value)
            return QStringLiteral("-");
        if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, QColor>)
            return value->name();
        else if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, QFont>)
            return value->toString();
        else if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, QString>)
            return *value;
        else
            return QString::number(static_cast<int>(*value));
    };
    QStringList lines;
    // Width is always the third field between bars, which lets the light-cyan test replace just
    // the width by searching for "|55|".
    for (const GridColumn& column : grid.Columns().all())
        lines << QStringList{column.fieldName,
                             text(column.titleCaption),
                             text(column.width),
                             text(column.alignment),
                             text(column.color),
                             text(column.font),
                             text(column.titleAlignment),
                             text(column.titleColor),
                             text(column.titleFont)}
                     .join(u'|');
    return lines;
}

// Matches the caption including its '&' mnemonic, and returns null when no button carries it.
QPushButton* buttonWithCaption(QWidget& window, const QString& caption)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

class GridSetupDialogTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // The colour table is shared, so it is reset before each test; otherwise custom entries
        // written by one test would still be there in the next.
        sharedColorTable() = initialColorTable();
        // Widths 55 and 235 px do not fall on whole characters, so accepting the dialog visibly
        // changes them.
        grid.addColumn("CODE", 55, kLightCyan);
        grid.addColumn("NAME", 235, kLightGrey);
        show();
    }

    // The window built over the grid, as Execute builds it, without its modal loop.
    std::unique_ptr<TfrmGridSetup> openForm()
    {
        // Builds the list the same way Execute does, with the form's own digit width. Waiting for
        // activation lets keyboard and mouse events reach the form.
        auto form = std::make_unique<TfrmGridSetup>();
        form->loadList(setupListOfGrid(grid, form->digitWidth()));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    // Runs the grid's command; `act` plays the user once the window is up and active.
    void runPreferencias(std::function<void(TfrmGridSetup&)> act)
    {
        // Preferencias blocks in the dialog's modal loop, and `act` runs inside that loop. Every
        // caller ends the dialog there: by Aceptar, Cancelar, Esc, Return or close.
        whileModal<TfrmGridSetup>([this] { grid.Preferencias(); }, act);
    }

    static QListWidget* fields(QWidget& form) { return form.findChild<QListWidget*>("clbFields"); }

    // The list's lines with their marks: "[x] CODE  :  CODE".
    static QStringList lines(QWidget& form)
    {
        QStringList shown;
        QListWidget* list = fields(form);
        for (int row = 0; row < list->count(); ++row)
            shown << (list->item(row)->checkState() == Qt::Checked ? "[x] " : "[ ] ") +
                         list->item(row)->text();
        return shown;
    }

    static QPoint rowCentre(QListWidget* list, int row)
    {
        // The point is in viewport coordinates, which is where the drag tests send their mouse
        // events.
        return list->visualItemRect(list->item(row)).center();
    }

    static void typeInto(QLineEdit* edit, const QString& text)
    {
        // Focusing first and selecting all makes the typed keys replace the text instead of
        // appending. Moving focus away afterwards is what stores the edit.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

TEST_F(GridSetupDialogTest, ListsTheColumnsCheckedThenTheOtherFieldsUnchecked)
{
    auto form = openForm();
    // Columns come first, checked, in grid order; the remaining fields follow unchecked.
    EXPECT_EQ(lines(*form),
              QStringList({"[x] CODE  :  CODE", "[x] NAME  :  NAME", "[ ] EMAIL  :  EMAIL",
                           "[ ] WEB  :  WEB", "[ ] ACTIVO  :  ACTIVO", "[ ] NOTES  :  NOTES",
                           "[ ] TOTAL  :  TOTAL"}));
    EXPECT_EQ(fields(*form)->currentRow(), 0);
    EXPECT_EQ(form->findChild<QLineEdit*>("edTitleCaption")->text(), "CODE");
    // The width edit shows characters, not the 55 px stored in the column.
    EXPECT_EQ(form->findChild<QLineEdit*>("edWidth")->text(),
              QString::number(widthInCharacters(55, form->digitWidth())));
    EXPECT_EQ(form->findChild<QComboBox*>("cbDataAlignment")->currentText(), "izquierda");
    // A field without a column: its display width, the grid's colours.
    fields(*form)->setCurrentRow(2);
    // EMAIL has no column, so the editors show its display width of 40 and the system button-face
    // and window entries. Those entries sit kFirstSystemColorEntry places into each picker.
    EXPECT_EQ(form->findChild<QLineEdit*>("edWidth")->text(), "40");
    EXPECT_EQ(form->findChild<QComboBox*>("ColorsCBTitle")->currentIndex(),
              kFirstSystemColorEntry + kSystemButtonFace);
    EXPECT_EQ(form->findChild<QComboBox*>("ColorsCBData")->currentIndex(),
              kFirstSystemColorEntry + kSystemWindow);
}

TEST_F(GridSetupDialogTest, LightCyanColumnShowsAsTheCustomColourAndKeepsIt)
{
    const QStringList before = columnsText(grid);
    runPreferencias([](TfrmGridSetup& form) {
        auto* picker = form.findChild<GridSetupColorPicker*>("ColorsCBData");
        // The column's own colour lands on the custom position and is written into the data custom
        // entry of the shared table.
        EXPECT_EQ(picker->currentIndex(), kCustomColorPosition);
        EXPECT_EQ(sharedColorTable()[kDataCustomEntry], colorValue(kLightCyan));
        const QImage shown = picker->grab().toImage();
        // Eight pixels left of the centre falls on the picker's swatch.
        EXPECT_EQ(QColor(shown.pixel(shown.rect().center() - QPoint(8, 0))), kLightCyan);
        EXPECT_EQ(form.findChild<QLineEdit*>("edDataFont")->palette().color(QPalette::Base),
                  kLightCyan);
        QTest::mouseClick(buttonWithCaption(form, "&Aceptar"), Qt::LeftButton);
    });
    // A fresh form serves only to get the same digit width the dialog used.
    const int digitWidth = TfrmGridSetup().digitWidth();
    QStringList expected = before;
    // Only the widths change: into whole characters of the dialog's font.
    for (auto [line, pixels] : {std::pair{0, 55}, {1, 235}})
        expected[line].replace(QStringLiteral("|%1|").arg(pixels),
                               QStringLiteral("|%1|").arg(widthInPixels(
                                   widthInCharacters(pixels, digitWidth), digitWidth)));
    EXPECT_EQ(columnsText(grid), expected);
    EXPECT_EQ(grid.gridModel()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              kLightCyan);
}

TEST_F(GridSetupDialogTest, DraggingTheThirdEntryOntoTheFirstMakesItFirst)
{
    auto form = openForm();
    QListWidget* list = fields(*form);
    // Pressing on row 2 and passing over row 1 before releasing on row 0 drags EMAIL onto CODE.
    // CODE and NAME shift down, and the dropped entry becomes current, so the editors reload for
    // it.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
    QTest::mouseMove(list->viewport(), rowCentre(list, 1));
    QTest::mouseMove(list->viewport(), rowCentre(list, 0));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    EXPECT_EQ(lines(*form).mid(0, 4), QStringList({"[ ] EMAIL  :  EMAIL", "[x] CODE  :  CODE",
                                                   "[x] NAME  :  NAME", "[ ] WEB  :  WEB"}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(form->findChild<QLineEdit*>("edTitleCaption")->text(), "EMAIL");
}

TEST_F(GridSetupDialogTest, DropBelowTheLastEntryMovesNothing)
{
    auto form = openForm();
    // The larger window leaves empty list space under the last entry. The ASSERT confirms the
    // point hits no item, which makes it the "below the last entry" case that moves nothing.
    form->resize(587, 461);
    QListWidget* list = fields(*form);
    const QStringList before = lines(*form);
    const QPoint belowLast = rowCentre(list, list->count() - 1) + QPoint(0, 60);
    ASSERT_FALSE(list->indexAt(belowLast).isValid());
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    QTest::mouseMove(list->viewport(), belowLast);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, belowLast);
    EXPECT_EQ(lines(*form), before);
}

TEST_F(GridSetupDialogTest, EditsAreStoredWhenTheEditorIsLeftAndAppliedOnAceptar)
{
    // The fixture's effects answer the font and colour dialogs the form opens.
    effects.fontAnswer = QFont(QStringLiteral("Courier New"), 12);
    effects.colorAnswer = QColor(10, 20, 30);
    runPreferencias([](TfrmGridSetup& form) {
        QListWidget* list = fields(form);
        list->setCurrentRow(1);
        typeInto(form.findChild<QLineEdit*>("edTitleCaption"), "Nombre");
        typeInto(form.findChild<QLineEdit*>("edWidth"), "12");
        auto* alignment = form.findChild<QComboBox*>("cbTitleAlignment");
        alignment->setFocus();
        // End picks the alignment combo's last entry, which the grid later shows as AlignHCenter.
        QTest::keyClick(alignment, Qt::Key_End);
        // The custom entry of the title picker asks for a colour.
        auto* picker = form.findChild<QComboBox*>("ColorsCBTitle");
        picker->setFocus();
        // End picks the title picker's custom entry, which asks for a colour. The answer goes into
        // the title custom entry and paints the title font edit.
        QTest::keyClick(picker, Qt::Key_End);
        EXPECT_EQ(sharedColorTable()[kTitleCustomEntry], colorValue(QColor(10, 20, 30)));
        EXPECT_EQ(form.findChild<QLineEdit*>("edTitleFont")->palette().color(QPalette::Base),
                  QColor(10, 20, 30));
        QTest::mouseClick(form.findChild<QPushButton*>("btnDataFont"), Qt::LeftButton);
        EXPECT_EQ(form.findChild<QLineEdit*>("edDataFont")->text(), "Courier New, 12");
        EXPECT_EQ(form.findChild<QLineEdit*>("edDataFont")->font().family(), "Courier New");
        // A field without a column, checked, with a width that is no number.
        list->setCurrentRow(3);
        list->item(3)->setCheckState(Qt::Checked);
        typeInto(form.findChild<QLineEdit*>("edWidth"), "abc");
        QTest::mouseClick(buttonWithCaption(form, "&Aceptar"), Qt::LeftButton);
    });
    // CODE, NAME and the newly checked WEB make three columns in list order; EMAIL stays unchecked
    // and out.
    ASSERT_EQ(grid.Columns().count(), 3);
    const GridColumn& name = grid.Columns().at(1);
    EXPECT_EQ(name.titleCaption, "Nombre");
    // Twelve characters go back to pixels with the same digit width.
    EXPECT_EQ(name.width, widthInPixels(12, TfrmGridSetup().digitWidth()));
    EXPECT_EQ(name.titleAlignment, Qt::AlignHCenter);
    EXPECT_EQ(name.titleColor, QColor(10, 20, 30));
    EXPECT_EQ(name.font, QFont(QStringLiteral("Courier New"), 12));
    EXPECT_EQ(grid.gridModel()->headerData(1, Qt::Horizontal).toString(), "Nombre");
    const GridColumn& web = grid.Columns().at(2);
    EXPECT_EQ(web.fieldName, "WEB");
    EXPECT_FALSE(web.width) << "a width that is no number leaves the default width";
}

TEST_F(GridSetupDialogTest, RewritingALineKeepsItsCheckMark)
{
    auto form = openForm();
    QListWidget* list = fields(*form);
    // Row 1 is checked and row 3 is not; rewriting a caption rebuilds the line, and each line must
    // keep its own mark.
    for (int row : {1, 3}) {
        list->setCurrentRow(row);
        typeInto(form->findChild<QLineEdit*>("edTitleCaption"), "Otro");
        list->setFocus();
    }
    EXPECT_EQ(lines(*form).mid(0, 4), QStringList({"[x] CODE  :  CODE", "[x] NAME  :  Otro",
                                                   "[ ] EMAIL  :  EMAIL", "[ ] WEB  :  Otro"}));
}

TEST_F(GridSetupDialogTest, ContextMenuChecksUnchecksAndInverts)
{
    auto form = openForm();
    auto menuItem = [&](const QString& caption) {
        for (QAction* item : form->findChild<QMenu*>("pmColumns")->actions()) {
            if (item->text() == caption)
                return item;
        }
        return static_cast<QAction*>(nullptr);
    };
    const auto marks = [&] {
        QString text;
        for (const QString& line : lines(*form))
            text += line.at(1);
        return text;
    };
    menuItem("Invertir selección")->trigger();
    // Two checked and five unchecked entries invert to "  xxxxx".
    EXPECT_EQ(marks(), "  xxxxx");
    menuItem("&Deseleccionar todo")->trigger();
    EXPECT_EQ(marks(), "       ");
    menuItem("Seleccionar &todo")->trigger();
    EXPECT_EQ(marks(), "xxxxxxx");
}

TEST_F(GridSetupDialogTest, CancelEscAndCloseLeaveTheGridUnchanged)
{
    const QStringList before = columnsText(grid);
    // Each way out follows the same changes: marks toggled, plus a caption typed and stored by
    // leaving the edit. None of them reaches the grid unless Aceptar is pressed.
    const std::vector<std::pair<const char*, std::function<void(TfrmGridSetup&)>>> ways = {
        {"Cancelar",
         [](TfrmGridSetup& form) {
             QTest::mouseClick(buttonWithCaption(form, "&Cancelar"), Qt::LeftButton);
         }},
        {"Esc", [](TfrmGridSetup& form) { QTest::keyClick(&form, Qt::Key_Escape); }},
        {"close box", [](TfrmGridSetup& form) { form.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // `leave` is captured by reference; it lives in `ways` for the whole loop.
        runPreferencias([&leave](TfrmGridSetup& form) {
            QListWidget* list = fields(form);
            list->item(0)->setCheckState(Qt::Unchecked);
            list->item(4)->setCheckState(Qt::Checked);
            list->setCurrentRow(1);
            typeInto(form.findChild<QLineEdit*>("edTitleCaption"), "Cambiado");
            list->setFocus();
            leave(form);
        });
        EXPECT_EQ(columnsText(grid), before);
    }
}

TEST_F(GridSetupDialogTest, AnUncheckedColumnGoesAndComesBackWithTheDefaults)
{
    runPreferencias([](TfrmGridSetup& form) {
        fields(form)->item(0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(buttonWithCaption(form, "&Aceptar"), Qt::LeftButton);
    });
    ASSERT_EQ(grid.Columns().count(), 1);
    EXPECT_EQ(grid.Columns().at(0).fieldName, "NAME");
    auto form = openForm();
    // The removed column is listed after the checked ones, as any field without a column.
    EXPECT_EQ(lines(*form).mid(0, 3),
              QStringList({"[x] NAME  :  NAME", "[ ] CODE  :  CODE", "[ ] EMAIL  :  EMAIL"}));
    fields(*form)->setCurrentRow(1);
    // It now shows the defaults: the system window colour and a width of 2 characters, not its
    // former 55 px.
    EXPECT_EQ(form->findChild<QComboBox*>("ColorsCBData")->currentIndex(),
              kFirstSystemColorEntry + kSystemWindow);
    EXPECT_EQ(form->findChild<QLineEdit*>("edWidth")->text(), "2");
}

TEST_F(GridSetupDialogTest, NoColumnsChecked_GridShowsEveryVisibleFieldAndListsThemChecked)
{
    runPreferencias([](TfrmGridSetup& form) {
        for (int row = 0; row < fields(form)->count(); ++row)
            fields(form)->item(row)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(buttonWithCaption(form, "&Aceptar"), Qt::LeftButton);
    });
    EXPECT_TRUE(grid.Columns().isEmpty());
    // With no columns the grid shows all seven fields, so reopening lists every field checked.
    EXPECT_EQ(model()->columnCount(), 7);
    auto form = openForm();
    for (const QString& line : lines(*form))
        EXPECT_TRUE(line.startsWith("[x] ")) << line.toStdString();
}

TEST_F(GridSetupDialogTest, ExecuteWithoutARecordSetAnswersFalseAndShowsNothing)
{
    TClientDataSetGrid bare;
    TGridSetupDialog dialog;
    // Without a grid, or with a grid lacking a record set, Execute answers false before any window
    // opens.
    EXPECT_EQ(dialog.Caption(), "Preferencias de Rejilla");
    EXPECT_FALSE(dialog.Execute());
    dialog.setDBGrid(&bare);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(GridSetupDialogTest, ExecuteShowsTheCaptionAndAnswersTrueOnAceptar)
{
    TGridSetupDialog dialog(&grid);
    dialog.setDBGrid(&grid);
    dialog.setCaption("Columnas");
    QString title;
    // The first timer fires once Execute's modal loop runs. The poll then checks every 10 ms until
    // the active modal widget is the form, reads the title and presses Return. deleteLater stops
    // it after the first hit.
    QTimer::singleShot(0, [&] {
        QTimer* poll = new QTimer(&grid);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            if (auto* form = qobject_cast<TfrmGridSetup*>(QApplication::activeModalWidget())) {
                poll->deleteLater();
                title = form->windowTitle();
                QTest::keyClick(form, Qt::Key_Return);
            }
        });
        poll->start(10);
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(title, "Columnas");
}
} // namespace

namespace {
TEST_F(GridSetupDialogTest, EnterInAnEditConfirmsWithWhatTheEditShows)
{
    runPreferencias([](TfrmGridSetup& form) {
        auto* caption = form.findChild<QLineEdit*>("edTitleCaption");
        typeInto(caption, "Clave");
        // Return accepts straight from the edit, and the typed caption reaches the grid without
        // focus leaving the editor first.
        QTest::keyClick(caption, Qt::Key_Return);
    });
    EXPECT_EQ(grid.Columns().at(0).titleCaption, "Clave");
}
} // namespace
