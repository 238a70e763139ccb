#pragma once
// An in-memory table of named, typed fields: rows in stored order, a current record, a filter in
// the filter-expression language (filter_expression.h), named indexes that order the records, and
// change notifications to the data sources attached to it.
//
// The record set "presents" its rows through the current order and filter; every row number in
// this interface is a position in that presentation (0 = first), so a view reads any cell by row
// without moving the current record. Stored rows are never copied to be sorted or filtered: the
// record set orders and filters a vector of its own row numbers.
//
// Setting up: while closed, define the fields (setFieldDefs / addFieldDef) and load rows in bulk
// (appendRow, no notifications, no read-only check), then open(). Closing drops the rows.
//
// Order: text collates by the default locale in force when the fields were defined (a lower-case
// letter before its capital, accents after the plain letter), numbers and dates by value; null
// comes first; records with equal keys keep their stored order. A posted record takes its place
// in the order at once and stays presented, whatever the filter says, until the next filtering.
//
// Notifications: every change reaches the attached data sources (data_source.h) at once, unless
// suspended; after dataSetChanged a view reads rowCount() and currentRow() anew.
//
// Errors (unknown field, bad filter, bad value text, any edit of a read-only record set, an index
// that cannot be built) are raised as NifError.
#include "data/bookmark.h"
#include "data/field_types.h"
#include "data/index_def.h"
#include "data/record_field.h"

#include <QStringView>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class DataSource;
class FilterExpression;
class RecordOrder;
class RecordStore;
struct OrderKey;

enum class RecordState { Inactive, Browse, Edit, Insert };

// A new value for one record, by its bookmark.
struct RecordValue {
    Bookmark record;
    QVariant value;
};

struct FilterOptions {
    bool caseInsensitive = false;
    // "=" and "<>" against a text ending in "*" compare only the text before it
    bool partialKey = false;
};

class RecordSet {
public:
    RecordSet();
    ~RecordSet();
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    // --- Setting up (closed record set only) ---
    void setFieldDefs(const std::vector<FieldDef>& defs); // replaces fields and rows
    void addFieldDef(const FieldDef& def);                // drops the rows loaded so far
    void reserveRows(int count);
    // One stored row, one value per field in field order (fewer values leave the rest null). Texts
    // go to text fields as they are; other values are converted to the field's type (a text by
    // the user's settings).
    void appendRow(const QVariantList& values);
    // The order used when no named index and no index field names are set (instead of stored
    // order), as a table data packet's default order asks.
    void setDefaultOrder(const QString& fieldList);

    // --- Open state ---
    void open(); // first presented record current; data-change event
    void close();
    bool active() const { return state_ != RecordState::Inactive; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }

    // --- Fields ---
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    RecordField& field(int index) const { return *fields_.at(index); }
    RecordField* findField(const QString& name) const;   // letter case ignored; null when unknown
    RecordField& fieldByName(const QString& name) const; // fails for an unknown name

    // --- Navigation ---
    // Moving off a record in edit or insert state stores it when changed, else drops it.
    void first();
    void last();
    void next(); // on the last presented record: sets eof and stays
    void prior();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int recordCount() const; // presented records (a pending appended record not counted)
    bool isEmpty() const { return recordCount() == 0; }
    int currentRow() const { return currentRow_; } // -1 when no record is current
    void setCurrentRow(int row); // data-change event when it moves; fails out of range

    // --- Reading cells for views: row of the presented order, or rowCount() - 1 for a pending
    // appended record; a row in edit state reads its pending values. ---
    int rowCount() const; // recordCount(), plus one while an appended record is pending
    QVariant value(int row, int field) const;
    QString displayText(int row, int field) const;
    bool isNull(int row, int field) const;
    double asFloat(int row, int field) const;

    // --- Bookmarks ---
    Bookmark bookmark() const; // of the current record; null when none (or a pending append)
    bool bookmarkValid(const Bookmark& bookmark) const; // its record exists and is presented
    void gotoBookmark(const Bookmark& bookmark);        // fails when not valid
    int rowOfBookmark(const Bookmark& bookmark) const;  // -1 when not presented
    Bookmark bookmarkOfRow(int row) const;

    // Among the presented records, in order, the first whose field has exactly that value (whole
    // value, letter case significant) becomes current; false leaves the current record alone.
    bool locate(const QString& fieldName, const QVariant& value);

    // --- Filter ---
    QString filterText() const { return filterText_; }
    void setFilterText(const QString& text); // parsed at once: a bad text fails, changing nothing
    bool filtered() const { return filtered_; }
    void setFiltered(bool on); // even unchanged: first presented record, dataSetChanged
    FilterOptions filterOptions() const { return filterOptions_; }
    void setFilterOptions(const FilterOptions& options);
    // Search by the filter text among the presented records, hiding none.
    bool findFirst();
    bool findNext();
    bool findPrior();

