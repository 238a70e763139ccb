/*
 * Collects a bookmark and a new value for each changed row, then hands them all to one store.
 */
#include "grid/field_value_walk.h"

#include "data/record_set.h"

#include <vector>

void changeFieldFromRow(RecordField& field, int firstRow,
                        const std::function<std::optional<QVariant>(int row)>& valueOf)
{
    RecordSet& records = field.recordSet();
    records.checkBrowseMode();
    std::vector<RecordValue> values;
    // Records are named by bookmark rather than row, since the store may reorder them.
    for (int row = firstRow; row < records.recordCount(); ++row) {
        if (auto value = valueOf(row))
            values.push_back({records.bookmarkOfRow(row), std::move(*value)});
    }
    // Nothing to change spares the reordering a store always pays.
    if (!values.empty())
        records.setFieldValues(field.index(), values);
    records.last();
}
