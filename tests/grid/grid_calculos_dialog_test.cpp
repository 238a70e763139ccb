// The calculations dialog driven as a user drives it: opened by the grid's command over a
// writable grid with Spanish settings and over a reference grid, its figures read from its own
// grid, and closed by the keys and the button.
#include "grid/CDSGrid_calculos.h"
#include "grid/grid_fixture.h"
#include "grid/modal_dialog.h"
#include "platform/format_settings.h"
#include "support/qstring_printing.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

namespace {
// Text fields get size 30 and the others size 0. The label is read as UTF-8 because of "€".
FieldDef fieldOf(const char* name, FieldDataType type, const char* label = "")
{
    FieldDef def;
    def.name = name;
    def.dataType = type;
    def.size = type == FieldDataType::String ? 30 : 0;
    def.displayLabel = QString::fromUtf8(label);
    return def;
}

// Looked up by object name, so it is null when no child has that name.
TClientDataSetGrid* resultsGrid(QWidget& form)
{
    return form.findChild<TClientDataSetGrid*>("cdsgCalculos");
}

QPushButton* closeButton(QWidget& form)
{
    return form.findChild<QPushButton*>("btCerrar");
}

// The results grid's titles, then its rows, each as its cells joined by "|".
QStringList shownTable(QWidget& form)
{
    // Reads the header titles and the display text of every cell straight from the results grid's
    // model.
    const QAbstractItemModel* model = resultsGrid(form)->model();
    QStringList titles;
    for (int column = 0; column < model->columnCount(); ++column)
        titles << model->headerData(column, Qt::Horizontal).toString();
    QStringList lines{titles.join(u'|')};
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        lines << cells.join(u'|');
    }
    return lines;
}

const QString kTitles = "Etiqueta campo|Nombre campo|Cantidad|Suma|Media|Máximo|Mínimo";

// Runs the grid's command; `act` plays the user once the dialog is up and active, and answers the
// table it saw. The command returns when the dialog has closed.
QStringList runCalculos(TClientDataSetGrid& grid, const std::function<void(QDialog&)>& act)
{
    // The table is read before act runs, so it shows the dialog's contents before the user closes
    // it.
    QStringList seen;
    whileModal<TfCDSGridCalculos>([&grid] { grid.Calculos(); },
                                  [&](TfCDSGridCalculos& form) {
                                      seen = shownTable(form);
                                      act(form);
                                  });
    return seen;
}

// Keys go where the user's typing goes: to the focused control.
void press(QDialog& form, Qt::Key key)
{
    // Falls back to the dialog itself when nothing in it has focus.
    QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, key);
}

void pressEscape(QDialog& form)
{
    press(form, Qt::Key_Escape);
}

// A writable grid of sales lines: CONCEPTO (text), IMPORTE (float), PRECIO (currency) and UNIDADES
// (integer), all of them shown.
class CalculosDialogTest : public ::testing::Test {
protected:
    // Only the fields are defined here. Rows come in open(), so a test can change a field, as the
    // label test does, before the record set opens.
    void SetUp() override
    {
        setFormatSettings(FormatSettings::spanish());
        records.setFieldDefs({fieldOf("CONCEPTO", FieldDataType::String),
                              fieldOf("IMPORTE", FieldDataType::Float, "Importe"),
                              fieldOf("PRECIO", FieldDataType::Currency, "Precio (€)"),
                              fieldOf("UNIDADES", FieldDataType::Integer, "Unidades")});
    }

