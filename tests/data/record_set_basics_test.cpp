/*
 * Checks the reading side of a record set over the nine-row fixture and over small sets built by
 * hand: opening, moving with first, next and prior, eof, reading values by field or by row and
 * column, field lookup, locate, closing and reopening, default order and field definitions. Reads
 * by row and column must not move the current record, while locate moves it and emits dataChange
 * only when a row is found. Expected texts use the decimal comma, as in "23,5".
 */
#include "record_set_fixture.h"

#include "platform/nif_error.h"

#include <QSignalSpy>

// "id_pais_ue" finds ID_PAIS_UE, so field names are looked up ignoring case.
TEST_F(StatesFixture, OpensOnTheFirstRecordWithEveryRowInStoredOrder)
{
    EXPECT_TRUE(set.active());
    EXPECT_EQ(set.recordCount(), 9);
    EXPECT_EQ(set.currentRow(), 0);
    EXPECT_EQ(set.fieldByName("id_pais_ue").asString(), "AT");
    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE"),
              QStringList({"AT", "BE", "DE", "EE", "ES", "FR", "EL", "IT", "PT"}));
}

// next on the last row does not move past it: the row stays at 8 and eof is set, and prior clears
// eof again.
TEST_F(StatesFixture, NextOnTheLastRecordSetsEndOfRecords)
{
    QStringList walked;
    for (set.first(); !set.eof(); set.next())
        walked << set.fieldByName("ID_PAIS_UE").asString();
    EXPECT_EQ(walked.size(), 9);
    EXPECT_EQ(set.currentRow(), 8);
    set.prior();
    EXPECT_FALSE(set.eof());
    EXPECT_EQ(set.currentRow(), 7);
}

// Row 8 is PT, whose HABITANTES is null: it reads as empty text and as 0.0. value and displayText
// take the row first, then the column.
TEST_F(StatesFixture, ReadsValuesAsTextFloatsAndTypedValues)
{
    set.setCurrentRow(8);
    EXPECT_EQ(set.fieldByName("TIPO").asString(), "23,5");
    EXPECT_DOUBLE_EQ(set.fieldByName("TIPO").asFloat(), 23.5);
    EXPECT_TRUE(set.fieldByName("HABITANTES").isNull());
    EXPECT_EQ(set.fieldByName("HABITANTES").asString(), "");
    EXPECT_DOUBLE_EQ(set.fieldByName("HABITANTES").asFloat(), 0);
    EXPECT_EQ(set.value(1, 3), QVariant(11));
    EXPECT_EQ(set.displayText(1, 2), "Bélgica");
}

// Row 6 is EL, whose column 1 shows "GR". None of these reads may change the current row or emit
// currentChanged.
TEST_F(StatesFixture, ViewsReadAnyRowWithoutMovingTheCurrentRecord)
{
    QSignalSpy moves(&source, &DataSource::currentChanged);
    EXPECT_EQ(set.displayText(6, 1), "GR");
    EXPECT_DOUBLE_EQ(set.asFloat(6, 4), 24.0);
    EXPECT_TRUE(set.isNull(8, 3));
    EXPECT_EQ(set.currentRow(), 0);
    EXPECT_EQ(moves.count(), 0);
}

// findField reports a missing field with nullptr, while fieldByName throws NifError with the
// field's name in the message.
TEST_F(StatesFixture, UnknownFieldNamesFailInTheFailingLookupOnly)
{
    EXPECT_EQ(set.findField("NOPE"), nullptr);
    try {
        set.fieldByName("NOPE");
        FAIL();
    } catch (const NifError& error) {
        EXPECT_EQ(error.text(), "Field 'NOPE' not found");
    }
}

