#include "grid/field_text_walks.h"

#include "data/record_set.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace {
// The new value of each record the change gives a value, then all of them stored at once.
void changeEveryRecord(RecordField& field,
                       const std::function<std::optional<QString>(const QString&)>& change)
{
    RecordSet& records = field.recordSet();
    records.checkBrowseMode();
    std::vector<RecordValue> values;
    for (int row = 0; row < records.recordCount(); ++row) {
        if (auto changed = change(records.displayText(row, field.index())))
            values.push_back({records.bookmarkOfRow(row), *changed});
    }
    records.setFieldValues(field.index(), values);
    records.last();
}
} // namespace

void replaceTextInField(RecordField& field, const QString& find, const QString& replacement)
{
    changeEveryRecord(field, [&](const QString& value) -> std::optional<QString> {
        QString changed = value;
        changed.replace(find, replacement, Qt::CaseInsensitive);
        if (changed == value)
            return std::nullopt;
        return changed;
    });
}

void addTextToField(RecordField& field, const QString& atStart, const QString& atEnd)
{
    changeEveryRecord(field, [&](const QString& value) -> std::optional<QString> {
        return atStart + value + atEnd;
    });
}
