/*
 * Implements the record set over a RecordStore of typed values and a RecordOrder of record
 * numbers. Field definitions replace the store while closed, open() orders and filters it, and
 * every presented row is turned into a record number through the order before the store is read.
 * The state, the current row, eof and bof, and the pending_ values of an edited or appended row
 * live here, and reads of that row come from pending_ instead of the store. Each loading gets a
 * new generation, so bookmarks from an earlier one stop resolving, and every notification goes
 * through emitToSources, which stays silent while suspended.
 */
#include "data/record_set.h"

#include "data/data_source.h"
#include "data/field_value.h"
#include "data/filter_expression.h"
#include "data/record_order.h"
#include "data/record_store.h"
#include "platform/nif_error.h"

#include <atomic>

namespace {
// Every loading of every record set gets its own number, so that a bookmark never finds a record
// of another loading.
quint64 nextGeneration()
{
    // The first call answers 1, so the initial generation_ of 0 is never issued; the atomic keeps
    // the numbers unique across threads.
    static std::atomic<quint64> last{0};
    return ++last;
}
} // namespace

// newStore runs at once so that store_ exists, with no columns, before any setup call.
RecordSet::RecordSet() : order_(std::make_unique<RecordOrder>())
{
    newStore();
}

RecordSet::~RecordSet()
{
    for (DataSource* source : sources_)
        source->forgetDataSet();
}

// --- Setting up ---

void RecordSet::newStore()
{
    // The store's column types follow fields_ in order; replacing the store drops the loaded rows,
    // clears the order and starts a new generation.
    std::vector<FieldDataType> types;
    for (const auto& field : fields_)
        types.push_back(field->dataType());
    store_ = std::make_unique<RecordStore>(std::move(types));
    order_->clear();
    generation_ = nextGeneration();
}

void RecordSet::setFieldDefs(const std::vector<FieldDef>& defs)
{
    requireClosed();
    fields_.clear();
    for (const FieldDef& def : defs)
        addFieldDef(def);
    newStore();
}

void RecordSet::addFieldDef(const FieldDef& def)
{
    requireClosed();
    // findField ignores letter case, so "Name" and "NAME" count as duplicates.
    if (def.name.isEmpty() || findField(def.name))
        throw NifError(QStringLiteral("Duplicate or empty field name '%1'").arg(def.name));
    // fieldCount() before the push is the new field's index, so fields are numbered 0, 1, 2 in
    // order.
    fields_.push_back(std::make_unique<RecordField>(*this, fieldCount(), def));
    newStore();
}

void RecordSet::reserveRows(int count)
{
    requireClosed();
    store_->reserve(count);
}

void RecordSet::appendRow(const QVariantList& values)
{
    requireClosed();
    // The length check comes first, so a row that is too long appends nothing.
    if (values.size() > fieldCount())
        throw NifError(QStringLiteral("A row of %1 values for %2 fields")
                           .arg(values.size())
                           .arg(fieldCount()));
    const qint64 record = store_->appendRecord();
    for (int i = 0; i < values.size(); ++i) {
        const RecordField& field = *fields_[i];
        const QVariant& value = values[i];
        // Only a non-empty QString bound for a text field is stored as given; the empty text and
        // every other value go through toFieldValue.
        const bool plainText = isTextType(field.dataType()) &&
                               value.typeId() == QMetaType::QString && !value.toString().isEmpty();
        store_->setValue(record, i,
                         plainText ? value
                                   : toFieldValue(value, field.dataType(), field.fieldName()));
    }
}

void RecordSet::setDefaultOrder(const QString& fieldList)
{
    requireClosed();
    defaultOrder_ = fieldList;
}

// --- Open state ---

void RecordSet::open()
{
    if (active())
        return;
    state_ = RecordState::Browse;
    order_->rebuild(*store_, orderKeys(), activeFilter());
    // bof starts true; eof is set only when nothing is presented.
    currentRow_ = recordCount() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = recordCount() == 0;
    notifyStateChanged();
    notifyDataSetChanged();
}

void RecordSet::close()
{
    if (!active())
        return;
    state_ = RecordState::Inactive;
    // The pending values go first; then newStore drops the rows and, with a new generation, every
    // bookmark.
    pending_.clear();
    pendingModified_ = false;
    currentRow_ = -1;
    eof_ = bof_ = true;
    newStore();
    notifyStateChanged();
    notifyDataSetChanged();
}

