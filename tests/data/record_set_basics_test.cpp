#include "record_set_fixture.h"

#include "platform/nif_error.h"

#include <QSignalSpy>

TEST_F(StatesFixture, OpensOnTheFirstRecordWithEveryRowInStoredOrder)
{
    EXPECT_TRUE(set.active());
    EXPECT_EQ(set.recordCount(), 9);
    EXPECT_EQ(set.currentRow(), 0);
    EXPECT_EQ(set.fieldByName("id_pais_ue").asString(), "AT");
    EXPECT_EQ(presentedColumn(set, "ID_PAIS_UE"),
              QStringList({"AT", "BE", "DE", "EE", "EL", "ES", "FR", "IT", "ES"}));
}

TEST_F(StatesFixture, NextOnTheLastRecordSetsEndOfRecords)
{
    int walked = 0;
    for (set.first(); !set.eof(); set.next())
        ++walked;
    EXPECT_EQ(walked, 9);
    EXPECT_EQ(set.currentRow(), 8);
}

TEST_F(StatesFixture, ReadsValuesAsTextFloatsAndTypedValues)
{
    set.setCurrentRow(8);
    EXPECT_EQ(set.fieldByName("TIPO").asString(), "5,5");
    EXPECT_DOUBLE_EQ(set.fieldByName("TIPO").asFloat(), 5.5);
    EXPECT_TRUE(set.fieldByName("HABITANTES").isNull());
    EXPECT_EQ(set.fieldByName("HABITANTES").asString(), "");
    EXPECT_DOUBLE_EQ(set.fieldByName("HABITANTES").asFloat(), 0);
    EXPECT_EQ(set.value(1, 3), QVariant(11));
}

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

TEST_F(StatesFixture, LocateIsExactAndCaseSensitive)
{
    QSignalSpy changes(&source, &DataSource::dataChange);
    EXPECT_FALSE(set.locate("ID_PAIS_UE", "es"));
    EXPECT_EQ(set.currentRow(), 0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(set.locate("ID_PAIS_UE", "ES"));
    EXPECT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "España");
    EXPECT_EQ(changes.count(), 1);
}