// "es" differs only in case and "E" is only a prefix; both fail, leaving row 2 current and
// emitting no dataChange. A hit moves the record and emits one.
TEST_F(StatesFixture, LocateIsExactAndCaseSensitive)
{
    set.setCurrentRow(2);
    QSignalSpy changes(&source, &DataSource::dataChange);
    EXPECT_FALSE(set.locate("ID_PAIS_UE", "es"));
    EXPECT_FALSE(set.locate("ID_PAIS_UE", "E"));
    EXPECT_EQ(set.currentRow(), 2);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(set.locate("ID_PAIS_UE", "ES"));
    EXPECT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "España");
    EXPECT_EQ(changes.count(), 1);
}

// With filtering on, a hidden row (DE) is not found. After that, the integer 48 and the text "24"
// for the float TIPO both match, so locate compares through the field's type.
TEST_F(StatesFixture, LocateSeesOnlyThePresentedRecordsAndTypedValues)
{
    set.setFilterText("ID_PAIS_UE LIKE 'F%'");
    set.setFiltered(true);
    EXPECT_FALSE(set.locate("ID_PAIS_UE", "DE"));
    EXPECT_TRUE(set.locate("ID_PAIS_UE", "FR"));
    set.setFiltered(false);
    EXPECT_TRUE(set.locate("HABITANTES", 48));
    EXPECT_EQ(set.fieldByName("ID_PAIS_UE").asString(), "ES");
    EXPECT_TRUE(set.locate("TIPO", "24"));
    EXPECT_EQ(set.fieldByName("ID_PAIS_UE").asString(), "EL");
}

// close empties the rows but keeps the five field definitions, and navigation on a closed set
// throws. Reopening gives an empty set with no current row.
TEST_F(StatesFixture, ClosingDropsTheRowsAndKeepsTheFields)
{
    set.close();
    EXPECT_FALSE(set.active());
    EXPECT_EQ(set.recordCount(), 0);
    EXPECT_EQ(set.fieldCount(), 5);
    EXPECT_THROW(set.first(), NifError);
    set.open();
    EXPECT_EQ(set.recordCount(), 0);
    EXPECT_EQ(set.currentRow(), -1);
    EXPECT_TRUE(set.eof());
}

// Rows are appended as C, A, B; the default order set before open presents them sorted by LETRA.
TEST(RecordSetSetUp, DefaultOrderPresentsTheRowsInThatOrder)
{
    RecordSet set;
    set.setFieldDefs({textField("LETRA", 1)});
    for (const char* letter : {"C", "A", "B"})
        set.appendRow({QString::fromLatin1(letter)});
    set.setDefaultOrder("LETRA");
    set.open();
    EXPECT_EQ(presentedColumn(set, "LETRA"), QStringList({"A", "B", "C"}));
}

// The display width comes from the text size 2, a missing label falls back to the field name, and
// text aligns left while currency aligns right. Adding "code" throws because it clashes, ignoring
// case, with the existing CODE.
TEST(RecordSetSetUp, FieldsKeepTheirDefinitionAndDefaults)
{
    RecordSet set;
    FieldDef code = textField("CODE", 2, true);
    code.fixedLength = true;
    code.readOnly = true;
    code.displayLabel = "Cód. UE";
    code.customConstraint = "x = 0 or x = 1";
    set.setFieldDefs({code, typedField("AMOUNT", FieldDataType::Currency)});
    const RecordField& first = set.field(0);
    EXPECT_EQ(first.displayLabel(), "Cód. UE");
    EXPECT_EQ(first.displayWidth(), 2);
    EXPECT_TRUE(first.required() && first.readOnly() && first.fixedLength() && first.visible());
    EXPECT_EQ(first.alignment(), FieldAlignment::Left);
    EXPECT_EQ(first.customConstraint(), "x = 0 or x = 1");
    const RecordField& second = set.field(1);
    EXPECT_EQ(second.displayLabel(), "AMOUNT");
    EXPECT_EQ(second.alignment(), FieldAlignment::Right);
    EXPECT_EQ(second.index(), 1);
    EXPECT_THROW(set.addFieldDef(textField("code", 1)), NifError);
}
