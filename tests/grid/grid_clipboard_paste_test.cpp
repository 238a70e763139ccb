// The paste commands as a user runs them: text put on the clipboard, then the command. What each
// value becomes in its field, the errors and their order, the per-value message of the paste by
// name, the pending record at the end, and copy-then-paste round trips.
#include "clipboard_grid_fixture.h"

#include <QKeyEvent>

namespace {
using G = TClientDataSetGrid;

// The column order that an in-order paste fills, six values per line, which is why its short-line
// errors say "se esperaban 6".
const QStringList kCopyable = {"NOMBRE", "CANTIDAD", "TASA", "IMPORTE", "FECHA", "ACTIVO"};

// A spreadsheet line holding the value in the column of the field, the other cells empty.
QString lineWithValueIn(const QString& fieldName, const QString& value)
{
    // The list starts as six empty cells, and only the field's own cell is set; e.g. ("CANTIDAD",
    // "250-") gives "\t250-\t\t\t\t".
    QStringList cells(kCopyable.size());
    cells[kCopyable.indexOf(fieldName)] = value;
    return cells.join(u'\t');
}

// One value pasted into one field, with the text that the field shows once the record is posted;
// an empty stored text means the field stays empty.
struct ConversionCase {
    const char* name;
    const char* field;
    const char* pasted;
    const char* stored; // display text after the paste
};

// Lets gtest print the case name when a case fails.
std::ostream& operator<<(std::ostream& out, const ConversionCase& c)
{
    return out << c.name;
}

class ClipboardPasteConversion : public ClipboardGridTest,
                                 public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ClipboardPasteConversion, SpreadsheetValueIsStoredAsTheFieldReadsIt)
{
    const ConversionCase& c = GetParam();
    // The line ends with "\r\n", and the paste leaves its record in Insert, which the next
    // assertion checks before posting it.
    paste(lineWithValueIn(c.field, QString::fromUtf8(c.pasted)) + "\r\n", &G::PegarLineasDuplicar);
    EXPECT_TRUE(effects.boxes.empty()) << effects.boxes.front().text.toStdString();
    ASSERT_EQ(records.state(), RecordState::Insert);
    records.post();
    // Every other copyable field must be empty, so the value landed in its own column only.
    for (const QString& name : kCopyable) {
        EXPECT_EQ(records.fieldByName(name).asString(),
                  name == c.field ? QString::fromUtf8(c.stored) : QString())
            << name.toStdString();
    }
}

// Some texts come out empty with no box at all, like the English month, the impossible date and
// "mañana". The text that is too long is cut to the field's first 12 characters: "Juan Pérez
// Gómez" becomes "Juan Pérez G".
INSTANTIATE_TEST_SUITE_P(
    Values, ClipboardPasteConversion,
    ::testing::Values(ConversionCase{"NegativeInBrackets", "IMPORTE", "(1.234,56)", "-1234,56"},
                      ConversionCase{"EuroSign", "IMPORTE", "1.234,56 €", "1234,56"},
                      ConversionCase{"TrailingMinus", "CANTIDAD", "250-", "-250"},
                      ConversionCase{"IntegerThousands", "CANTIDAD", "12.345", "12345"},
                      ConversionCase{"FloatBlanks", "TASA", "  2,5 ", "2,5"},
                      ConversionCase{"SpanishMonth", "FECHA", "15-Ene-2024", "15/01/2024"},
                      ConversionCase{"EnglishMonth", "FECHA", "3 Aug 2021", ""},
                      ConversionCase{"YearMonthDay", "FECHA", "2024-01-15", "15/01/2024"},
                      ConversionCase{"ImpossibleDate", "FECHA", "31-02-2024", ""},
                      ConversionCase{"NoDateAtAll", "FECHA", "mañana", ""},
                      ConversionCase{"Boolean", "ACTIVO", "True", "True"},
                      ConversionCase{"TextBlanksInside", "NOMBRE", " Ana  María", " Ana  María"},
                      ConversionCase{"TextLongerThanTheField", "NOMBRE", "Juan Pérez Gómez",
                                     "Juan Pérez G"}),
    caseName<ConversionCase>);

