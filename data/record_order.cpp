#include "data/record_order.h"

#include "data/record_store.h"

#include <algorithm>
#include <limits>

namespace {
// Sorts by the kept ranks of each key. When the ranks of all keys fit together in one 64-bit
// number, records sort by that number alone, which is much cheaper than comparing key by key.
std::vector<qint64> sortedRecords(RecordStore& store, const std::vector<OrderKey>& keys)
{
    std::vector<qint64> records = store.recordsInStoredOrder();
    if (keys.empty())
        return records;
    std::vector<const std::vector<int>*> ranks;
    quint64 span = 1;
    bool fits = true;
    for (const OrderKey& key : keys) {
        ranks.push_back(&store.ranks(key.field, key.caseInsensitive));
        const quint64 distinct = quint64(store.recordLimit()) + 1;
        fits = fits && span <= std::numeric_limits<quint64>::max() / distinct;
        span *= distinct;
    }
    auto rank = [&](size_t key, qint64 record) -> quint64 {
        const int value = (*ranks[key])[record];
        return keys[key].descending ? quint64(store.recordLimit() - value) : quint64(value);
    };
    if (fits) {
        std::vector<std::pair<quint64, qint64>> keyed;
        keyed.reserve(records.size());
        for (qint64 record : records) {
            quint64 composite = 0;
            for (size_t key = 0; key < keys.size(); ++key)
                composite = composite * (quint64(store.recordLimit()) + 1) + rank(key, record);
            keyed.emplace_back(composite, record);
        }
        std::sort(keyed.begin(), keyed.end());
        for (size_t i = 0; i < keyed.size(); ++i)
            records[i] = keyed[i].second;
        return records;
    }
    std::sort(records.begin(), records.end(), [&](qint64 a, qint64 b) {
        for (size_t key = 0; key < keys.size(); ++key)
            if (rank(key, a) != rank(key, b))
                return rank(key, a) < rank(key, b);
        return a < b;
    });
    return records;
}
} // namespace

bool recordBefore(RecordStore& store, const std::vector<OrderKey>& keys, qint64 a, qint64 b)
{
    for (const OrderKey& key : keys) {
        const int order = store.compare(a, b, key.field, key.caseInsensitive);
        if (order != 0)
            return key.descending ? order > 0 : order < 0;
    }
    return a < b;
}

void RecordOrder::rebuild(RecordStore& store, const std::vector<OrderKey>& keys,
                          const Filter& filter)
{
    ordered_ = sortedRecords(store, keys);
    refilter(store, filter);
}

void RecordOrder::refilter(RecordStore& store, const Filter& filter)
{
    if (!filter) {
        presented_ = ordered_;
    } else {
        presented_.clear();
        presented_.reserve(ordered_.size());
        for (qint64 record : ordered_)
            if (filter(record))
                presented_.push_back(record);
    }
    rowOf_.assign(store.recordLimit(), -1);
    indexRows();
}

int RecordOrder::rowOf(qint64 record) const
{
    return record >= 0 && record < qint64(rowOf_.size()) ? rowOf_[record] : -1;
}

int RecordOrder::place(RecordStore& store, const std::vector<OrderKey>& keys, qint64 record)
{
    remove(record);
    auto before = [&](qint64 a, qint64 b) { return recordBefore(store, keys, a, b); };
    ordered_.insert(std::lower_bound(ordered_.begin(), ordered_.end(), record, before), record);
    const auto at = std::lower_bound(presented_.begin(), presented_.end(), record, before);
    const int row = int(at - presented_.begin());
    presented_.insert(at, record);
    if (rowOf_.size() < size_t(store.recordLimit()))
        rowOf_.resize(store.recordLimit(), -1);
    indexRows();
    return row;
}

void RecordOrder::remove(qint64 record)
{
    std::erase(ordered_, record);
    const int row = rowOf(record);
    if (row < 0)
        return;
    presented_.erase(presented_.begin() + row);
    rowOf_[record] = -1;
    indexRows();
}

void RecordOrder::clear()
{
    ordered_.clear();
    presented_.clear();
    rowOf_.clear();
}

void RecordOrder::indexRows()
{
    for (size_t row = 0; row < presented_.size(); ++row)
        rowOf_[presented_[row]] = int(row);
}
