/*
 * Checks GridModel, the item model the grid builds over the record set. The tests cover which
 * columns it shows and how, which roles mark link and yes/no fields, and when cells are editable.
 * They also check how it keeps row counts in step with filtering, sorting, inserts, deletes and
 * closing, with QAbstractItemModelTester watching its notifications.
 */
#include "grid_fixture.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>

namespace {

using GridModelTest = GridTest;

TEST_F(GridModelTest, ShowsOneDefaultColumnPerVisibleFieldWhenTheGridHasNone)
{
    records.field(1).setDisplayLabel("Nombre");
    records.field(5).setVisible(false);
    grid.setDataSource(&source); // the columns are read again when the source is attached
    // Field 5 is hidden, so six columns are shown and column 5 carries field 6, TOTAL; field 1
    // shows its display label.
    ASSERT_EQ(model()->columnCount(), 6);
    EXPECT_EQ(model()->headerData(0, Qt::Horizontal).toString(), "CODE");
    EXPECT_EQ(model()->headerData(1, Qt::Horizontal).toString(), "Nombre");
    EXPECT_EQ(model()->headerData(5, Qt::Horizontal).toString(), "TOTAL");
    EXPECT_EQ(model()->rowCount(), 4);
    EXPECT_EQ(model()->index(0, 1).data().toString(), "España");
}

TEST_F(GridModelTest, ShowsItsOwnColumnsInTheirOrderWithTheirLook)
{
    const QColor cyan(204, 255, 255);
    QFont bold("Tahoma");
    bold.setBold(true);
    grid.addColumn("NAME", 235, QColor(236, 235, 232));
    // "code" finds the CODE field although its case differs, as row 0 of column 1 reads "ES".
    grid.addColumn("code", 55, cyan, bold);
    GridColumn titled;
    titled.fieldName = "WEB";
    titled.titleCaption = "Página";
    titled.textColor = QColor(0, 98, 196);
    titled.titleTextColor = QColor(0, 98, 196);
    grid.Columns().add(titled);
    GridColumn blue;
    blue.fieldName = "NAME";
    blue.textColor = QColor(0, 98, 196);
    // NAME may appear twice; the second copy has only a text colour.
    grid.Columns().add(blue);

    ASSERT_EQ(model()->columnCount(), 4);
    EXPECT_EQ(model()->index(0, 1).data().toString(), "ES");
    EXPECT_EQ(model()->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), cyan);
    EXPECT_EQ(model()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>(), bold);
    EXPECT_EQ(model()->headerData(2, Qt::Horizontal).toString(), "Página");
    EXPECT_EQ(model()->headerData(2, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0, 98, 196));
    // A link field stays navy whatever its column's text colour.
    EXPECT_EQ(model()->index(0, 2).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0, 0, 128));
    // A field that is not a link takes its column's text colour.
    EXPECT_EQ(model()->index(0, 3).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0, 98, 196));
    EXPECT_EQ(grid.columnWidth(0), 235);
    EXPECT_EQ(grid.columnWidth(1), 55);
}

TEST_F(GridModelTest, DrawsLinkFieldsInNavyAndYesNoFieldsAsCheckBoxes)
{
    EXPECT_EQ(model()->index(0, 2).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0, 0, 128));
    // A column without a text colour returns no foreground at all, leaving the view's default.
    EXPECT_FALSE(model()->index(0, 1).data(Qt::ForegroundRole).isValid());
    // YesNoRole gives true for row 0's "S" and false for rows 1 and 3; it is absent on fields
    // without a yes/no constraint.
    EXPECT_EQ(model()->index(0, 4).data(GridModel::YesNoRole), QVariant(true));
    EXPECT_EQ(model()->index(1, 4).data(GridModel::YesNoRole), QVariant(false));
    EXPECT_EQ(model()->index(3, 4).data(GridModel::YesNoRole), QVariant(false));
    EXPECT_FALSE(model()->index(0, 1).data(GridModel::YesNoRole).isValid());

    // With booleans switched off the role disappears and the raw text shows.
    grid.setShowBoolean(false);
    EXPECT_FALSE(model()->index(0, 4).data(GridModel::YesNoRole).isValid());
    EXPECT_EQ(model()->index(0, 4).data().toString(), "S");
}

TEST_F(GridModelTest, RecognisesTheYesNoConstraintOnlyInItsExactSpacing)
{
    records.field(4).setCustomConstraint("X = 'S' OR X = 'N' OR X IS NULL");
    // The constraint is checked when the cell is read, so a change takes effect at once. Letter
    // case is ignored, but the spacing must match.
    EXPECT_TRUE(model()->index(0, 4).data(GridModel::YesNoRole).isValid());
    records.field(4).setCustomConstraint("x='S' or x='N' or x is null");
    EXPECT_FALSE(model()->index(0, 4).data(GridModel::YesNoRole).isValid());
}

TEST_F(GridModelTest, StaysConsistentThroughFilteringSortingAndEditing)
{
    QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    records.setFilterText("NAME LIKE 'A%'");
    records.setFiltered(true);
    // "NAME LIKE 'A%'" keeps DE and AT; indexing on CODE then orders all four.
    EXPECT_EQ(shownCodes(), "DE AT");
    records.setFiltered(false);
    records.setIndexFieldNames("CODE");
    EXPECT_EQ(shownCodes(), "AT DE ES FR");

    records.append();
    EXPECT_EQ(model()->rowCount(), 5);
    records.fieldByName("CODE").setAsString("IT");
    records.post();
    // Posting keeps the new record, so the count stays at five.
    EXPECT_EQ(model()->rowCount(), 5);
    records.first();
    records.deleteRecord();
    EXPECT_EQ(model()->rowCount(), 4);
    {
        NotificationSuspension walk(records);
        records.first();
        records.deleteRecord();
        records.deleteRecord();
        // Rows a suspended walk removed read as empty until the views are told.
        EXPECT_EQ(model()->index(3, 0).data().toString(), "");
    }
    // When the suspension ends, the two deletions reach the model, leaving two rows.
    EXPECT_EQ(model()->rowCount(), 2);
    records.close();
    // Closing the record set empties the model.
    EXPECT_EQ(model()->rowCount(), 0);
}

TEST_F(GridModelTest, EditsOnlyWhereTheSourceAndTheRecordSetAllowIt)
{
    const QModelIndex name = model()->index(1, 1);
    EXPECT_TRUE(model()->flags(name).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(model()->setData(name, "Alemania Federal"));
    // setData puts the record set into Edit, and the value is stored on post.
    EXPECT_EQ(records.state(), RecordState::Edit);
    records.post();
    EXPECT_EQ(model()->index(1, 1).data().toString(), "Alemania Federal");

    // Column 6 is not editable even with the defaults that allow edits elsewhere.
    EXPECT_FALSE(model()->flags(model()->index(0, 6)).testFlag(Qt::ItemIsEditable));
    source.setAutoEdit(false);
    // Edits need both AutoEdit on the source and a record set that is not read-only.
    EXPECT_FALSE(model()->flags(name).testFlag(Qt::ItemIsEditable));
    source.setAutoEdit(true);
    records.setReadOnly(true);
    EXPECT_FALSE(model()->flags(name).testFlag(Qt::ItemIsEditable));
}

} // namespace
