/*
 * Keeps two vectors of record numbers: ordered_ with every stored record sorted by the order keys,
 * and presented_ with those passing the filter, in the same order. rebuild sorts from scratch by
 * the store's ranks, through a radix sort on one packed key when the ranks fit in 64 bits. place
 * and placeNew insert one record by binary search with recordBefore, so both vectors must already
 * be sorted by those keys. rowOf_ maps record numbers back to rows and is rebuilt lazily.
 */
#include "data/record_order.h"

#include "data/record_store.h"

#include <algorithm>
#include <limits>

namespace {
// Stable sort of records by a key of `bits` bits, least significant 11 bits first: a few passes
// over the records instead of a comparison sort. Records that enter in stored order keep it among
// equal keys.
void radixSort(std::vector<qint64>& records, std::vector<quint64>& keys, int bits)
{
    // Digits of 11 bits give 2048 buckets; a key of 33 bits takes three passes, at shifts 0, 11
    // and 22.
    constexpr int kDigitBits = 11;
    constexpr size_t kBuckets = size_t(1) << kDigitBits;
    std::vector<qint64> sortedRecords(records.size());
    std::vector<quint64> sortedKeys(keys.size());
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        // After the counting, start[d + 1] holds how many keys have digit d; after the running
        // sum, start[d] is the first slot of bucket d.
        std::vector<size_t> start(kBuckets + 1, 0);
        for (quint64 key : keys)
            ++start[((key >> shift) & (kBuckets - 1)) + 1];
        for (size_t b = 1; b <= kBuckets; ++b)
            start[b] += start[b - 1];
        // Walking the input in order and filling each bucket from its front keeps equal digits in
        // input order, which lets each pass keep the order left by earlier passes.
        for (size_t i = 0; i < records.size(); ++i) {
            const size_t at = start[(keys[i] >> shift) & (kBuckets - 1)]++;
            sortedRecords[at] = records[i];
            sortedKeys[at] = keys[i];
        }
        records.swap(sortedRecords);
        keys.swap(sortedKeys);
    }
}

// Bits enough for ranks below span, at least one: for span 6 the loop stops at bits 2 (6 >> 2 is
// 1), giving 3 bits for 0..5.
int bitsFor(quint64 span)
{
    int bits = 0;
    while (bits < 64 && (span >> bits) > 1)
        ++bits;
    return bits + 1;
}

