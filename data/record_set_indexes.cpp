/*
 * Chooses the order that records are presented in: a named index definition from indexDefs_, an
 * ad-hoc field list, or the default order. orderKeys turns whichever applies into sort keys.
 * Selecting or deleting the active choice rebuilds the order while keeping the current record
 * current.
 */
#include "data/index_def.h"
#include "data/record_order.h"
#include "data/record_set.h"
#include "data/record_store.h"
#include "platform/nif_error.h"

// Splits a semicolon list, trimming names and dropping empty ones: "A; ;B;" gives A and B.
QStringList splitFieldList(const QString& fieldList)
{
    QStringList names;
    for (const QString& name : fieldList.split(u';')) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            names.push_back(trimmed);
    }
    return names;
}

namespace {
void requireOrderable(const RecordField& field)
{
    if (isLargeType(field.dataType()))
        throw NifError(
            QStringLiteral("Cannot create an index on field '%1'").arg(field.fieldName()));
}
} // namespace

const IndexDef* RecordSet::findIndexDef(const QString& name) const
{
    // Names match without regard to case; the pointer points into indexDefs_ and dangles once the
    // vector changes.
    for (const IndexDef& def : indexDefs_)
        if (def.name.compare(name, Qt::CaseInsensitive) == 0)
            return &def;
    return nullptr;
}

void RecordSet::addIndex(const QString& name, const QString& fields, IndexOptions options,
                         const QString& descFields)
{
    if (name.trimmed().isEmpty())
        throw NifError(QStringLiteral("An index needs a name"));
    if (findIndexDef(name))
        throw NifError(QStringLiteral("Index '%1' already exists").arg(name));
    for (const QString& fieldName : splitFieldList(fields) + splitFieldList(descFields))
        requireOrderable(fieldByName(fieldName));
    // Adding an index does not reorder; it takes effect once setIndexName selects it.
    indexDefs_.push_back(IndexDef{name, fields, descFields, options});
}

void RecordSet::deleteIndex(const QString& name)
{
    const IndexDef* def = findIndexDef(name);
    if (!def)
        throw NifError(QStringLiteral("Index '%1' not found").arg(name));
    // Compared before the erase, which invalidates def.
    const bool wasActive = def->name.compare(indexName_, Qt::CaseInsensitive) == 0;
    indexDefs_.erase(indexDefs_.begin() + (def - indexDefs_.data()));
    if (wasActive) {
        indexName_.clear();
        reorderKeepingCurrent();
    }
}

void RecordSet::setIndexName(const QString& name)
{
    if (!name.isEmpty() && !findIndexDef(name))
        throw NifError(QStringLiteral("Index '%1' not found").arg(name));
    indexName_ = name;
    indexFieldNames_.clear();
    reorderKeepingCurrent();
}

void RecordSet::setIndexFieldNames(const QString& fieldList)
{
    for (const QString& fieldName : splitFieldList(fieldList))
        requireOrderable(fieldByName(fieldName));
    indexFieldNames_ = fieldList;
    // orderKeys prefers a named index, so the name is cleared for the field list to take effect.
    indexName_.clear();
    reorderKeepingCurrent();
}

std::vector<OrderKey> RecordSet::orderKeys() const
{
    std::vector<OrderKey> keys;
    if (const IndexDef* index = indexName_.isEmpty() ? nullptr : findIndexDef(indexName_)) {
        const QStringList descending = splitFieldList(index->descFields);
        for (const QString& name : splitFieldList(index->fields))
            keys.push_back(
                {fieldByName(name).index(),
                 index->options.testFlag(IndexOption::Descending) || descending.contains(name),
                 index->options.testFlag(IndexOption::CaseInsensitive)});
        return keys;
    }
    // Without a named index, the field list, or else the default order, gives keys with their
    // other members defaulted.
    const QString& fieldList = indexFieldNames_.isEmpty() ? defaultOrder_ : indexFieldNames_;
    for (const QString& name : splitFieldList(fieldList))
        keys.push_back({fieldByName(name).index()});
    return keys;
}

void RecordSet::reorderKeepingCurrent()
{
    if (!active())
        return;
    checkBrowseMode();
    const qint64 record = currentRecord();
    // rebuild is given the active filter as well as the keys.
    order_->rebuild(*store_, orderKeys(), activeFilter());
    const int row = order_->rowOf(record);
    currentRow_ = row >= 0 ? row : (recordCount() > 0 ? 0 : -1);
    notifyDataSetChanged();
}
