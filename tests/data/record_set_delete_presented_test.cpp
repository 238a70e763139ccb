/*
 * Checks deletePresentedRecords, which deletes only the records currently presented. The records
 * hidden by the filter stay, and their bookmarks stay valid. The views get a single
 * dataSetChanged. A changed pending appended record is stored first and then deleted with the
 * rest. A read-only or closed record set is refused.
 */
#include "record_set_fixture.h"

namespace {

using DeletePresented = StatesFixture;

// Ordered by name, the first record is Alemania, and filtering on "E%" presents España, Estonia
// and Grecia. After the deletion, switching filtering off shows the six other countries, and
// Alemania's bookmark taken before the filter still resolves.
TEST_F(DeletePresented, DeletesOnlyTheFilteredRecordsAndKeepsTheOthersReachable)
{
    set.setIndexFieldNames("NOMBRE_PAIS_ES");
    set.first();
    const Bookmark germany = set.bookmark();
    set.setFilterText("ID_PAIS_UE LIKE 'E%'");
    set.setFiltered(true);
    ASSERT_EQ(presentedColumn(set, "ID_PAIS_UE"), QStringList({"ES", "EE", "EL"}));
    int changes = 0;
    QObject::connect(&source, &DataSource::dataSetChanged, [&] { ++changes; });

    set.deletePresentedRecords();

    EXPECT_EQ(set.recordCount(), 0);
    EXPECT_EQ(set.currentRow(), -1);
    EXPECT_TRUE(set.eof());
    EXPECT_EQ(changes, 1);
    set.setFiltered(false);
    EXPECT_EQ(presentedColumn(set, "NOMBRE_PAIS_ES"),
              QStringList({"Alemania", "Austria", "Bélgica", "Francia", "Italia", "Portugal"}));
    EXPECT_TRUE(set.bookmarkValid(germany));
}

// The pending "NL" is stored and then deleted, leaving Browse state and no records. Appending
// afterwards still works, so the set is left usable.
TEST_F(DeletePresented, StoresAChangedPendingRecordFirstAndDeletesItToo)
{
    set.append();
    set.fieldByName("ID_PAIS_UE").setAsString("NL");
    set.deletePresentedRecords();
    EXPECT_EQ(set.state(), RecordState::Browse);
    EXPECT_EQ(set.recordCount(), 0);
    set.append();
    set.fieldByName("ID_PAIS_UE").setAsString("LU");
    set.post();
    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE"), QStringList({"LU"}));
}

// Both refusals come as errors, and nine records remain after the read-only refusal.
TEST_F(DeletePresented, RefusesAReadOnlyOrClosedRecordSet)
{
    set.setReadOnly(true);
    EXPECT_FALSE(errorOf([&] { set.deletePresentedRecords(); }).isEmpty());
    EXPECT_EQ(set.recordCount(), 9);
    set.setReadOnly(false);
    set.close();
    EXPECT_FALSE(errorOf([&] { set.deletePresentedRecords(); }).isEmpty());
}

} // namespace
