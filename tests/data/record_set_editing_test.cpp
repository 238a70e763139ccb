// Editing a record set: append, edit, post, cancel and delete, typed writes through the user's
// settings, and the refusals of a read-only record set.
#include "record_set_fixture.h"

#include "platform/nif_error.h"

#include <QSignalSpy>
#include <functional>

namespace {
// A writable table like the calculations dialog's results, already holding two rows.
class ResultsFixture : public ::testing::Test {
protected:
    // Defines NOMBRE as a required text field of size 10, followed by four typed fields. The rows
    // give values for the first three fields only. The data source is attached before open, so
    // views can be notified from the first moment.
    void SetUp() override
    {
        setFormatSettings(FormatSettings::spanish());
        set.setFieldDefs(
            {textField("NOMBRE", 10, true), typedField("CANTIDAD", FieldDataType::Integer),
             typedField("SUMA", FieldDataType::Float), typedField("FECHA", FieldDataType::Date),
             typedField("PEQUENO", FieldDataType::SmallInt)});
        set.appendRow({"uno", 1, 1.5});
        set.appendRow({"dos", 2, 2.5});
        source.setDataSet(&set);
        set.open();
    }

    // Field lookup from a Latin-1 name, throwing like fieldByName when the name is unknown.
    RecordField& field(const char* name) { return set.fieldByName(QString::fromLatin1(name)); }

    RecordSet set;
    DataSource source;
};

} // namespace

// A second append on an unassigned pending record adds no row. rowCount counts the pending row but
// recordCount does not, and cancel returns to row 0, where the appending started.
TEST_F(ResultsFixture, AppendingTwiceWithoutAssigningLeavesOnePendingRecord)
{
    set.append();
    set.append();
    EXPECT_EQ(set.state(), RecordState::Insert);
    EXPECT_EQ(set.recordCount(), 2);
    EXPECT_EQ(set.rowCount(), 3);
    EXPECT_EQ(set.currentRow(), 2);
    set.cancel(); // back where the appending started
    EXPECT_EQ(set.rowCount(), 2);
    EXPECT_EQ(set.currentRow(), 0);
}

// Before it is stored, the pending record's values already show at row 2. The second append stores
// it, making three records, and starts a new pending record at row 3.
TEST_F(ResultsFixture, AppendStoresAChangedPendingRecordBeforeStartingTheNext)
{
    set.append();
    field("NOMBRE").setAsString("tres");
    EXPECT_EQ(set.displayText(2, 0), "tres"); // views see the pending values
    set.append();
    EXPECT_EQ(set.recordCount(), 3);
    EXPECT_EQ(set.displayText(2, 0), "tres");
    EXPECT_EQ(set.currentRow(), 3);
}

// Leaving an unassigned pending record drops it (two records remain). An edited record with a
// changed value is stored when the next row is reached.
TEST_F(ResultsFixture, MovingOffAPendingRecordStoresItWhenChangedAndDropsItOtherwise)
{
    set.append();
    set.first();
    EXPECT_EQ(set.recordCount(), 2);
    EXPECT_EQ(set.state(), RecordState::Browse);
    set.edit();
    field("CANTIDAD").setAsString("7");
    set.next();
    EXPECT_EQ(set.value(0, 1), QVariant(7));
    EXPECT_EQ(set.currentRow(), 1);
}

// With the index on NOMBRE, post re-sorts the stored record and keeps it current: "tres" lands
// between "dos" and "uno" at row 1, and renaming it to "cero" moves it to row 0.
TEST_F(ResultsFixture, PostKeepsTheRecordCurrentAtItsPlaceInTheOrder)
{
    set.setIndexFieldNames("NOMBRE");
    EXPECT_EQ(presentedColumn(set, "NOMBRE"), QStringList({"dos", "uno"}));
    set.append();
    field("NOMBRE").setAsString("tres");
    set.post();
    EXPECT_EQ(presentedColumn(set, "NOMBRE"), QStringList({"dos", "tres", "uno"}));
    EXPECT_EQ(set.currentRow(), 1);
    EXPECT_EQ(field("NOMBRE").asString(), "tres");
    set.edit();
    field("NOMBRE").setAsString("cero");
    set.post();
    EXPECT_EQ(presentedColumn(set, "NOMBRE"), QStringList({"cero", "dos", "uno"}));
    EXPECT_EQ(set.currentRow(), 0);
}