// Sorts by the kept ranks of each key. When the ranks of all keys fit together in one 64-bit
// number, records sort by that number alone, by radix; otherwise key by key.
std::vector<qint64> sortedRecords(RecordStore& store, const std::vector<OrderKey>& keys)
{
    std::vector<qint64> records = store.recordsInStoredOrder();
    if (keys.empty())
        return records;
    std::vector<const std::vector<int>*> ranks;
    std::vector<quint64> distinct; // ranks of each key run from 0 to distinct - 1
    quint64 span = 1;
    bool fits = true;
    for (const OrderKey& key : keys) {
        ranks.push_back(&store.ranks(key.field, key.caseInsensitive));
        const std::vector<int>& kept = *ranks.back();
        distinct.push_back(kept.empty() ? 1
                                        : quint64(*std::max_element(kept.begin(), kept.end())) + 1);
        // Checked before the multiplication, so span cannot overflow while fits holds; the
        // division by 2 keeps span at most half the 64-bit range. Once false, fits stays false.
        fits = fits && span <= std::numeric_limits<quint64>::max() / distinct.back() / 2;
        span *= distinct.back();
    }
    // For a descending key the rank is mirrored: with 5 distinct ranks, 0 becomes 4 and 4 becomes
    // 0, so an ascending sort yields descending order.
    auto rank = [&](size_t key, qint64 record) -> quint64 {
        const quint64 value = quint64((*ranks[key])[record]);
        return keys[key].descending ? distinct[key] - 1 - value : value;
    };
    if (fits) {
        std::vector<quint64> composite;
        composite.reserve(records.size());
        for (qint64 record : records) {
            quint64 value = 0;
            for (size_t key = 0; key < keys.size(); ++key)
                value = value * distinct[key] + rank(key, record);
            composite.push_back(value);
        }
        radixSort(records, composite, bitsFor(span));
        return records;
    }
    std::stable_sort(records.begin(), records.end(), [&](qint64 a, qint64 b) {
        for (size_t key = 0; key < keys.size(); ++key)
            if (rank(key, a) != rank(key, b))
                return rank(key, a) < rank(key, b);
        return false;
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
    // Ties fall to the smaller record number, so two distinct records never compare equal.
    return a < b;
}

void RecordOrder::rebuild(RecordStore& store, const std::vector<OrderKey>& keys,
                          const Filter& filter)
{
    ordered_ = sortedRecords(store, keys);
    refilter(filter);
}

void RecordOrder::refilter(const Filter& filter)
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
    rowOfStale_ = true;
}

int RecordOrder::rowOf(qint64 record) const
{
    if (rowOfStale_) {
        // The map covers the largest presented record number and never shrinks; every entry is
        // reset to -1 before the presented ones are written.
        const qint64 limit =
            presented_.empty() ? 0 : *std::max_element(presented_.begin(), presented_.end()) + 1;
        rowOf_.assign(std::max<qint64>(limit, qint64(rowOf_.size())), -1);
        for (size_t row = 0; row < presented_.size(); ++row)
            rowOf_[presented_[row]] = int(row);
        rowOfStale_ = false;
    }
    return record >= 0 && record < qint64(rowOf_.size()) ? rowOf_[record] : -1;
}

int RecordOrder::place(RecordStore& store, const std::vector<OrderKey>& keys, qint64 record)
{
    // Removing first lets the binary search run over vectors that no longer hold the record at its
    // old place.
    remove(record);
    return placeNew(store, keys, record);
}

int RecordOrder::placeNew(RecordStore& store, const std::vector<OrderKey>& keys, qint64 record)
{
    auto before = [&](qint64 a, qint64 b) { return recordBefore(store, keys, a, b); };
    ordered_.insert(std::lower_bound(ordered_.begin(), ordered_.end(), record, before), record);
    // The record enters presented_ without a filter check; its insertion position is its row.
    const auto at = std::lower_bound(presented_.begin(), presented_.end(), record, before);
    const int row = int(at - presented_.begin());
    presented_.insert(at, record);
    rowOfStale_ = true;
    return row;
}

void RecordOrder::remove(qint64 record)
{
    std::erase(ordered_, record);
    const auto at = std::find(presented_.begin(), presented_.end(), record);
    if (at == presented_.end())
        return;
    presented_.erase(at);
    rowOfStale_ = true;
}

void RecordOrder::reorder(RecordStore& store, const std::vector<OrderKey>& keys)
{
    // Flags are indexed by record number, so every presented record must be below recordLimit().
    std::vector<char> shown(size_t(store.recordLimit()), 0);
    for (qint64 record : presented_)
        shown[record] = 1;
    ordered_ = sortedRecords(store, keys);
    presented_.clear();
    for (qint64 record : ordered_)
        if (shown[record])
            presented_.push_back(record);
    rowOfStale_ = true;
}

std::vector<qint64> RecordOrder::removePresented()
{
    std::vector<qint64> removed = std::move(presented_);
    presented_.clear();
    // Equal sizes mean every ordered record was presented, so ordered_ is cleared without marking.
    if (removed.size() == ordered_.size()) {
        ordered_.clear();
    } else {
        const qint64 limit = *std::max_element(ordered_.begin(), ordered_.end()) + 1;
        std::vector<char> gone(size_t(limit), 0);
        for (qint64 record : removed)
            gone[record] = 1;
        std::erase_if(ordered_, [&gone](qint64 record) { return gone[record] != 0; });
    }
    rowOfStale_ = true;
    return removed;
}

void RecordOrder::clear()
{
    ordered_.clear();
    presented_.clear();
    rowOf_.clear();
    rowOfStale_ = true;
}