    // --- Editing ---
    // Deletes every record presented, as deleting the current record until none is left would,
    // in one pass; a pending record is stored or dropped first.
    void deletePresentedRecords();
    RecordState state() const { return state_; }
    bool modified() const { return pendingModified_; }
    void append(); // stores or drops a pending record first; the new one is current
    void edit();   // on an empty record set: append()
    // Stores the pending record and keeps it current; nothing in browse state. Fails, leaving the
    // record pending, when a required field is null.
    void post();
    void cancel();          // drops the pending changes; nothing in browse state
    void deleteRecord();    // a pending appended record is dropped instead
    void checkBrowseMode(); // stores the pending record when changed, else drops it
    // Stores a new value of one field in each of many records, as an edit and post of each would,
    // and only then puts them in their places in the order: a walk that changes the field the
    // order depends on meets every record once, and pays for one reordering. The first value that
    // fails stops it, the records stored before it staying changed. The same records stay
    // presented and the current record stays current; one dataSetChanged.
    void setFieldValues(int field, const std::vector<RecordValue>& values);

    // --- Indexes ---
    const std::vector<IndexDef>& indexDefs() const { return indexDefs_; } // always up to date
    const IndexDef* findIndexDef(const QString& name) const;              // letter case ignored
    // Fails for an unknown field or a field that cannot be ordered. An empty field list is
    // accepted and orders as stored.
    void addIndex(const QString& name, const QString& fields, IndexOptions options = {},
                  const QString& descFields = {});
    void deleteIndex(const QString& name); // the active one too, which then leaves no active index
    QString indexName() const { return indexName_; }
    // A name or the empty text; setting it clears the index field names. The current record stays.
    void setIndexName(const QString& name);
    QString indexFieldNames() const { return indexFieldNames_; }
    // Ascending order by those fields; setting it clears the index name.
    void setIndexFieldNames(const QString& fieldList);

    // --- Notifications ---
    void suspendNotifications(); // nestable
    void resumeNotifications();  // at zero: one dataSetChanged and data-change event
    bool notificationsSuspended() const { return suspendCount_ > 0; }

private:
    friend class RecordField;
    friend class DataSource;

    // Used by RecordField on the current record (the pending values while editing).
    QVariant currentValue(int field) const;
    void setCurrentValue(int field, const QVariant& value);

    void attach(DataSource* source);
    void detach(DataSource* source);

    void requireActive() const;
    void requireWritable() const;
    void requireClosed() const;
    bool isPendingRow(int row) const; // the row of the appended record, or the edited one
    bool validRow(int row) const { return row >= 0 && row < recordCount(); }
    qint64 currentRecord() const; // -1 when none or pending append
    void moveTo(int row, bool notifyEvenIfSame = false);
    void storePending();
    QVariant storableValue(const RecordField& target, const QVariant& value) const;
    void reorderKeepingPresented();
    void dropPending();
    std::vector<OrderKey> orderKeys() const;
    std::function<bool(qint64)> activeFilter() const;
    void reorderKeepingCurrent();
    void applyFilterAndGoFirst();
    std::unique_ptr<FilterExpression> parseFilterText(const QString& text) const;
    void settleForFind(); // an active record set in browse state, the pending record settled
    bool findFrom(int row, int step);
    int fieldIndexOf(QStringView name) const; // -1 when unknown
    void newStore();

    void notifyDataSetChanged();
    void notifyCurrentChanged();
    void notifyRecordChanged(int row);
    void notifyRowInserted(int row);
    void notifyRowRemoved(int row);
    void notifyStateChanged();
    template <typename Signal, typename... Args> void emitToSources(Signal signal, Args... args);

    std::vector<std::unique_ptr<RecordField>> fields_;
    std::unique_ptr<RecordStore> store_;
    std::unique_ptr<RecordOrder> order_;
    std::vector<DataSource*> sources_;
    quint64 generation_ = 0; // of the loaded rows, for bookmarks

    RecordState state_ = RecordState::Inactive;
    bool readOnly_ = false;
    int currentRow_ = -1;
    bool eof_ = true;
    bool bof_ = true;

    std::vector<QVariant> pending_; // values of the record being edited or inserted
    bool pendingModified_ = false;
    int rowBeforeAppend_ = -1;

    QString filterText_;
    bool filtered_ = false;
    FilterOptions filterOptions_;
    std::unique_ptr<FilterExpression> filter_; // null while the text is empty

    std::vector<IndexDef> indexDefs_;
    QString indexName_;
    QString indexFieldNames_;
    QString defaultOrder_;

    int suspendCount_ = 0;
};

// Suspends a record set's notifications for its own lifetime, so a walk resumes them however it
// ends.
class NotificationSuspension {
public:
    explicit NotificationSuspension(RecordSet& recordSet) : recordSet_(recordSet)
    {
        recordSet_.suspendNotifications();
    }
    ~NotificationSuspension() { recordSet_.resumeNotifications(); }
    NotificationSuspension(const NotificationSuspension&) = delete;
    NotificationSuspension& operator=(const NotificationSuspension&) = delete;

private:
    RecordSet& recordSet_;
};
