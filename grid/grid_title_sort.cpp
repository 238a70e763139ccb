// The grid's title-click sorting, kept in the record set as the index "SortGrid".
#include "grid/CDSGrid.h"

#include "data/record_set.h"
#include "grid/grid_model.h"
#include "grid/sort_decision.h"
#include "platform/ui/handler_guard.h"

namespace {
const QString kSortIndexName = QStringLiteral("SortGrid");
}

void TClientDataSetGrid::titleClick(int column)
{
    runGuarded([&] {
        if (titleSort_)
            sortByTitle(column, shiftAtLastPress_);
        emit titleClicked(column);
    });
}

QStringList TClientDataSetGrid::sortFieldsOfColumn(int column) const
{
    const RecordField* field = model_->columnField(column);
    if (!field)
        return {};
    switch (field->kind()) {
    case FieldKind::Data:
    case FieldKind::InternalCalc:
        return {field->fieldName()};
    case FieldKind::Lookup:
        return splitFieldList(field->keyFields());
    case FieldKind::Calculated:
    case FieldKind::Aggregate:
        break;
    }
    return {};
}

void TClientDataSetGrid::sortByTitle(int column, bool shift)
{
    RecordSet* records = recordSet();
    const QStringList clicked = sortFieldsOfColumn(column);
    if (!records || clicked.isEmpty())
        return;
    // One notification for the whole change of index, however it ends.
    NotificationSuspension oneNotification(*records);
    std::optional<IndexDef> kept;
    if (const IndexDef* existing = records->findIndexDef(kSortIndexName))
        kept = *existing;
    const SortKeys current =
        kept ? sortKeysOfIndex(kept->fields, kept->descFields,
                               kept->options.testFlag(IndexOption::Descending))
             : SortKeys{splitFieldList(records->indexName().isEmpty() ? records->indexFieldNames()
                                                                      : QString()),
                        {}};
    IndexOptions options = shift && kept ? kept->options : IndexOptions();
    if (kept) {
        records->setIndexName(QString());
        records->deleteIndex(kSortIndexName);
    }
    options |= IndexOption::CaseInsensitive;
    const SortKeys next = nextSortAfterTitleClick(current, clicked, shift);
    try {
        records->addIndex(kSortIndexName, next.fields.join(u';'), options,
                          next.descending.join(u';'));
        SetIndexIndicators(kSortIndexName);
        records->setIndexName(kSortIndexName);
    } catch (...) {
        restoreSortIndex(kept);
        throw;
    }
}

void TClientDataSetGrid::restoreSortIndex(const std::optional<IndexDef>& kept)
{
    RecordSet& records = *recordSet();
    if (records.indexName().compare(kSortIndexName, Qt::CaseInsensitive) == 0)
        records.setIndexName(QString());
    if (records.findIndexDef(kSortIndexName))
        records.deleteIndex(kSortIndexName);
    if (kept && !kept->fields.isEmpty()) {
        // The sort that was in force comes back as a definition and as arrows, not as the order:
        // the record set stays without an active index.
        try {
            records.addIndex(kSortIndexName, kept->fields, kept->options, kept->descFields);
            SetIndexIndicators(kSortIndexName);
            return;
        } catch (const std::exception&) {
            // Falls through to clearing the arrows; the first error is the one the user sees.
        }
    }
    ClearIndexIndicators();
}
