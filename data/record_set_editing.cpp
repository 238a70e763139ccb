/*
 * Runs a record set's edit cycle. append and edit fill a pending buffer, setCurrentValue changes
 * it, and post or checkBrowseMode writes it to the store through storePending, while cancel
 * discards it through dropPending. The state (Browse, Edit, Insert) gates these steps, and
 * pendingModified_ decides whether checkBrowseMode posts or drops. Deletes and setFieldValues act
 * on the store directly and then move the current row to a record that remains.
 */
#include "data/field_value.h"
#include "data/record_order.h"
#include "data/record_set.h"
#include "data/record_store.h"
#include "platform/nif_error.h"

namespace {
// A required data field is never stored empty.
void requireValueWhenRequired(const RecordField& field, const QVariant& value)
{
    // Only a required data field is checked, and only a QVariant holding no value at all fails;
    // fields of other kinds pass whatever they hold.
    if (field.required() && field.kind() == FieldKind::Data && !value.isValid())
        throw NifError(QStringLiteral("Field '%1' must have a value").arg(field.fieldName()));
}
} // namespace

void RecordSet::append()
{
    requireWritable();
    // Settling any pending edit first means the row saved next is where the set really stands,
    // since posting can move a record in the order.
    checkBrowseMode();
    rowBeforeAppend_ = currentRow_;
    pending_.assign(fields_.size(), QVariant());
    pendingModified_ = false;
    state_ = RecordState::Insert;
    // The pending record has no store record yet and shows after the last row: with 5 rows it
    // becomes row 5.
    currentRow_ = recordCount();
    eof_ = bof_ = false;
    notifyStateChanged();
    notifyRowInserted(currentRow_);
    notifyCurrentChanged();
}

void RecordSet::edit()
{
    requireWritable();
    // Calling edit again while editing or inserting keeps the pending values as they are.
    if (state_ != RecordState::Browse)
        return;
    if (recordCount() == 0) {
        append(); // nothing to edit: the edit starts a new record
        return;
    }
    const qint64 record = currentRecord();
    pending_.clear();
    // The copy of every stored value lets storePending write only the fields that differ.
    for (int field = 0; field < fieldCount(); ++field)
        pending_.push_back(store_->value(record, field));
    pendingModified_ = false;
    state_ = RecordState::Edit;
    notifyStateChanged();
}

void RecordSet::post()
{
    if (state_ != RecordState::Edit && state_ != RecordState::Insert)
        return;
    // All required fields are checked before anything is stored, so a failure throws with the
    // state and pending values untouched.
    for (const auto& field : fields_)
        requireValueWhenRequired(*field, pending_[field->index()]);
    storePending();
}

// Stores the pending values in place of the edited record or as a new one, which then takes its
// place in the current order.
void RecordSet::storePending()
{
    const bool inserting = state_ == RecordState::Insert;
    const int oldRow = currentRow_;
    // A new record gets its store record only now, with every value null, so only pending values
    // that differ from null are written.
    const qint64 record = inserting ? store_->appendRecord() : currentRecord();
    // Only changed values are written, so what the store keeps for the other fields stays valid.
    for (int field = 0; field < fieldCount(); ++field)
        if (pending_[field] != store_->value(record, field))
            store_->setValue(record, field, pending_[field]);
    pending_.clear();
    pendingModified_ = false;
    state_ = RecordState::Browse;
    currentRow_ = inserting ? order_->placeNew(*store_, orderKeys(), record)
                            : order_->place(*store_, orderKeys(), record);
    notifyStateChanged();
    // With 5 rows, an insert shown at row 5 that placeNew also puts at row 5 only repaints that
    // row.
    if (currentRow_ == oldRow) {
        notifyRecordChanged(currentRow_);
        return;
    }
    notifyDataSetChanged(); // the record moved to its place in the order
    notifyCurrentChanged();
}

void RecordSet::cancel()
{
    if (state_ == RecordState::Insert || state_ == RecordState::Edit)
        dropPending();
}

