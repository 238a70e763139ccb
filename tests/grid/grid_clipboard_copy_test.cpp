// The copy commands: their field sets, header lines and records, the exact text they put on the
// clipboard, their errors, and the current record they leave alone.
#include "clipboard_grid_fixture.h"

namespace {
using Command = void (TClientDataSetGrid::*)();

// The record-set copies quote every field name and join them with tabs, ending with CRLF. The memo
// NOTAS is left out, while ID, ALTA, GRUPO and TOTAL are in.
constexpr const char* kTableHeader = "\"ID\"\t\"NOMBRE\"\t\"CANTIDAD\"\t\"TASA\"\t\"IMPORTE\"\t"
                                     "\"FECHA\"\t\"ACTIVO\"\t\"ALTA\"\t\"GRUPO\"\t\"TOTAL\"\r\n";
// Spanish settings give a decimal comma, dates as dd/mm/yyyy and booleans as True or False.
constexpr const char* kTableRow1 = "\"1\"\t\"Ana\"\t\"3\"\t\"1,5\"\t\"1234,56\"\t\"15/01/2024\"\t"
                                   "\"True\"\t\"01/01/2020\"\t\"G1\"\t\"7,5\"\r\n";
// The quotes inside Luis "el" are doubled, a null becomes "", and -10.0 is written as -10.
constexpr const char* kTableRow2 = "\"2\"\t\"Luis \"\"el\"\"\"\t\"\"\t\"-0,25\"\t\"-10\"\t\"\"\t"
                                   "\"False\"\t\"\"\t\"\"\t\"\"\r\n";
// The line commands copy only the six copyable fields listed by clipboardFields.
constexpr const char* kCopyHeader =
    "\"NOMBRE\"\t\"CANTIDAD\"\t\"TASA\"\t\"IMPORTE\"\t\"FECHA\"\t\"ACTIVO\"\r\n";
constexpr const char* kCopyRow1 =
    "\"Ana\"\t\"3\"\t\"1,5\"\t\"1234,56\"\t\"15/01/2024\"\t\"True\"\r\n";
constexpr const char* kCopyRow2 =
    "\"Luis \"\"el\"\"\"\t\"\"\t\"-0,25\"\t\"-10\"\t\"\"\t\"False\"\r\n";
constexpr const char* kCopyRow3 = "\"Eva\"\t\"5\"\t\"\"\t\"\"\t\"\"\t\"\"\r\n";

// Builds its own grid without the fixture, to pin one small case exactly.
TEST(ClipboardCopyExample, TwoFieldsOneRecordGiveTheExactText)
{
    // The effects double is created first, so it is the one that records the clipboard text.
    RecordingUiEffects effects;
    setFormatSettings(FormatSettings::spanish());
    FieldDef a;
    a.name = "A";
    a.dataType = FieldDataType::String;
    a.size = 10;
    FieldDef b;
    b.name = "B";
    b.dataType = FieldDataType::Float;
    RecordSet records;
    records.setFieldDefs({a, b});
    records.appendRow({"x", 1.5});
    records.open();
    DataSource source;
    source.setDataSet(&records);
    TClientDataSetGrid grid;
    grid.setDataSource(&source);

    grid.CopyDataSetToClipBoard();

    EXPECT_EQ(effects.clipboard, "\"A\"\t\"B\"\r\n\"x\"\t\"1,5\"\r\n");
    // The same text compared as bytes, so separators and line ends are pinned with no hidden
    // characters.
    EXPECT_EQ(effects.clipboard.toLatin1().toHex(' '),
              "22 41 22 09 22 42 22 0d 0a 22 78 22 09 22 31 2c 35 22 0d 0a");
}

struct CopyCase {
    const char* name;
    Command command;
    std::string text; // with records 3 and 1 selected, in that order, and record 2 current
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& out, const CopyCase& c)
{
    return out << c.name;
}

class ClipboardCopy : public ClipboardGridTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(ClipboardCopy, PutsItsFieldSetHeaderAndRecordsOnTheClipboard)
{
    show();
    grid.setOptions(grid.options() | TClientDataSetGrid::dgMultiSelect);
    clickRow(0);
    clickRow(2);                      // a plain click selects its record alone
    clickRow(0, Qt::ControlModifier); // Ctrl+click adds...
    clickRow(1, Qt::ControlModifier);
    clickRow(1, Qt::ControlModifier); // ...or takes away, leaving record 2 current
    // Records 3 and 1 are selected, in that order, and row 1 (record 2) is current.
    ASSERT_EQ(grid.selectedRecords().size(), 2u);
    ASSERT_EQ(records.currentRow(), 1);