// The read-only check comes before the clipboard is read, so both commands report read-only even
// when the clipboard is empty; once the records are writable, the same empty clipboard gives the
// no-text error. The boxes are joined with " / " in the order they were shown.
TEST_F(ClipboardGridTest, PasteErrorsComeInTheirOrderBeforeTheClipboardIsRead)
{
    records.setReadOnly(true);
    paste("", &G::PegarLineasDuplicar);
    paste("", &G::PegarLineasPorNombreCampo);
    records.setReadOnly(false);
    paste("", &G::PegarLineasDuplicar);
    paste("", &G::PegarLineasPorNombreCampo);
    EXPECT_EQ(shown("error"), "Dataset de solo lectura. / Dataset de solo lectura. / No hay texto "
                              "en el PortaPapeles. / No hay texto en el PortaPapeles.");
    EXPECT_EQ(records.rowCount(), 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A line that fails leaves no half-filled record behind, only the records of the lines before it.
TEST_F(ClipboardGridTest, PasteInOrderStopsAtAShortLineKeepingEarlierRecords)
{
    paste("Uno\t1\r\n\r\nTres\t3\r\n", &G::PegarLineasDuplicar);
    EXPECT_EQ(shown("error"), "La línea 1 tiene 2 valores y se esperaban 6.");
    effects.boxes.clear();
    paste("Uno\t1\t\t\t\t\r\n\r\nTres\t3\t\t\t\t\r\n", &G::PegarLineasDuplicar);
    EXPECT_EQ(shown("error"), "La línea 2 tiene 1 valores y se esperaban 6.");
    // The first three rows are the fixture's own records; only "Uno" was added.
    EXPECT_EQ(storedRows({"NOMBRE", "CANTIDAD"}),
              QStringList({"Ana|3", "Luis \"el\"|", "Eva|5", "Uno|1"}));
    // The error path still resumes notifications and restores the cursor.
    EXPECT_FALSE(records.notificationsSuspended());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ClipboardGridTest, PasteInOrderConversionErrorEndsThePaste)
{
    paste("Uno\t1\t\t\t\t\r\nDos\t1,5\t\t\t\t\r\nTres\t3\t\t\t\t", &G::PegarLineasDuplicar);
    EXPECT_EQ(shown("error"), "'1,5' is not an integer value for field 'CANTIDAD'");
    EXPECT_EQ(records.state(), RecordState::Browse);
    EXPECT_EQ(storedRows({"NOMBRE", "CANTIDAD"}).mid(3), QStringList({"Uno|1"}));
}

TEST_F(ClipboardGridTest, PasteLeavesTheLastRecordPendingForTheUserToKeepOrDrop)
{
    // The grid is shown so that its model, current index and row marks are live.
    show();
    // Two lines end with "Uno" posted (4 records) and "Dos" still being inserted, which the model
    // shows as a fifth row marked Inserting.
    paste("Uno\t1\t\t\t\t\nDos\t2\t\t\t\t\n", &G::PegarLineasDuplicar);
    EXPECT_EQ(records.state(), RecordState::Insert);
    EXPECT_EQ(records.recordCount(), 4);
    EXPECT_EQ(grid.gridModel()->rowCount(), 5);
    EXPECT_EQ(grid.currentIndex().row(), 4);
    EXPECT_EQ(grid.rowMark(4), RowMark::Inserting);
    EXPECT_EQ(grid.gridModel()->index(4, 1).data().toString(), "Dos");

    // Escape cancels the pending insert, so "Dos" goes and the model is back to 4 rows.
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_EQ(records.state(), RecordState::Browse);
    EXPECT_EQ(storedRows({"NOMBRE"}), QStringList({"Ana", "Luis \"el\"", "Eva", "Uno"}));
    EXPECT_EQ(grid.gridModel()->rowCount(), 4);
}

TEST_F(ClipboardGridTest, PasteByNameFillsFieldsNamedInAnyCaseAndSkipsTheRest)
{
    // Header names match fields in any case and after trimming ("Importe "), and an unknown name
    // such as DESCONOCIDO is skipped. The empty line adds no record. In NOTES, both "<BR>" and
    // "<br>" become "\r\n". ALTA and GRUPO end up empty even though the line gives them values.
    paste("nombre\tImporte \tDESCONOCIDO\tnotas\tALTA\tgrupo\tid\tfecha\r\n"
          "Uno\t(5,5)\tx\ta<BR>b<br>c\t01/01/2000\tG9\t10\t2024-03-01\r\n"
          "\r\n"
          "Dos\t\t\t\t\t\t11\t\r\n",
          &G::PegarLineasPorNombreCampo);
    EXPECT_TRUE(effects.boxes.empty());
    EXPECT_EQ(storedRows({"ID", "NOMBRE", "IMPORTE", "ALTA", "GRUPO", "FECHA"}).mid(3),
              QStringList({"10|Uno|-5,5|||01/03/2024", "11|Dos||||"}));
    // "Dos" is the last record, so stepping back once reaches "Uno", whose NOTES were set.
    records.last();
    records.prior();
    EXPECT_EQ(records.fieldByName("NOTAS").asString(), "a\r\nb\r\nc");
}

TEST_F(ClipboardGridTest, PasteByNameTellsOfEachBadValueAndGoesOn)
{
    // A bad value is reported in its own message box, its field is left empty and the paste goes
    // on. Only CANTIDAD is reported here, while the bad TASA and FECHA end up empty without any
    // message, and no error box is shown.
    paste("NOMBRE\tCANTIDAD\tTASA\tFECHA\r\n"
          "Uno\tmucho 1,5\tnada\t2024-13-45\r\n"
          "Dos\t2\t0,5\t\r\n",
          &G::PegarLineasPorNombreCampo);
    EXPECT_EQ(shown("message"),
              "Error al cargar campo \"CANTIDAD\"!!\nError: '1,5' is not an integer value for "
              "field 'CANTIDAD'");
    EXPECT_EQ(shown("error"), "");
    EXPECT_EQ(storedRows({"NOMBRE", "CANTIDAD", "TASA", "FECHA"}).mid(3),
              QStringList({"Uno|||", "Dos|2|0,5|"}));
}

TEST_F(ClipboardGridTest, PasteByNameStopsAtTheFirstMissingValue)
{
    paste("NOMBRE\tCANTIDAD\tTASA\r\nUno\t1\t1\r\nDos\t2\r\nTres\t3\t3\r\n",
          &G::PegarLineasPorNombreCampo);
    EXPECT_EQ(shown("error"), "La línea 3 tiene 2 valores y se esperaban 3.");
    EXPECT_EQ(storedRows({"NOMBRE", "CANTIDAD", "TASA"}).mid(3), QStringList({"Uno|1|1"}));
}

class ClipboardRoundTrip : public ClipboardGridTest {
protected:
    // Adds a record whose NOMBRE holds a tab, a semicolon, quotes and trailing blanks, with a
    // negative TASA with three decimals, a date and a false boolean, so that both delimiters and
    // quoting get exercised.
    void SetUp() override
    {
        ClipboardGridTest::SetUp();
        records.append();
        records.fieldByName("ID").setAsString("4");
        records.fieldByName("NOMBRE").setAsString("a\tb; \"c\"  ");
        records.fieldByName("TASA").setAsString("-1234567,125");
        records.fieldByName("FECHA").setAsDate(QDate(1999, 12, 31));
        records.fieldByName("ACTIVO").setAsString("false");
        records.post();
    }

    // The copyable values of the stored records, trailing blanks dropped as a copy drops them.
    QStringList copyableRows() { return storedRows(kCopyable); }
};

TEST_F(ClipboardRoundTrip, CopiedLinesPasteBackUnchangedInOrderAndByName)
{
    const QStringList before = copyableRows();
    QStringList expected = before;
    // A copy drops the trailing blanks, so the pasted copy of the added record is expected without
    // them.
    expected.last().replace("\"c\"  ", "\"c\"");
    // Each copy command is paired with the paste that reads its output, under each delimiter: six
    // round trips in all.
    for (QChar delimiter : {QChar(u'\t'), QChar(u';')}) {
        grid.setDelimClipBoard(delimiter);
        for (auto [copy, pasteCommand] :
             {std::pair{&G::CopiarLineasDuplicar, &G::PegarLineasDuplicar},
              std::pair{&G::CopiarLineasNameDuplicar, &G::PegarLineasPorNombreCampo},
              std::pair{&G::CopyDataSetToClipBoard, &G::PegarLineasPorNombreCampo}}) {
            // Records beyond this count are the pasted ones; they are compared and then deleted,
            // so every round trip starts from the same records.
            const int count = records.recordCount();
            (grid.*copy)();
            runCommand(pasteCommand);
            EXPECT_EQ(shown("error") + shown("message"), "");
            EXPECT_EQ(copyableRows().mid(count), expected);
            // This runs before the pasted records are deleted back down to count.
            records.checkBrowseMode();
            while (records.recordCount() > count) {
                records.last();
                records.deleteRecord();
            }
        }
    }
}
} // namespace

namespace {
// Read-only stops both pastes with their error but not a copy. The clipboard still holds the
// copied text afterwards, and no record is added or left being edited.
TEST_F(ClipboardGridTest, ReadOnlyGridCopiesButTakesNoPaste)
{
    records.setReadOnly(true);
    grid.CopiarLineasNameDuplicar();
    const QString copied = effects.clipboard;
    EXPECT_TRUE(copied.startsWith("\"NOMBRE\"\t\"CANTIDAD\""));
    for (auto command : {&G::PegarLineasDuplicar, &G::PegarLineasPorNombreCampo})
        runCommand(command);
    EXPECT_EQ(shown("error"), "Dataset de solo lectura. / Dataset de solo lectura.");
    EXPECT_EQ(records.recordCount(), 3);
    EXPECT_EQ(records.state(), RecordState::Browse);
    EXPECT_EQ(effects.clipboard, copied);
}
} // namespace