void RecordSet::dropPending()
{
    const bool inserting = state_ == RecordState::Insert;
    pending_.clear();
    pendingModified_ = false;
    state_ = RecordState::Browse;
    notifyStateChanged();
    if (!inserting) {
        notifyRecordChanged(currentRow_);
        return;
    }
    const int pendingRow = currentRow_;
    // Falls back to the last row, or -1 once the set is empty, when the saved row is no longer
    // valid.
    currentRow_ = validRow(rowBeforeAppend_) ? rowBeforeAppend_ : recordCount() - 1;
    notifyRowRemoved(pendingRow);
    notifyCurrentChanged();
}

void RecordSet::checkBrowseMode()
{
    if (state_ != RecordState::Edit && state_ != RecordState::Insert)
        return;
    // An unmodified insert is dropped, so an untouched new record never reaches the store; post
    // can throw for a required field left empty.
    if (pendingModified_)
        post();
    else
        dropPending();
}

void RecordSet::deleteRecord()
{
    requireWritable();
    if (state_ == RecordState::Insert) {
        dropPending();
        return;
    }
    if (recordCount() == 0)
        throw NifError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    // Pending edits of the deleted record are discarded, not posted.
    if (state_ == RecordState::Edit) {
        pending_.clear();
        pendingModified_ = false;
        state_ = RecordState::Browse;
        notifyStateChanged();
    }
    const int row = currentRow_;
    const qint64 record = currentRecord();
    order_->remove(record);
    store_->remove(record);
    // The next record takes the deleted one's row, or the previous one when it was last: with 3
    // rows, deleting row 2 leaves row 1, and deleting the only row leaves -1.
    currentRow_ = std::min(row, recordCount() - 1);
    eof_ = bof_ = recordCount() == 0;
    notifyRowRemoved(row);
    notifyCurrentChanged();
}

void RecordSet::deletePresentedRecords()
{
    requireWritable();
    requireActive();
    checkBrowseMode();
    for (qint64 record : order_->removePresented())
        store_->remove(record);
    currentRow_ = -1;
    eof_ = bof_ = true;
    notifyDataSetChanged();
    notifyCurrentChanged();
}

void RecordSet::setCurrentValue(int field, const QVariant& value)
{
    requireWritable();
    const RecordField& target = *fields_.at(field);
    if (state_ != RecordState::Edit && state_ != RecordState::Insert)
        throw NifError(QStringLiteral("Dataset not in edit or insert mode"));
    pending_[field] = storableValue(target, value);
    pendingModified_ = true;
    notifyRecordChanged(currentRow_);
}

// The value converted to the field's type and cut to its size; fails for a read-only field.
QVariant RecordSet::storableValue(const RecordField& target, const QVariant& value) const
{
    if (target.readOnly())
        throw NifError(QStringLiteral("Field '%1' cannot be modified").arg(target.fieldName()));
    QVariant typed = toFieldValue(value, target.dataType(), target.fieldName());
    // A size of 0 means no limit; with size 3, "abcdef" is stored as "abc".
    if (isTextType(target.dataType()) && target.size() > 0 && typed.isValid())
        typed = typed.toString().left(target.size());
    return typed;
}

void RecordSet::setFieldValues(int field, const std::vector<RecordValue>& values)
{
    requireWritable();
    checkBrowseMode();
    const RecordField& target = *fields_.at(field);
    try {
        for (const RecordValue& change : values) {
            // A change is refused when its record reference carries a generation other than the
            // set's or names a record the store no longer holds.
            if (change.record.generation != generation_ || !store_->exists(change.record.record))
                throw NifError(QStringLiteral("Record not found"));
            const QVariant typed = storableValue(target, change.value);
            requireValueWhenRequired(target, typed);
            store_->setValue(change.record.record, field, typed);
        }
    } catch (...) {
        // Changes written before a failure stay in the store, so the order is brought up to date
        // before rethrowing.
        reorderKeepingPresented();
        throw;
    }
    reorderKeepingPresented();
}

void RecordSet::reorderKeepingPresented()
{
    const qint64 record = currentRecord();
    order_->reorder(*store_, orderKeys());
    const int row = order_->rowOf(record);
    // When the current record is no longer in the order, the first row becomes current, or -1 for
    // an empty set.
    currentRow_ = row >= 0 ? row : (recordCount() > 0 ? 0 : -1);
    notifyDataSetChanged();
}