// cancel puts back the value held before edit, 1.5, and returns to Browse.
TEST_F(ResultsFixture, CancelRestoresTheEditedValues)
{
    set.edit();
    field("SUMA").setAsFloat(9);
    EXPECT_DOUBLE_EQ(field("SUMA").asFloat(), 9);
    set.cancel();
    EXPECT_EQ(set.state(), RecordState::Browse);
    EXPECT_DOUBLE_EQ(field("SUMA").asFloat(), 1.5);
}

// The posted record (CANTIDAD 0) fails the filter but stays presented beside "dos" until
// setFiltered runs again and hides it.
TEST_F(ResultsFixture, APostedRecordStaysPresentedUntilTheNextFiltering)
{
    set.setFilterText("CANTIDAD > 1");
    set.setFiltered(true);
    set.append();
    field("NOMBRE").setAsString("cero");
    field("CANTIDAD").setAsString("0");
    set.post();
    EXPECT_EQ(field("NOMBRE").asString(), "cero");
    EXPECT_EQ(set.recordCount(), 2);
    set.setFiltered(true);
    EXPECT_EQ(presentedColumn(set, "NOMBRE"), QStringList({"dos"}));
}

// Deleting "uno" from uno, dos, tres makes the next record, "dos", current. Deleting the last
// record, "tres", falls back to the previous one. Deleting the only record left gives row -1 and
// eof, and one more delete raises the empty-dataset error.
TEST_F(ResultsFixture, DeleteMakesTheNextRecordCurrentOrThePreviousAtTheEnd)
{
    set.append();
    field("NOMBRE").setAsString("tres");
    set.post();
    set.first();
    set.deleteRecord();
    EXPECT_EQ(presentedColumn(set, "NOMBRE"), QStringList({"dos", "tres"}));
    EXPECT_EQ(field("NOMBRE").asString(), "dos");
    set.last();
    set.deleteRecord();
    EXPECT_EQ(field("NOMBRE").asString(), "dos");
    set.deleteRecord();
    EXPECT_EQ(set.currentRow(), -1);
    EXPECT_TRUE(set.eof());
    EXPECT_EQ(errorOf([&] { set.deleteRecord(); }),
              "Cannot perform this operation on an empty dataset");
}

// Both stored rows are deleted first, so edit has no record to change and starts Insert instead.
TEST_F(ResultsFixture, EditOfAnEmptyRecordSetStartsANewRecord)
{
    set.first();
    set.deleteRecord();
    set.deleteRecord();
    set.edit();
    EXPECT_EQ(set.state(), RecordState::Insert);
}

// Texts are read with the decimal comma and the short date format, and written back in the same
// form. "demasiado " is the first 10 characters of the text. A whole double stored into an integer
// field becomes an int, and empty text makes the field null.
TEST_F(ResultsFixture, ValuesAreWrittenThroughTheUsersSettings)
{
    set.edit();
    field("SUMA").setAsString("1234,5");
    EXPECT_DOUBLE_EQ(field("SUMA").asFloat(), 1234.5);
    EXPECT_EQ(field("SUMA").asString(), "1234,5");
    field("FECHA").setAsString("15/01/2024");
    EXPECT_EQ(field("FECHA").asDate(), QDate(2024, 1, 15));
    field("FECHA").setAsDate(QDate(2024, 2, 29));
    EXPECT_EQ(field("FECHA").asString(), "29/02/2024");
    field("NOMBRE").setAsString("demasiado largo");
    EXPECT_EQ(field("NOMBRE").asString(), "demasiado "); // cut to the field's size
    field("CANTIDAD").setValue(QVariant(12.0));
    EXPECT_EQ(field("CANTIDAD").value(), QVariant(12));
    field("CANTIDAD").setAsString("");
    EXPECT_TRUE(field("CANTIDAD").isNull());
}

// Each refused write names the field and leaves its value unchanged. The double 1.5 given to
// setValue is shown with a point, not the user's comma. 70000 exceeds the SmallInt range, and 31
// February is not a date.
TEST_F(ResultsFixture, TextsThatDoNotConvertFailNamingTheField)
{
    set.edit();
    EXPECT_EQ(errorOf([&] { field("SUMA").setAsString("1.234,5"); }),
              "'1.234,5' is not a floating-point value for field 'SUMA'");
    EXPECT_EQ(errorOf([&] { field("CANTIDAD").setAsString("doce"); }),
              "'doce' is not an integer value for field 'CANTIDAD'");
    EXPECT_EQ(errorOf([&] { field("CANTIDAD").setValue(1.5); }),
              "'1.5' is not an integer value for field 'CANTIDAD'");
    EXPECT_EQ(errorOf([&] { field("PEQUENO").setAsString("70000"); }),
              "'70000' is not an integer value for field 'PEQUENO'");
    EXPECT_EQ(errorOf([&] { field("FECHA").setAsString("31/02/2024"); }),
              "'31/02/2024' is not a date value for field 'FECHA'");
    EXPECT_DOUBLE_EQ(field("SUMA").asFloat(), 1.5); // nothing was written
}

