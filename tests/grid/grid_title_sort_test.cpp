/*
 * Clicks the titles of a five-column grid over the fixture's record set and checks what the sort
 * leaves behind: the signed arrows, the "SortGrid" index and the record order shown. In arrows(),
 * each column's number gives its key position and its sign gives the direction, so "+2 +3 +1 0 0"
 * means ACTIVO first, then CODE, then NAME. A plain click sorts by one column; a shift click adds,
 * flips or removes a key. A calculated column only raises titleClicked, and an index that cannot
 * be built keeps the former sort and shows an error box.
 */
#include "grid_fixture.h"

#include <QSignalSpy>

namespace {

class GridTitleSortTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        grid.addColumn("CODE");
        grid.addColumn("NAME");
        grid.addColumn("ACTIVO");
        grid.addColumn("TOTAL");
        grid.addColumn("NOTES");
        show();
    }
};

TEST_F(GridTitleSortTest, PlainClicksTurnOneColumnAscendingDescendingAscending)
{
    // Repeated plain clicks on NAME alternate ascending and descending through the SortGrid index,
    // with no message box.
    clickTitle(1);
    EXPECT_EQ(arrows(), "0 +1 0 0 0");
    EXPECT_EQ(records.indexName(), "SortGrid");
    EXPECT_EQ(shownCodes(), "DE AT ES FR");
    clickTitle(1);
    EXPECT_EQ(arrows(), "0 -1 0 0 0");
    EXPECT_EQ(shownCodes(), "FR ES AT DE");
    clickTitle(1);
    EXPECT_EQ(arrows(), "0 +1 0 0 0");
    EXPECT_TRUE(effects.boxes.empty());
}

TEST_F(GridTitleSortTest, ShiftClicksAddTurnAndRemoveKeys)
{
    clickTitle(2);
    clickTitle(0, true);
    clickTitle(1, true);
    EXPECT_EQ(arrows(), "+2 +3 +1 0 0");
    EXPECT_EQ(shownCodes(), "AT DE ES FR");
    // A shift click on a key already in the sort flips it to descending, recorded in descFields. A
    // second shift click removes it, and the later keys close up (NAME goes from +3 to +2).
    clickTitle(0, true);
    EXPECT_EQ(arrows(), "-2 +3 +1 0 0");
    const IndexDef* sort = records.findIndexDef("SortGrid");
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->fields, "ACTIVO;CODE;NAME");
    EXPECT_EQ(sort->descFields, "CODE");
    EXPECT_TRUE(sort->options.testFlag(IndexOption::CaseInsensitive));
    clickTitle(0, true);
    EXPECT_EQ(arrows(), "0 +2 +1 0 0");

    // A plain click then leaves a one-key sort on the clicked column.
    clickTitle(2);
    EXPECT_EQ(arrows(), "0 0 -1 0 0");
}

TEST_F(GridTitleSortTest, ClickOnACalculatedColumnOnlyTellsTheHost)
{
    clickTitle(1);
    QSignalSpy hostEvent(&grid, &TClientDataSetGrid::titleClicked);
    // TOTAL is the calculated column; the click only emits titleClicked with its column, and the
    // NAME sort and arrows stay.
    clickTitle(3);
    EXPECT_EQ(hostEvent.count(), 1);
    EXPECT_EQ(hostEvent.at(0).at(0).toInt(), 3);
    EXPECT_EQ(arrows(), "0 +1 0 0 0");
    EXPECT_EQ(records.findIndexDef("SortGrid")->fields, "NAME");
}

TEST_F(GridTitleSortTest, AnIndexThatCannotBeBuiltRestoresTheFormerSortAndShowsTheError)
{
    clickTitle(1);
    clickTitle(4); // a memo cannot be ordered
    ASSERT_EQ(effects.boxes.size(), 1u);
    EXPECT_EQ(effects.boxes[0].kind, "error");
    const IndexDef* sort = records.findIndexDef("SortGrid");
    ASSERT_NE(sort, nullptr);
    // SortGrid is put back to NAME, and notifications are resumed even though the sort failed.
    EXPECT_EQ(sort->fields, "NAME");
    EXPECT_EQ(arrows(), "0 +1 0 0 0");
    EXPECT_EQ(records.indexName(), "");
    EXPECT_EQ(records.notificationsSuspended(), false);
}

TEST_F(GridTitleSortTest, AFailedFirstSortClearsTheArrows)
{
    // An arrow set by hand with no SortGrid behind it: the failed first sort creates no index and
    // clears every arrow.
    grid.SetArrow(1, 1);
    clickTitle(4);
    EXPECT_EQ(effects.boxes.size(), 1u);
    EXPECT_EQ(records.findIndexDef("SortGrid"), nullptr);
    EXPECT_EQ(arrows(), "0 0 0 0 0");
}

TEST_F(GridTitleSortTest, ClickingATitleLeavesTheCurrentRecordAndColumnWhereTheyWere)
{
    grid.setCurrentIndex(model()->index(2, 2)); // FR, ACTIVO
    // After re-sorting, FR is still the current record, the grid row follows the record set's row,
    // and ACTIVO stays the selected field.
    clickTitle(1, true);
    EXPECT_EQ(records.fieldByName("CODE").asString(), "FR");
    EXPECT_EQ(grid.currentIndex().row(), records.currentRow());
    EXPECT_EQ(grid.selectedField(), records.findField("ACTIVO"));
}

