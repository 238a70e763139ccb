#pragma once
// The records a record set presents: all stored records in the current order, and those of them
// that pass the filter, as vectors of record numbers, with the row of each record.
#include <functional>
#include <vector>

#include <QtGlobal>

class RecordStore;

// One key of an order.
struct OrderKey {
    int field;
    bool descending = false;
    bool caseInsensitive = false;
};

class RecordOrder {
public:
    using Filter = std::function<bool(qint64 record)>; // empty: every record passes

    // Orders every stored record by the keys (ties, and no keys, in stored order), then filters.
    void rebuild(RecordStore& store, const std::vector<OrderKey>& keys, const Filter& filter);
    // Filters again in the kept order.
    void refilter(const Filter& filter);

    int rowCount() const { return static_cast<int>(presented_.size()); }
    qint64 recordAt(int row) const { return presented_[row]; }
    int rowOf(qint64 record) const; // -1 when not presented
    const std::vector<qint64>& presented() const { return presented_; }

    // A new or changed record takes its place by the keys, presented whatever the filter says
    // until the next filtering; answers its row.
    int place(RecordStore& store, const std::vector<OrderKey>& keys, qint64 record);
    // The same for a record not placed before, which spares the search for its old place.
    int placeNew(RecordStore& store, const std::vector<OrderKey>& keys, qint64 record);
    void remove(qint64 record);
    // Orders every stored record by the keys again, presenting the same records as before.
    void reorder(RecordStore& store, const std::vector<OrderKey>& keys);
    // Removes every presented record at once; answers them in their order.
    std::vector<qint64> removePresented();
    void clear();

private:
    std::vector<qint64> ordered_;   // every stored record
    std::vector<qint64> presented_; // those that pass the filter
    // By record number, -1 when not presented; rebuilt on first use after a change, so that a run
    // of deletions or insertions does not pay for it every time.
    mutable std::vector<int> rowOf_;
    mutable bool rowOfStale_ = true;
};

// Whether record a comes before record b by the keys; ties go by stored order.
bool recordBefore(RecordStore& store, const std::vector<OrderKey>& keys, qint64 a, qint64 b);