    // The grid is shown and waited on so that later mouse clicks reach its viewport.
    void open(const std::vector<QVariantList>& rows)
    {
        for (const QVariantList& row : rows)
            records.appendRow(row);
        records.open();
        source.setDataSet(&records);
        grid.setDataSource(&source);
        grid.resize(600, 300);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    void openExample()
    {
        // IMPORTE is 1.5, 2.5 and 4. PRECIO is 10, null and 20. UNIDADES is an integer and
        // CONCEPTO is text, so neither gets a row.
        open({{"Uno", 1.5, 10.0, 7}, {"Dos", 2.5, QVariant(), 8}, {"Tres", 4.0, 20.0, 9}});
    }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QRect cell = grid.visualRect(grid.model()->index(row, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    RecordingUiEffects effects;
    RecordSet records;
    DataSource source;
    TClientDataSetGrid grid;
};

TEST_F(CalculosDialogTest, ShowsOneRowPerDecimalColumnOverAllRecords)
{
    openExample();
    QSignalSpy moves(&source, &DataSource::currentChanged);
    QSignalSpy resets(&source, &DataSource::dataSetChanged);

    // IMPORTE: 8/3 = 2,67 with the Spanish decimal comma, maximum 4, minimum 1,5. PRECIO: the null
    // counts as 0, so the sum is 30, the mean 10 and the minimum 0.
    const QStringList table = runCalculos(grid, pressEscape);

    EXPECT_EQ(table, QStringList({kTitles, "Importe|IMPORTE|3|8|2,67|4|1,5",
                                  "Precio (€)|PRECIO|3|30|10|20|0"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The walk tells the grid nothing until it ends, and leaves it on the last record.
    EXPECT_EQ(moves.count(), 0);
    EXPECT_GE(resets.count(), 1);
    EXPECT_EQ(records.currentRow(), 2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(CalculosDialogTest, CountsOnlyTheRecordsSelectedWithCtrlClick)
{
    openExample();
    // The plain click selects row 1 alone. Ctrl+click adds row 2, takes row 1 away, then adds row
    // 0, so the selection is rows 2 and 0 in that order.
    grid.setOptions(grid.options() | TClientDataSetGrid::dgMultiSelect);
    clickRow(1);
    clickRow(2, Qt::ControlModifier);
    clickRow(1, Qt::ControlModifier);
    clickRow(0, Qt::ControlModifier); // 4 and 1,5, in that order

    const QStringList table = runCalculos(grid, pressEscape);

    // The null PRECIO of row 1 is no longer selected. PRECIO is 20 + 10 = 30 with mean 15 and
    // minimum 10, and IMPORTE is 4 + 1,5 = 5,5 with mean 2,75.
    EXPECT_EQ(table, QStringList({kTitles, "Importe|IMPORTE|2|5,5|2,75|4|1,5",
                                  "Precio (€)|PRECIO|2|30|15|20|10"}));
    // The walk follows the selection order, so it ends on row 0.
    EXPECT_EQ(records.currentRow(), 0);
}

TEST_F(CalculosDialogTest, AnEmptyRecordSetGivesZerosAndNoMean)
{
    open({});
    // With no records the mean cell is blank, while count, sum and bounds show 0.
    EXPECT_EQ(runCalculos(grid, pressEscape),
              QStringList({kTitles, "Importe|IMPORTE|0|0||0|0", "Precio (€)|PRECIO|0|0||0|0"}));
}

TEST_F(CalculosDialogTest, FollowsTheGridsColumnsAndSkipsIntegerOnes)
{
    openExample();
    // The rows follow the grid's column order, PRECIO before IMPORTE. UNIDADES (integer) and
    // CONCEPTO (text) are skipped.
    grid.addColumn("UNIDADES");
    grid.addColumn("PRECIO");
    grid.addColumn("CONCEPTO");
    grid.addColumn("IMPORTE");
    EXPECT_EQ(
        runCalculos(grid, pressEscape),
        QStringList({kTitles, "Precio (€)|PRECIO|3|30|10|20|0", "Importe|IMPORTE|3|8|2,67|4|1,5"}));
}

TEST_F(CalculosDialogTest, NamesAreCutToOneHundredCharacters)
{
    // "Importe " has 8 characters, so 15 repeats give 120 and only the first 100 are shown.
    const QString longLabel = QString("Importe ").repeated(15);
    records.field(1).setDisplayLabel(longLabel);
    openExample();
    const QStringList table = runCalculos(grid, pressEscape);
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[1].section(u'|', 0, 0), longLabel.left(100));
}

TEST_F(CalculosDialogTest, AGoneSelectedRecordShowsTheErrorAndTheGridKeepsFollowing)
{
    openExample();
    grid.setOptions(grid.options() | TClientDataSetGrid::dgMultiSelect);
    // Rows 0 and 1 are selected, then row 1 is deleted, so one selected bookmark no longer matches
    // a record.
    clickRow(0);
    clickRow(1, Qt::ControlModifier);
    records.setCurrentRow(1);
    records.deleteRecord();

    // The failed walk leaves the table with its titles only.
    EXPECT_EQ(runCalculos(grid, pressEscape), QStringList({kTitles}));

    ASSERT_EQ(effects.boxes.size(), 1u);
    EXPECT_EQ(effects.boxes[0].kind, "error");
    EXPECT_TRUE(effects.boxes[0].text.startsWith("Record not found"));
    // After the error, notifications are back on: moving the record set to row 1 moves the grid
    // too, and the grid shows the two remaining rows.
    EXPECT_FALSE(records.notificationsSuspended());
    records.setCurrentRow(1);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(grid.model()->rowCount(), 2);
}

TEST_F(CalculosDialogTest, TheFormHasItsDesignedLookAndAnchors)
{
    openExample();
    // The form is built directly rather than through the command, so its geometry can be read
    // while it is open.
    TfCDSGridCalculos form(&grid);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    EXPECT_EQ(form.windowTitle(), "Cálculos");
    EXPECT_EQ(form.size(), QSize(711, 399));
    EXPECT_EQ(form.font().family(), "Tahoma");
    EXPECT_EQ(form.font().pointSize(), 8);
    TClientDataSetGrid* results = resultsGrid(form);
    QPushButton* button = closeButton(form);
    ASSERT_TRUE(results && button);
    EXPECT_EQ(results->geometry(), QRect(8, 10, 687, 315));
    EXPECT_EQ(button->geometry(), QRect(620, 331, 75, 25));
    EXPECT_EQ(button->text(), "&Cerrar");
    EXPECT_TRUE(button->isDefault());
    // Focus arrives through events once the window is active, so the check waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }));

    // Growing the form by 100 × 50 grows the results grid by the same amount, from 687 × 315 to
    // 787 × 365. The button keeps its size and moves by 100 and 50, to 720, 381.
    form.resize(811, 449);
    EXPECT_EQ(results->geometry(), QRect(8, 10, 787, 365));
    EXPECT_EQ(button->geometry(), QRect(720, 381, 75, 25));
}

TEST_F(CalculosDialogTest, TheResultsGridShowsTheNamesInBoldBlueOnGrey)
{
    openExample();
    TfCDSGridCalculos form(&grid);
    const TClientDataSetGrid* results = resultsGrid(form);
    ASSERT_TRUE(results);
    EXPECT_EQ(results->ArrowShade(), QColor(166, 202, 240));
    EXPECT_EQ(results->ArrowHighlight(), QColor(166, 202, 240));
    QStringList widths;
    // value_or(-1) makes a column with no set width show as -1.
    for (const GridColumn& column : results->Columns().all())
        widths << column.fieldName + " " + QString::number(column.width.value_or(-1));
    EXPECT_EQ(widths, QStringList({"ETIQUETA 125", "NOMBRE 200", "CANTIDAD 50", "SUMA 70",
                                   "MEDIA 70", "MAXIMO 70", "MINIMO 70"}));

    const QAbstractItemModel* model = results->model();
    // The label and name columns are bold blue on grey in Tahoma 8, and their headers are bold.
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        const QModelIndex cell = model->index(0, column);
        EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(240, 240, 240));
        EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 98, 196));
        const QFont font = cell.data(Qt::FontRole).value<QFont>();
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(font.family(), "Tahoma");
        EXPECT_EQ(font.pointSize(), 8);
        EXPECT_TRUE(model->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    }
    // The figure columns set no font or background, so those roles hold no value.
    for (int column = 2; column < model->columnCount(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(model->index(0, column).data(Qt::FontRole).isValid());
        EXPECT_FALSE(model->index(0, column).data(Qt::BackgroundRole).isValid());
        EXPECT_FALSE(model->headerData(column, Qt::Horizontal, Qt::FontRole).isValid());
    }
}

struct CloseCase {
    const char* name;
    std::function<void(QDialog&)> act;
};

class CalculosDialogCloseTest : public CalculosDialogTest,
                                public ::testing::WithParamInterface<CloseCase> {};

// Closing can happen through events after the action, so the check waits until the form is hidden.
TEST_P(CalculosDialogCloseTest, ClosesTheDialog)
{
    openExample();
    TfCDSGridCalculos form(&grid);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    GetParam().act(form);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
}

// Escape, Return, keypad Enter and a click on the close button must each close the dialog.
INSTANTIATE_TEST_SUITE_P(
    Ways, CalculosDialogCloseTest,
    ::testing::Values(
        CloseCase{"Escape", pressEscape},
        CloseCase{"Enter", [](QDialog& form) { press(form, Qt::Key_Return); }},
        CloseCase{"EnterOnTheKeypad", [](QDialog& form) { press(form, Qt::Key_Enter); }},
        CloseCase{"Click",
                  [](QDialog& form) { QTest::mouseClick(closeButton(form), Qt::LeftButton); }}),
    [](const auto& row) { return std::string(row.param.name); });

// The country grid of the reference tables' kind: read-only, text fields only.
class CalculosReferenceGridTest : public GridTest {};

TEST_F(CalculosReferenceGridTest, AGridWithoutDecimalColumnsShowsAnEmptyTable)
{
    // The record set is made read-only before the grid is shown.
    records.setReadOnly(true);
    show();
    records.setCurrentRow(1);
    // With no decimal fields there is nothing to walk: the table has its titles only and row 1
    // stays current.
    EXPECT_EQ(runCalculos(grid, pressEscape), QStringList({kTitles}));
    EXPECT_EQ(records.currentRow(), 1);
}
} // namespace