void RecordSet::requireActive() const
{
    if (!active())
        throw NifError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void RecordSet::requireWritable() const
{
    requireActive();
    if (readOnly_)
        throw NifError(QStringLiteral("Cannot modify a read-only dataset"));
}

void RecordSet::requireClosed() const
{
    if (active())
        throw NifError(QStringLiteral("Cannot perform this operation on an open dataset"));
}

// --- Fields ---

int RecordSet::fieldIndexOf(QStringView name) const
{
    // A linear search in which the first name that is equal regardless of letter case wins.
    for (const auto& field : fields_)
        if (field->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return field->index();
    return -1;
}

RecordField* RecordSet::findField(const QString& name) const
{
    const int index = fieldIndexOf(name);
    return index < 0 ? nullptr : fields_[index].get();
}

RecordField& RecordSet::fieldByName(const QString& name) const
{
    if (RecordField* field = findField(name))
        return *field;
    throw NifError(QStringLiteral("Field '%1' not found").arg(name));
}

// --- Navigation ---

int RecordSet::recordCount() const
{
    return active() ? order_->rowCount() : 0;
}

int RecordSet::rowCount() const
{
    return recordCount() + (state_ == RecordState::Insert ? 1 : 0);
}

qint64 RecordSet::currentRecord() const
{
    return validRow(currentRow_) ? order_->recordAt(currentRow_) : -1;
}

void RecordSet::moveTo(int row, bool notifyEvenIfSame)
{
    const bool moved = row != currentRow_;
    currentRow_ = row;
    if (moved || notifyEvenIfSame)
        notifyCurrentChanged();
}

void RecordSet::first()
{
    requireActive();
    // checkBrowseMode runs before the row count is read, since storing a pending record can change
    // the rows.
    checkBrowseMode();
    bof_ = true;
    eof_ = recordCount() == 0;
    moveTo(recordCount() > 0 ? 0 : -1);
}

void RecordSet::last()
{
    requireActive();
    checkBrowseMode();
    bof_ = recordCount() == 0;
    eof_ = recordCount() == 0;
    // On an empty record set this moves to -1, leaving no current record, with bof and eof both
    // set.
    moveTo(recordCount() - 1);
}

void RecordSet::next()
{
    requireActive();
    checkBrowseMode();
    bof_ = false;
    // On the last row only eof is set: the current row stays where it was and no notification is
    // sent.
    if (currentRow_ + 1 >= recordCount()) {
        eof_ = true;
        return;
    }
    eof_ = false;
    moveTo(currentRow_ + 1);
}

void RecordSet::prior()
{
    requireActive();
    checkBrowseMode();
    eof_ = false;
    if (currentRow_ <= 0) {
        bof_ = true;
        return;
    }
    bof_ = false;
    moveTo(currentRow_ - 1);
}

void RecordSet::setCurrentRow(int row)
{
    requireActive();
    // An unchanged row returns before checkBrowseMode, so a pending record stays pending.
    if (row == currentRow_)
        return;
    checkBrowseMode();
    if (!validRow(row))
        throw NifError(QStringLiteral("Row %1 out of range").arg(row));
    eof_ = bof_ = false;
    moveTo(row);
}

// --- Cells ---

bool RecordSet::isPendingRow(int row) const
{
    return (state_ == RecordState::Insert || state_ == RecordState::Edit) && row == currentRow_;
}

QVariant RecordSet::value(int row, int field) const
{
    // The pending check comes before validRow: an appended pending row lies at recordCount(), past
    // every valid row, and must read its pending values.
    if (isPendingRow(row))
        return pending_.at(field);
    if (!validRow(row))
        return {};
    return store_->value(order_->recordAt(row), field);
}

QString RecordSet::displayText(int row, int field) const
{
    // Stored rows use the store's own display text; the pending row formats its pending value, and
    // a row out of range formats a null.
    if (!isPendingRow(row) && validRow(row))
        return store_->displayText(order_->recordAt(row), field);
    return fieldDisplayText(value(row, field), fields_[field]->dataType());
}

bool RecordSet::isNull(int row, int field) const
{
    if (isPendingRow(row))
        return !pending_.at(field).isValid();
    return !validRow(row) || store_->isNull(order_->recordAt(row), field);
}

double RecordSet::asFloat(int row, int field) const
{
    return fieldValueAsFloat(value(row, field), fields_[field]->fieldName());
}

QVariant RecordSet::currentValue(int field) const
{
    if (isPendingRow(currentRow_))
        return pending_.at(field);
    const qint64 record = currentRecord();
    return record < 0 ? QVariant() : store_->value(record, field);
}

// --- Bookmarks ---

Bookmark RecordSet::bookmark() const
{
    // No bookmark is given while an append is pending, whatever currentRow_ holds.
    const qint64 record = state_ == RecordState::Insert ? -1 : currentRecord();
    return record < 0 ? Bookmark{} : Bookmark{generation_, record};
}

bool RecordSet::bookmarkValid(const Bookmark& bookmark) const
{
    return rowOfBookmark(bookmark) >= 0;
}

int RecordSet::rowOfBookmark(const Bookmark& bookmark) const
{
    // A bookmark resolves only within the same loading and to a record still stored; rowOf then
    // answers -1 when it is not presented.
    if (!active() || bookmark.generation != generation_ || !store_->exists(bookmark.record))
        return -1;
    return order_->rowOf(bookmark.record);
}

Bookmark RecordSet::bookmarkOfRow(int row) const
{
    return validRow(row) ? Bookmark{generation_, order_->recordAt(row)} : Bookmark{};
}

void RecordSet::gotoBookmark(const Bookmark& bookmark)
{
    requireActive();
    checkBrowseMode();
    const int row = rowOfBookmark(bookmark);
    if (row < 0)
        throw NifError(QStringLiteral("Record not found"));
    eof_ = bof_ = false;
    moveTo(row);
}

// --- Locate ---

bool RecordSet::locate(const QString& fieldName, const QVariant& value)
{
    requireActive();
    const RecordField& field = fieldByName(fieldName);
    checkBrowseMode();
    const QVariant wanted = toFieldValue(value, field.dataType(), field.fieldName());
    const QString wantedText = wanted.toString(); // a null text is the empty text
    const bool text = isTextType(field.dataType());
    const int index = field.index();
    const std::vector<qint64>& records = order_->presented();
    for (size_t row = 0; row < records.size(); ++row) {
        // Text fields compare the stored text with the converted value's text; other types compare
        // typed values by QVariant equality.
        const bool same = text ? store_->text(records[row], index) == wantedText
                               : store_->value(records[row], index) == wanted;
        if (same) {
            eof_ = bof_ = false;
            // Notified even when the match is already current, so listeners see every successful
            // locate.
            moveTo(int(row), true);
            return true;
        }
    }
    return false;
}

// --- Notifications ---

void RecordSet::attach(DataSource* source)
{
    sources_.push_back(source);
}

void RecordSet::detach(DataSource* source)
{
    std::erase(sources_, source);
}

void RecordSet::suspendNotifications()
{
    ++suspendCount_;
}

void RecordSet::resumeNotifications()
{
    // A resume without a matching suspension is ignored, so the count never goes negative.
    if (suspendCount_ == 0)
        return;
    if (--suspendCount_ == 0)
        notifyDataSetChanged();
}

template <typename Signal, typename... Args>
void RecordSet::emitToSources(Signal signal, Args... args)
{
    if (suspendCount_ > 0)
        return;
    // Each source from the copy is called only while it is still attached, so one detached by an
    // earlier handler hears nothing more.
    const std::vector<DataSource*> sources = sources_; // a handler may detach one
    for (DataSource* source : sources)
        if (std::find(sources_.begin(), sources_.end(), source) != sources_.end())
            (source->*signal)(args...);
}

void RecordSet::notifyDataSetChanged()
{
    // dataChange follows dataSetChanged, currentChanged and recordChanged, but not row insertions,
    // removals or state changes.
    emitToSources(&DataSource::dataSetChanged);
    emitToSources(&DataSource::dataChange);
}

void RecordSet::notifyCurrentChanged()
{
    emitToSources(&DataSource::currentChanged, currentRow_);
    emitToSources(&DataSource::dataChange);
}

void RecordSet::notifyRecordChanged(int row)
{
    emitToSources(&DataSource::recordChanged, row);
    emitToSources(&DataSource::dataChange);
}

void RecordSet::notifyRowInserted(int row)
{
    emitToSources(&DataSource::rowInserted, row);
}

void RecordSet::notifyRowRemoved(int row)
{
    emitToSources(&DataSource::rowRemoved, row);
}

void RecordSet::notifyStateChanged()
{
    emitToSources(&DataSource::stateChanged);
}
