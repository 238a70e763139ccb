// Storing one field of many records at once: every record changed once even when the order
// depends on that field, the same records presented, and a failure keeping what was stored.
#include "record_set_fixture.h"

#include <QSignalSpy>

namespace {
// Every presented record's name with a prefix, the changes listed in the current order.
std::vector<RecordValue> prefixedNames(const RecordSet& set, const QString& prefix)
{
    const int field = set.fieldByName("NOMBRE_PAIS_ES").index();
    std::vector<RecordValue> values;
    // Each value is paired with its record's bookmark, not its row, so it still reaches that
    // record after storing moves rows around.
    for (int row = 0; row < set.recordCount(); ++row)
        values.push_back({set.bookmarkOfRow(row), prefix + set.displayText(row, field)});
    return values;
}

int nameField(const RecordSet& set)
{
    return set.fieldByName("NOMBRE_PAIS_ES").index();
}
} // namespace

TEST_F(StatesFixture, OrderedByTheChangedFieldEveryRecordChangesOnceAndTakesItsPlace)
{
    // Ordering by the very field that changes lets each stored value move its record; the test
    // checks that every record still takes its value exactly once.
    set.setIndexFieldNames("NOMBRE_PAIS_ES");
    set.locate("ID_PAIS_UE", "FR");
    // The spy starts after the setup calls, so only what setFieldValues sends is counted.
    QSignalSpy reread(&source, &DataSource::dataSetChanged);

    std::vector<RecordValue> values = prefixedNames(set, "x");
    values[2].value = "A-first"; // Bélgica moves to the front
    set.setFieldValues(nameField(set), values);

    // "A-first" sorts ahead of every "x" name, so Bélgica leads, and each other name carries
    // exactly one prefix.
    EXPECT_EQ(presentedColumn(set, "NOMBRE_PAIS_ES"),
              QStringList({"A-first", "xAlemania", "xAustria", "xEspaña", "xEstonia", "xFrancia",
                           "xGrecia", "xItalia", "xPortugal"}));
    EXPECT_EQ(set.fieldByName("ID_PAIS_UE").asString(), "FR");
    EXPECT_EQ(set.state(), RecordState::Browse);
    EXPECT_EQ(reread.count(), 1);
}

TEST_F(StatesFixture, ChangedRecordsStayPresentedUntilTheNextFiltering)
{
    set.setFilterText("HABITANTES > 50");
    set.setFiltered(true);
    // Above 50 million are Alemania 83, Francia 68 and Italia 59; Portugal's unknown population is
    // left out.
    ASSERT_EQ(presentedColumn(set, "ID_PAIS_UE"), QStringList({"DE", "FR", "IT"}));

    const int population = set.fieldByName("HABITANTES").index();
    // Row 1 of the filtered view is France, and 5 no longer passes the filter.
    set.setFieldValues(population, {{set.bookmarkOfRow(1), 5}});

    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE"), QStringList({"DE", "FR", "IT"}));
    // France stays presented with its new value although it no longer matches.
    EXPECT_EQ(presentedColumn(set, "HABITANTES"), QStringList({"83", "5", "59"}));
    // Setting the filter again re-evaluates every record, and France drops out.
    set.setFiltered(true);
    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE"), QStringList({"DE", "IT"}));
}

TEST_F(StatesFixture, AFailingValueStopsTheWalkKeepingTheRecordsStoredBeforeIt)
{
    // In code order rows 0 to 2 are Austria (AT), Bélgica (BE) and Alemania (DE).
    set.setIndexFieldNames("ID_PAIS_UE");
    const int code = set.fieldByName("ID_PAIS_UE").index(); // required
    const std::vector<RecordValue> values = {
        {set.bookmarkOfRow(0), "ZZ"}, {set.bookmarkOfRow(1), ""}, {set.bookmarkOfRow(2), "YY"}};

    // The empty value for the required code fails on the second pair, so YY is never stored for
    // Alemania.
    EXPECT_EQ(errorOf([&] { set.setFieldValues(code, values); }),
              "Field 'ID_PAIS_UE' must have a value");
    // Austria became ZZ and went to the end; Bélgica and Alemania kept their codes.
    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE").first(), "BE");
    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE").last(), "ZZ");
    EXPECT_TRUE(presentedColumn(set, "ID_PAIS_UE").contains("DE"));
}

TEST_F(StatesFixture, FieldValuesAreConvertedCutAndRefusedAsAnEditWouldBe)
{
    const Bookmark first = set.bookmarkOfRow(0);
    // ID_PAIS_CODE2 is two characters wide, so "ABC" is stored as "AB".
    set.setFieldValues(set.fieldByName("ID_PAIS_CODE2").index(), {{first, "ABC"}});
    // The fixture's Spanish format settings read "7,5" with a decimal comma and display it the
    // same way.
    set.setFieldValues(set.fieldByName("TIPO").index(), {{first, "7,5"}});
    EXPECT_EQ(set.displayText(0, set.fieldByName("ID_PAIS_CODE2").index()), "AB");
    EXPECT_EQ(set.displayText(0, set.fieldByName("TIPO").index()), "7,5");

    EXPECT_FALSE(errorOf([&] {
                     set.setFieldValues(set.fieldByName("TIPO").index(), {{first, "siete"}});
                 }).isEmpty());
    set.fieldByName("ID_PAIS_CODE2").setReadOnly(true);
    EXPECT_EQ(errorOf([&] {
                  set.setFieldValues(set.fieldByName("ID_PAIS_CODE2").index(), {{first, "XX"}});
              }),
              "Field 'ID_PAIS_CODE2' cannot be modified");
    set.setReadOnly(true);
    EXPECT_FALSE(errorOf([&] { set.setFieldValues(nameField(set), {{first, "x"}}); }).isEmpty());
    EXPECT_EQ(set.displayText(0, nameField(set)), "Austria");
}

TEST_F(StatesFixture, APendingEditIsStoredBeforeTheValues)
{
    // The edit on row 0, Austria, is left pending with a new population.
    set.edit();
    set.fieldByName("HABITANTES").setAsString("10");
    set.setFieldValues(nameField(set), {{set.bookmarkOfRow(1), "Belgique"}});
    // setFieldValues posted the edit first: the state is back to browse and Austria's population
    // reads 10.
    EXPECT_EQ(set.state(), RecordState::Browse);
    EXPECT_EQ(presentedColumn(set, "HABITANTES").first(), "10");
    EXPECT_EQ(presentedColumn(set, "NOMBRE_PAIS_ES")[1], "Belgique");
}