    (grid.*GetParam().command)();

    EXPECT_EQ(effects.clipboard, QString::fromStdString(GetParam().text));
    // A command must not move the current record, must resume notifications and must leave no
    // override cursor behind.
    EXPECT_EQ(records.currentRow(), 1);
    EXPECT_FALSE(records.notificationsSuspended());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

using G = TClientDataSetGrid;
// The whole-record-set copies list the records in stored order. The selected copy lists record 3
// then record 1, in selection order. Line copies the current record 2. Lines copies all three
// records, and the selected lines follow the selection order.
INSTANTIATE_TEST_SUITE_P(
    Commands, ClipboardCopy,
    ::testing::Values(
        CopyCase{"DataSetAll", &G::CopyDataSetToClipBoard,
                 std::string(kTableHeader) + kTableRow1 + kTableRow2 +
                     "\"3\"\t\"Eva\"\t\"5\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\r\n"},
        CopyCase{"SalvarDataSet", &G::SalvarDataSet,
                 std::string(kTableHeader) + kTableRow1 + kTableRow2 +
                     "\"3\"\t\"Eva\"\t\"5\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\r\n"},
        CopyCase{"DataSetSelected", &G::CopyDataSetSelToClipBoard,
                 std::string(kTableHeader) +
                     "\"3\"\t\"Eva\"\t\"5\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\r\n" +
                     kTableRow1},
        CopyCase{"Names", &G::CopiarNombresCampos, kCopyHeader},
        CopyCase{"Line", &G::CopiarLineaDuplicar, kCopyRow2},
        CopyCase{"LineWithName", &G::CopiarLineaNameDuplicar, std::string(kCopyHeader) + kCopyRow2},
        CopyCase{"Lines", &G::CopiarLineasDuplicar, std::string(kCopyRow1) + kCopyRow2 + kCopyRow3},
        CopyCase{"LinesWithNames", &G::CopiarLineasNameDuplicar,
                 std::string(kCopyHeader) + kCopyRow1 + kCopyRow2 + kCopyRow3},
        CopyCase{"SelectedLines", &G::CopiarLineasSelDuplicar, std::string(kCopyRow3) + kCopyRow1},
        CopyCase{"SelectedLinesWithNames", &G::CopiarLineasSelNameDuplicar,
                 std::string(kCopyHeader) + kCopyRow3 + kCopyRow1}),
    caseName<CopyCase>);

TEST_F(ClipboardGridTest, GridCopiesFollowTheColumnsHiddenOnesIncluded)
{
    GridColumn hidden;
    hidden.fieldName = "NOMBRE";
    hidden.visible = false;
    // NOTAS is a memo and DESCONOCIDO names no field, so neither is copied. The hidden NOMBRE
    // column is still copied.
    grid.addColumn("TASA");
    grid.addColumn("NOTAS"); // a memo: never copied
    grid.Columns().add(hidden);
    grid.addColumn("DESCONOCIDO");
    // The filter CANTIDAD = 5 leaves only Eva, whose TASA is null and so copies as "".
    records.setFiltered(false);
    records.setFilterText("CANTIDAD = 5");
    records.setFiltered(true);

    grid.CopyGridToClipBoard();
    EXPECT_EQ(effects.clipboard, "\"TASA\"\t\"NOMBRE\"\r\n\"\"\t\"Eva\"\r\n");
    // Nothing is selected, so only the header line is copied.
    grid.SalvarGridSel();
    EXPECT_EQ(effects.clipboard, "\"TASA\"\t\"NOMBRE\"\r\n");
}

TEST_F(ClipboardGridTest, SelectedLinesWithNothingSelectedOnlyTellTheUser)
{
    // The clipboard is preset so the test can show it stays untouched.
    effects.clipboard = "antes";
    for (Command command : {&G::CopiarLineasSelDuplicar, &G::CopiarLineasSelNameDuplicar}) {
        runCommand(command);
        EXPECT_EQ(effects.clipboard, "antes");
    }
    EXPECT_EQ(shown("message"), "No hay registros seleccionados!! / No hay registros "
                                "seleccionados!!");
    // even without a record set the message comes first
    grid.setDataSource(nullptr);
    runCommand(&G::CopiarLineasSelDuplicar);
    EXPECT_EQ(effects.boxes.back().text, "No hay registros seleccionados!!");
    EXPECT_EQ(shown("error"), "");
}

TEST_F(ClipboardGridTest, CopyingWithAPendingRecordReadsItsValues)
{
    records.append();
    // The trailing spaces are gone in the copied "Nueva". The record stays in Insert, because
    // copying one line does not store it.
    records.fieldByName("NOMBRE").setAsString("Nueva  ");
    grid.CopiarLineaDuplicar();
    EXPECT_EQ(effects.clipboard, "\"Nueva\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\r\n");
    EXPECT_EQ(records.state(), RecordState::Insert);
}

// Copying all records stores the pending one first. It lands as row 3 and becomes current again.
TEST_F(ClipboardGridTest, CopyingAllStoresAPendingRecordAndComesBackToIt)
{
    records.append();
    records.fieldByName("NOMBRE").setAsString("Nueva");
    grid.CopiarLineasDuplicar();
    EXPECT_EQ(effects.clipboard, QString(kCopyRow1) + kCopyRow2 + kCopyRow3 +
                                     "\"Nueva\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\r\n");
    EXPECT_EQ(records.state(), RecordState::Browse);
    EXPECT_EQ(records.currentRow(), 3);
    EXPECT_EQ(records.fieldByName("NOMBRE").asString(), "Nueva");
}

struct CopyErrorCase {
    const char* name;
    Command command;
    const char* notOpen;
};

std::ostream& operator<<(std::ostream& out, const CopyErrorCase& c)
{
    return out << c.name;
}

class ClipboardCommandErrors : public ClipboardGridTest,
                               public ::testing::WithParamInterface<CopyErrorCase> {};

// Selecting row 0 gets the selection commands past their "nothing selected" check. Closing the
// records gives the first error, and switching to an empty data source gives "Dataset no
// especificado.". The two errors are joined by " / ", and the clipboard must keep "antes".
TEST_P(ClipboardCommandErrors, NoRecordSetAndClosedRecordSetRaiseTheirTexts)
{
    grid.setOptions(grid.options() | TClientDataSetGrid::dgMultiSelect);
    show();
    clickRow(0); // commands over the selection get past their own check
    effects.clipboard = "antes";
    records.close();
    runCommand(GetParam().command);
    DataSource empty;
    grid.setDataSource(&empty);
    runCommand(GetParam().command);
    EXPECT_EQ(shown("error"),
              QString::fromUtf8(GetParam().notOpen) + ". / Dataset no especificado.");
    EXPECT_EQ(effects.clipboard, "antes");
}

// The grid copies and most selection copies say "Los datos no estan activos". The other record-set
// copies, the line copies and both paste commands say "Dataset no activo".
INSTANTIATE_TEST_SUITE_P(
    Commands, ClipboardCommandErrors,
    ::testing::Values(
        CopyErrorCase{"Grid", &G::CopyGridToClipBoard, "Los datos no estan activos"},
        CopyErrorCase{"SalvarGrid", &G::SalvarGrid, "Los datos no estan activos"},
        CopyErrorCase{"GridSel", &G::CopyGridSelToClipBoard, "Los datos no estan activos"},
        CopyErrorCase{"DataSet", &G::CopyDataSetToClipBoard, "Dataset no activo"},
        CopyErrorCase{"DataSetSel", &G::CopyDataSetSelToClipBoard, "Los datos no estan activos"},
        CopyErrorCase{"SalvarDataSetSel", &G::SalvarDataSetSel, "Los datos no estan activos"},
        CopyErrorCase{"Names", &G::CopiarNombresCampos, "Dataset no activo"},
        CopyErrorCase{"Line", &G::CopiarLineaDuplicar, "Dataset no activo"},
        CopyErrorCase{"SelLines", &G::CopiarLineasSelDuplicar, "Dataset no activo"},
        CopyErrorCase{"Lines", &G::CopiarLineasDuplicar, "Dataset no activo"},
        CopyErrorCase{"LineName", &G::CopiarLineaNameDuplicar, "Dataset no activo"},
        CopyErrorCase{"SelLinesName", &G::CopiarLineasSelNameDuplicar, "Dataset no activo"},
        CopyErrorCase{"LinesName", &G::CopiarLineasNameDuplicar, "Dataset no activo"},
        CopyErrorCase{"PasteInOrder", &G::PegarLineasDuplicar, "Dataset no activo"},
        CopyErrorCase{"PasteByName", &G::PegarLineasPorNombreCampo, "Dataset no activo"}),
    caseName<CopyErrorCase>);
} // namespace
