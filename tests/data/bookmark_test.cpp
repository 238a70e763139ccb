// Bookmarks hold their record through sorting and filtering, and only while it exists.
#include "record_set_fixture.h"

#include "platform/nif_error.h"

// After sorting by name, Spain moves from row 4 to row 3, and the bookmark still reaches it from
// the first row.
TEST_F(StatesFixture, ABookmarkFollowsItsRecordThroughOrderAndFilter)
{
    set.setCurrentRow(4); // ES
    const Bookmark spain = set.bookmark();
    set.setIndexFieldNames("NOMBRE_PAIS_ES");
    EXPECT_EQ(set.rowOfBookmark(spain), 3); // after Alemania, Austria and Bélgica
    set.first();
    set.gotoBookmark(spain);
    EXPECT_EQ(set.fieldByName("ID_PAIS_UE").asString(), "ES");
    EXPECT_EQ(set.bookmarkOfRow(set.currentRow()), spain);
}

TEST_F(StatesFixture, ABookmarkOfAHiddenRecordCannotBeGoneTo)
{
    set.setCurrentRow(1); // BE
    const Bookmark belgium = set.bookmark();
    // The E% filter hides BE. Going to its bookmark throws and the current row stays on EE, the
    // first row that passes. Unfiltering makes the bookmark valid again.
    set.setFilterText("ID_PAIS_UE LIKE 'E%'");
    set.setFiltered(true);
    EXPECT_FALSE(set.bookmarkValid(belgium));
    EXPECT_THROW(set.gotoBookmark(belgium), NifError);
    EXPECT_EQ(set.fieldByName("ID_PAIS_UE").asString(), "EE");
    set.setFiltered(false);
    EXPECT_TRUE(set.bookmarkValid(belgium));
}

TEST_F(StatesFixture, ABookmarkDiesWithItsRecordAndIsNeverReused)
{
    // Row 8 is deleted and a record with the same code is appended. The new record gets a
    // different bookmark, and the old one stays invalid.
    set.setCurrentRow(8);
    const Bookmark portugal = set.bookmark();
    set.deleteRecord();
    EXPECT_FALSE(set.bookmarkValid(portugal));
    set.append();
    set.fieldByName("ID_PAIS_UE").setAsString("PT");
    set.post();
    EXPECT_FALSE(set.bookmarkValid(portugal));
    EXPECT_NE(set.bookmark(), portugal);
}

TEST_F(StatesFixture, BookmarksCompareByStoredOrderAndDieWithTheLoading)
{
    // Bookmarks compare by stored order, so row 0 sorts below row 7. A row past the end gives a
    // null bookmark.
    const Bookmark austria = set.bookmarkOfRow(0);
    const Bookmark italy = set.bookmarkOfRow(7);
    EXPECT_LT(austria, italy);
    EXPECT_EQ(austria, set.bookmark());
    EXPECT_TRUE(set.bookmarkOfRow(99).isNull());
    set.append();
    EXPECT_TRUE(set.bookmark().isNull()); // a pending record has none yet
    set.cancel();
    // Closing and reopening gives new bookmarks, even for a row holding the same AT.
    set.close();
    set.appendRow({"AT"});
    set.open();
    EXPECT_FALSE(set.bookmarkValid(austria));
}
