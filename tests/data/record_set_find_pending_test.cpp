// Finding by the filter text while a record is pending starts from where the record set stands
// once that record is stored or dropped.
#include "record_set_fixture.h"

namespace {
const char* const kNameContainsAn = "upper(NOMBRE_PAIS_ES) like '%AN%'";

TEST_F(StatesFixture, FindingFromADroppedNewRecordStartsAtTheRecordItWasAppendedOn)
{
    set.setFilterText(kNameContainsAn);
    ASSERT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "Austria");
    set.append();
    EXPECT_TRUE(set.findNext());
    EXPECT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "Alemania");
    EXPECT_EQ(set.state(), RecordState::Browse);
    EXPECT_EQ(set.recordCount(), 9);

    ASSERT_TRUE(set.locate("ID_PAIS_UE", QString("FR")));
    set.append();
    EXPECT_TRUE(set.findPrior());
    EXPECT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "Alemania");
}

TEST_F(StatesFixture, FindingFromAnEditedRecordStartsWhereThePostedRecordStands)
{
    set.setIndexFieldNames("NOMBRE_PAIS_ES");
    set.setFilterText(kNameContainsAn);
    ASSERT_TRUE(set.locate("ID_PAIS_UE", QString("AT")));
    set.edit();
    set.fieldByName("NOMBRE_PAIS_ES").setAsString("Zanzíbar"); // moves to the end of the order
    EXPECT_FALSE(set.findNext());
    EXPECT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "Zanzíbar");
    EXPECT_TRUE(set.findPrior());
    EXPECT_EQ(set.fieldByName("NOMBRE_PAIS_ES").asString(), "Francia");
}
} // namespace