// The missing required NOMBRE is caught at post, which keeps the record in Insert so it can still
// be completed.
TEST_F(ResultsFixture, PostRefusesAMissingRequiredValue)
{
    set.append();
    field("CANTIDAD").setAsString("3");
    EXPECT_EQ(errorOf([&] { set.post(); }), "Field 'NOMBRE' must have a value");
    EXPECT_EQ(set.state(), RecordState::Insert);
}

// No edit or append is called first, so the record set is still in Browse.
TEST_F(ResultsFixture, WritingNeedsEditOrInsertState)
{
    EXPECT_EQ(errorOf([&] { field("NOMBRE").setAsString("x"); }),
              "Dataset not in edit or insert mode");
}

// setReadOnly is switched on while a record is being edited. Every listed action must then fail
// with the same message, and both records must remain.
TEST_F(ResultsFixture, EveryEditOfAReadOnlyRecordSetFails)
{
    set.edit();
    set.setReadOnly(true);
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"append", [&] { set.append(); }},
        {"edit", [&] { set.edit(); }},
        {"delete", [&] { set.deleteRecord(); }},
        {"assign", [&] { field("NOMBRE").setAsString("x"); }},
        {"clear", [&] { field("NOMBRE").clear(); }},
    };
    for (const auto& [name, action] : edits)
        EXPECT_EQ(errorOf(action), "Cannot modify a read-only dataset") << name;
    EXPECT_EQ(set.recordCount(), 2);
}

// A read-only field refuses writes even while the record set is in edit state.
TEST_F(ResultsFixture, AReadOnlyFieldCannotBeAssigned)
{
    field("CANTIDAD").setReadOnly(true);
    set.edit();
    EXPECT_EQ(errorOf([&] { field("CANTIDAD").setAsString("5"); }),
              "Field 'CANTIDAD' cannot be modified");
}

// append reports the new row, 2. recordChanged fires once for the assignment and once for the
// post, both for row 2, and the delete removes row 2. stateChanged fires twice, for Insert and
// then Browse.
TEST_F(ResultsFixture, ViewsHearOfAppendedStoredAndDeletedRows)
{
    QSignalSpy inserted(&source, &DataSource::rowInserted);
    QSignalSpy changed(&source, &DataSource::recordChanged);
    QSignalSpy removed(&source, &DataSource::rowRemoved);
    QSignalSpy states(&source, &DataSource::stateChanged);
    set.append();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(0).toInt(), 2);
    field("NOMBRE").setAsString("tres");
    set.post();
    EXPECT_EQ(changed.count(), 2); // the assignment and the post
    EXPECT_EQ(changed.at(1).at(0).toInt(), 2);
    set.deleteRecord();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(states.count(), 2); // insert, browse
}

// Filtering stores the changed pending record before filtering, so "tres" (CANTIDAD 3) is filtered
// with the others and shown, and the state returns to Browse.
TEST_F(ResultsFixture, FilteringStoresAChangedPendingRecordFirst)
{
    set.append();
    field("NOMBRE").setAsString("tres");
    field("CANTIDAD").setAsString("3");
    set.setFilterText("CANTIDAD >= 2");
    set.setFiltered(true);
    EXPECT_EQ(set.state(), RecordState::Browse);
    EXPECT_EQ(presentedColumn(set, "NOMBRE"), QStringList({"dos", "tres"}));
}

// The bookmark of the only presented record is taken before it is deleted. The suspension lasts
// for the inner block only. The loop stops when no presented record is left, so "uno", hidden by
// the filter, survives. The deleted record's bookmark becomes invalid, and the current bookmark
// maps back to row 0.
TEST_F(ResultsFixture, DeletingEveryPresentedRecordLeavesTheHiddenOnes)
{
    set.setFilterText("CANTIDAD = 2");
    set.setFiltered(true);
    const Bookmark deleted = set.bookmarkOfRow(0);
    {
        NotificationSuspension quiet(set);
        for (set.first(); !set.isEmpty();)
            set.deleteRecord();
    }
    set.setFiltered(false);
    EXPECT_EQ(presentedColumn(set, "NOMBRE"), QStringList({"uno"}));
    EXPECT_FALSE(set.bookmarkValid(deleted));
    EXPECT_EQ(set.rowOfBookmark(set.bookmark()), 0);
}
