/*
 * Translates between a grid and the setup dialog's entries. setupListOfGrid reads the grid's shown
 * columns and its record set's fields into entries, and applySetupList turns confirmed entries
 * back into columns. Both use columnDefaults for what a column of a field shows while a setting is
 * unset, so a setting equal to those defaults goes back to the grid as unset.
 */
#include "grid/grid_setup_columns.h"

#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "grid/grid_model.h"
#include "grid/grid_setup_decisions.h"

#include <QHeaderView>
#include <QSet>

namespace {
// Caption and data alignment come from the field when the record set has one by that name, and
// otherwise from the name itself and left alignment. The fonts come from the grid's header and
// body.
ColumnDefaults columnDefaults(const TClientDataSetGrid& grid, const QString& fieldName)
{
    const RecordSet* records = grid.recordSet();
    const RecordField* field = records ? records->findField(fieldName) : nullptr;
    ColumnDefaults defaults;
    defaults.titleCaption = field ? field->displayLabel() : fieldName;
    defaults.dataAlignment = field ? field->alignment() : FieldAlignment::Left;
    defaults.titleFont = grid.horizontalHeader()->font();
    defaults.dataFont = grid.font();
    return defaults;
}
} // namespace

std::vector<GridSetupEntry> setupListOfGrid(const TClientDataSetGrid& grid, int digitWidth)
{
    std::vector<GridSetupEntry> list;
    QSet<QString> listed;
    const auto& columns = grid.gridModel()->shownColumns();
    // Each column's entry takes the grid's current pixel width of that view column, so column
    // order and width index must agree.
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        const GridColumn& shown = columns[column];
        list.push_back({setupItemOfColumn(shown, columnDefaults(grid, shown.fieldName),
                                          grid.columnWidth(column), digitWidth),
                        true});
        // Names are compared upper-cased, so a field "Price" is skipped when a column shows
        // "PRICE".
        listed.insert(shown.fieldName.toUpper());
    }
    const RecordSet* records = grid.recordSet();
    for (int index = 0; records && index < records->fieldCount(); ++index) {
        const RecordField& field = records->field(index);
        if (listed.contains(field.fieldName().toUpper()))
            continue;
        list.push_back({setupItemOfField(field.fieldName(), field.displayWidth(),
                                         columnDefaults(grid, field.fieldName())),
                        false});
    }
    return list;
}

void applySetupList(TClientDataSetGrid& grid, const std::vector<const TGridSetupItem*>& items,
                    int digitWidth)
{
    std::vector<GridColumn> columns;
    columns.reserve(items.size());
    for (const TGridSetupItem* item : items)
        columns.push_back(rebuiltColumn(*item, columnDefaults(grid, item->FieldName), digitWidth,
                                        grid.palette()));
    // One change of the whole layout: the grid resets and repaints once.
    grid.Columns().setAll(std::move(columns));
}
