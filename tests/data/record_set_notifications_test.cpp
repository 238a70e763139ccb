// What the views of a record set hear, and when: counted suspension, one notification per change
// of the whole set, and data sources that outlive their record set or die before it.
#include "record_set_fixture.h"

#include "platform/nif_error.h"

#include <QSignalSpy>

TEST_F(StatesFixture, SuspensionIsCountedAndEndsWithOneNotification)
{
    QSignalSpy whole(&source, &DataSource::dataSetChanged);
    QSignalSpy moves(&source, &DataSource::currentChanged);
    QSignalSpy events(&source, &DataSource::dataChange);
    // Suspended twice, so two resumes are needed.
    set.suspendNotifications();
    set.suspendNotifications();
    set.setFilterText("ID_PAIS_UE LIKE 'E%'");
    set.setFiltered(true);
    // A full walk with an empty body, only to move the current record.
    for (set.first(); !set.eof(); set.next()) {
    }
    set.setIndexFieldNames("NOMBRE_PAIS_ES");
    set.resumeNotifications();
    EXPECT_TRUE(set.notificationsSuspended());
    // Nothing reaches the views while one suspension remains.
    EXPECT_EQ(whole.count() + moves.count() + events.count(), 0);
    set.resumeNotifications();
    EXPECT_FALSE(set.notificationsSuspended());
    // The last resume sends one whole-set change and one data change event, and no moves despite
    // the walk.
    EXPECT_EQ(whole.count(), 1);
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(events.count(), 1);
    set.resumeNotifications(); // one too many changes nothing
    EXPECT_FALSE(set.notificationsSuspended());
    EXPECT_EQ(whole.count(), 1);
}

TEST_F(StatesFixture, AWalkThatFailsStillResumesTheNotifications)
{
    auto failingWalk = [&] {
        // Suspends on construction; the test expects the suspension to end when the exception
        // leaves this scope.
        NotificationSuspension quiet(set);
        for (set.first(); !set.eof(); set.next())
            if (set.fieldByName("ID_PAIS_UE").asString() == "ES")
                set.fieldByName("NOMBRE");
    };
    EXPECT_THROW(failingWalk(), NifError);
    EXPECT_FALSE(set.notificationsSuspended());
}

TEST_F(StatesFixture, FilteringTellsTheViewsOnceNotPerRow)
{
    QSignalSpy whole(&source, &DataSource::dataSetChanged);
    QSignalSpy events(&source, &DataSource::dataChange);
    set.setFilterText("upper(NOMBRE_PAIS_ES) like '%A%'");
    set.setFiltered(true);
    EXPECT_EQ(whole.count(), 1);
    EXPECT_EQ(events.count(), 1);
}

TEST_F(StatesFixture, MovingTellsTheNewRowAndTheDataChangeEvent)
{
    QSignalSpy moves(&source, &DataSource::currentChanged);
    QSignalSpy events(&source, &DataSource::dataChange);
    set.next();
    set.last();
    set.next(); // already on the last record: no move
    ASSERT_EQ(moves.count(), 2);
    // The signal carries the new row: 1 after next, and 8 after last on nine records.
    EXPECT_EQ(moves.at(0).at(0).toInt(), 1);
    EXPECT_EQ(moves.at(1).at(0).toInt(), 8);
    // One data change event per move; the refused next at the end sends none.
    EXPECT_EQ(events.count(), 2);
}

TEST(DataSourceLife, OpeningFiresTheDataChangeEventAndEitherSideMayGoFirst)
{
    auto set = std::make_unique<RecordSet>();
    set->setFieldDefs({textField("A", 1)});
    set->appendRow({"x"});
    auto first = std::make_unique<DataSource>();
    DataSource second;
    // Auto edit is on by default.
    EXPECT_TRUE(second.autoEdit());
    second.setAutoEdit(false);
    EXPECT_FALSE(second.autoEdit());
    first->setDataSet(set.get());
    second.setDataSet(set.get());
    QSignalSpy events(&second, &DataSource::dataChange);
    set->open();
    EXPECT_EQ(events.count(), 1);
    // The first data source dies before the record set, and the record set then dies before the
    // second source, which is left with no data set.
    first.reset();
    set->next();
    set.reset();
    EXPECT_EQ(second.dataSet(), nullptr);
}