TEST_F(GridTitleSortTest, TitleSortOffClearsTheArrowsAndOnReadsThemFromTheActiveIndex)
{
    clickTitle(1);
    clickTitle(0, true);
    grid.setTitleSort(false);
    EXPECT_EQ(arrows(), "0 0 0 0 0");
    QSignalSpy hostEvent(&grid, &TClientDataSetGrid::titleClicked);
    clickTitle(2);
    EXPECT_EQ(hostEvent.count(), 1);
    // With title sort off the click leaves the NAME;CODE index untouched, and turning it back on
    // reads the arrows from that index.
    EXPECT_EQ(records.findIndexDef("SortGrid")->fields, "NAME;CODE");
    grid.setTitleSort(true);
    EXPECT_EQ(arrows(), "+2 +1 0 0 0");
}

TEST_F(GridTitleSortTest, IndicatorsFollowTheNamedIndexOrTheIndexFieldNames)
{
    records.addIndex("ByName", "NAME;CODE", IndexOption::Descending);
    grid.SetIndexIndicators("ByName");
    // A Descending index marks both of its keys descending. An empty name falls back to the index
    // field names, and an unknown column answers 0.
    EXPECT_EQ(arrows(), "-2 -1 0 0 0");
    records.setIndexFieldNames("ACTIVO;NAME");
    grid.SetIndexIndicators(QString());
    EXPECT_EQ(arrows(), "0 +2 +1 0 0");
    EXPECT_EQ(grid.Arrow(99), 0);
    EXPECT_EQ(grid.FindFieldColumn(records.findField("activo")), 2);
    EXPECT_EQ(grid.FindFieldColumn(records.findField("EMAIL")), -1);
}

TEST_F(GridTitleSortTest, WidensATitleTooNarrowForItsCaptionAndArrow)
{
    grid.setColumnWidth(1, 20);
    clickTitle(1);
    const QFontMetrics metrics(grid.horizontalHeader()->font());
    const int roomy = metrics.horizontalAdvance("NAME") + 16;
    // Waits because the widening is not checked at once. The expected width is the caption plus 16
    // px of room for the arrow, also stored in the column.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.columnWidth(1) == roomy; }))
        << grid.columnWidth(1) << " instead of " << roomy;
    EXPECT_EQ(grid.Columns().at(1).width, roomy);
}

TEST(GridLookupColumn, SortsByTheFieldsThatFeedTheLookup)
{
    auto field = [](const char* name, FieldKind kind) {
        FieldDef def;
        def.name = name;
        def.dataType = FieldDataType::String;
        def.size = 10;
        def.kind = kind;
        return def;
    };
    std::vector<FieldDef> fields = {field("CODE", FieldKind::Data),
                                    field("COUNTRY", FieldKind::Lookup)};
    // COUNTRY is a lookup fed by CODE, so clicking it sorts by CODE and orders AT before FR; the
    // arrow is read with ColOffset added.
    fields.back().keyFields = "CODE";
    RecordSet records;
    records.setFieldDefs(fields);
    records.appendRow({"FR"});
    records.appendRow({"AT"});
    records.open();
    DataSource source;
    source.setDataSet(&records);
    TClientDataSetGrid grid;
    grid.setDataSource(&source);
    grid.titleClick(1);
    ASSERT_NE(records.findIndexDef("SortGrid"), nullptr);
    EXPECT_EQ(records.findIndexDef("SortGrid")->fields, "CODE");
    EXPECT_EQ(grid.Arrow(grid.ColOffset() + 0), 1);
    EXPECT_EQ(grid.gridModel()->index(0, 0).data().toString(), "AT");
}

// Whether the title shows anything in the key number's blue within the arrow's room.
bool showsKeyNumber(QHeaderView* titles, int column)
{
    // Covers the rightmost 16 px of the title. Any strongly blue pixel there counts as the key
    // number.
    const QRect room(titles->sectionViewportPosition(column) + titles->sectionSize(column) - 16, 0,
                     16, titles->height());
    const QImage painted = titles->viewport()->grab(room).toImage();
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QColor pixel = painted.pixelColor(x, y);
            if (pixel.blue() > 200 && pixel.red() < 120 && pixel.green() < 120)
                return true;
        }
    }
    return false;
}

TEST_F(GridTitleSortTest, PaintsTheKeyNumberInSortedTitlesOnly)
{
    // At 120 px the arrow's room cannot overlap the caption text.
    grid.setColumnWidth(1, 120);
    EXPECT_FALSE(showsKeyNumber(grid.horizontalHeader(), 1));
    clickTitle(1);
    EXPECT_TRUE(showsKeyNumber(grid.horizontalHeader(), 1));
    EXPECT_FALSE(showsKeyNumber(grid.horizontalHeader(), 0));
}

TEST_F(GridTitleSortTest, ATitlePressDoesNotSelectItsColumn)
{
    grid.setSelectionMode(QAbstractItemView::ExtendedSelection); // selects columns by their titles
    records.setCurrentRow(3);
    QHeaderView* header = grid.horizontalHeader();
    // In extended selection a title press could select the column; the current record must stay on
    // row 3. The release that follows ends the press.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(records.currentRow(), 3);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {},
                        QPoint(header->sectionViewportPosition(2) + 5, 5));
}

} // namespace
