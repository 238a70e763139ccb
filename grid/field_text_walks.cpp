/*
 * Runs the grid's replace and add-text commands over one field, each building a per-record text
 * change and handing it to the shared field walk.
 */
#include "grid/field_text_walks.h"

#include "data/record_set.h"
#include "grid/field_value_walk.h"

#include <QString>
#include <functional>
#include <optional>

namespace {
// Every presented record's text, changed where the change gives a new one.
void changeEveryRecord(RecordField& field,
                       const std::function<std::optional<QString>(const QString&)>& change)
{
    const RecordSet& records = field.recordSet();
    changeFieldFromRow(field, 0, [&](int row) -> std::optional<QVariant> {
        // Works on the text as each row displays it, not on the stored value.
        if (auto changed = change(records.displayText(row, field.index())))
            return *changed;
        return std::nullopt;
    });
}
} // namespace

void replaceTextInField(RecordField& field, const QString& find, const QString& replacement)
{
    changeEveryRecord(field, [&](const QString& value) -> std::optional<QString> {
        QString changed = value;
        changed.replace(find, replacement, Qt::CaseInsensitive);
        // Returning none keeps an unmatched record out of the store.
        if (changed == value)
            return std::nullopt;
        return changed;
    });
}

void addTextToField(RecordField& field, const QString& atStart, const QString& atEnd)
{
    changeEveryRecord(field, [&](const QString& value) -> std::optional<QString> {
        // Always gives a value, so every record is stored even when both texts are empty.
        return atStart + value + atEnd;
    });
}
