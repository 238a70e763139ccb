/*
 * Holds records column by column, each field in a vector chosen by its storage class, with one
 * slot per record number in every column. Removed records keep their number with live_ cleared, so
 * numbers are never reused and all columns stay the same length. Each column caches ranks for
 * case-sensitive and case-insensitive order; they are built on first request and dropped by any
 * change to that column or by any append. Both compare and ranks place null values lowest, and
 * text order comes from a TextCollation per case mode through collator sort keys.
 */
#include "data/record_store.h"

#include "data/field_value.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>

TextCollation::TextCollation(bool caseInsensitive)
    : caseInsensitive_(caseInsensitive), plain_(collator_.locale().language() == QLocale::C)
{
    collator_.setCaseSensitivity(caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

QCollatorSortKey TextCollation::sortKey(QStringView text) const
{
    // The C locale's sort keys are the plain text whatever the case sensitivity says.
    if (plain_ && caseInsensitive_)
        return collator_.sortKey(text.toString().toCaseFolded());
    return collator_.sortKey(text.toString());
}

namespace {
enum class Storage { Text, Integer, Float, Other };

Storage storageOf(FieldDataType type)
{
    if (isTextType(type))
        return Storage::Text;
    if (isIntegerType(type))
        return Storage::Integer;
    if (isFloatType(type))
        return Storage::Float;
    return Storage::Other;
}

// Ranks `count` items (numbered from 0) sorted by `less`; items it cannot tell apart share a rank.
template <typename Less>
std::vector<int> ranksBy(std::vector<qint64>& items, qint64 count, Less less)
{
    // Ranks are dense: with values 5, 3, 5 for items 0 to 2, item 1 gets rank 0 and items 0 and 2
    // get rank 1. Items must lie in [0, count); entries that no item names stay 0.
    std::sort(items.begin(), items.end(), less);
    std::vector<int> ranks(count, 0);
    int rank = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && less(items[i - 1], items[i]))
            ++rank;
        ranks[items[i]] = rank;
    }
    return ranks;
}

// FNV-1a over the UTF-16 code units: cell texts are short, and this is several times cheaper than
// a general-purpose string hash.
quint64 hashOf(QStringView text)
{
    quint64 hash = 14695981039346656037ull;
    for (QChar c : text)
        hash = (hash ^ c.unicode()) * 1099511628211ull;
    return hash;
}

// Numbers the distinct non-empty texts in order of first appearance (-1 for empty ones), with an
// open-addressing table of the first text of each number: no allocation per text.
std::vector<qint64> numberDistinctTexts(const std::vector<QString>& texts,
                                        std::vector<QStringView>& distinct)
{
    size_t capacity = 16;
    // A power-of-two capacity of at least twice the texts keeps the table at most half full and
    // lets the mask replace a modulo.
    while (capacity < texts.size() * 2)
        capacity *= 2;
    std::vector<qint64> table(capacity, -1);
    std::vector<qint64> numbers(texts.size(), -1);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        size_t slot = hashOf(texts[i]) & (capacity - 1);
        // Linear probing: a slot holding a different text sends the search to the next slot.
        while (table[slot] >= 0 && distinct[table[slot]] != texts[i])
            slot = (slot + 1) & (capacity - 1);
        if (table[slot] < 0) {
            table[slot] = qint64(distinct.size());
            // The views point into texts, which must outlive distinct.
            distinct.push_back(texts[i]);
        }
        // For ["b", "", "a", "b"] the numbers are 0, -1, 1, 0, and distinct holds b and a.
        numbers[i] = table[slot];
    }
    return numbers;
}

// Texts repeat a lot in a table (countries, cities, names), so only the distinct ones are
// collated, each through its sort key, which turns every comparison into a byte comparison.
// Null (and empty) texts rank lowest.
std::vector<int> buildTextRanks(const std::vector<QString>& texts, const TextCollation& collation)
{
    std::vector<QStringView> distinctTexts;
    const std::vector<qint64> numberOfText = numberDistinctTexts(texts, distinctTexts);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(distinctTexts.size());
    for (QStringView text : distinctTexts)
        keys.push_back(collation.sortKey(text));
    std::vector<qint64> distinct(keys.size());
    std::iota(distinct.begin(), distinct.end(), 0);
    const std::vector<int> distinctRanks =
        ranksBy(distinct, qint64(keys.size()),
                [&](qint64 a, qint64 b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<int> ranks(texts.size(), 0);
    for (size_t i = 0; i < texts.size(); ++i)
        if (numberOfText[i] >= 0)
            ranks[i] = distinctRanks[numberOfText[i]] + 1;
    return ranks;
}
} // namespace

struct RecordStore::Column {
    FieldDataType type;
    // Only the vector matching storage is filled; the others stay empty.
    Storage storage;
    std::vector<QString> texts;
    std::vector<qint64> integers;
    std::vector<double> floats;
    std::vector<QVariant> others;
    std::vector<char> nulls;                  // Integer and Float storage
    std::optional<std::vector<int>> ranks[2]; // by caseInsensitive
};

RecordStore::RecordStore(std::vector<FieldDataType> types)
{
    columns_.reserve(types.size());
    for (FieldDataType type : types)
        columns_.push_back(Column{type, storageOf(type), {}, {}, {}, {}, {}, {}});
}

RecordStore::~RecordStore() = default;

std::vector<qint64> RecordStore::recordsInStoredOrder() const
{
    std::vector<qint64> records;
    records.reserve(liveCount_);
    // Record numbers come in ascending order, skipping removed ones.
    for (qint64 record = 0; record < recordLimit(); ++record)
        if (live_[record])
            records.push_back(record);
    return records;
}

void RecordStore::reserve(int count)
{
    live_.reserve(count);
    for (Column& column : columns_) {
        switch (column.storage) {
        case Storage::Text:
            column.texts.reserve(count);
            break;
        case Storage::Integer:
            column.integers.reserve(count);
            column.nulls.reserve(count);
            break;
        case Storage::Float:
            column.floats.reserve(count);
            column.nulls.reserve(count);
            break;
        case Storage::Other:
            column.others.reserve(count);
            break;
        }
    }
}

qint64 RecordStore::appendRecord()
{
    for (Column& column : columns_) {
        switch (column.storage) {
        case Storage::Text:
            column.texts.emplace_back();
            break;
        case Storage::Integer:
            column.integers.push_back(0);
            // A new record starts null in every column, as 0 with the null flag in numeric
            // storage.
            column.nulls.push_back(1);
            break;
        case Storage::Float:
            column.floats.push_back(0);
            column.nulls.push_back(1);
            break;
        case Storage::Other:
            column.others.emplace_back();
            break;
        }
        // Every column's ranks are dropped, since they must cover the new record.
        column.ranks[0].reset();
        column.ranks[1].reset();
    }
    live_.push_back(1);
    ++liveCount_;
    return recordLimit() - 1;
}

void RecordStore::remove(qint64 record)
{
    // Removing a missing or already removed record does nothing.
    if (!exists(record))
        return;
    live_[record] = 0;
    --liveCount_;
    // Free the values; the number stays taken so that no bookmark can point at another record.
    for (int field = 0; field < int(columns_.size()); ++field)
        setValue(record, field, QVariant());
}

void RecordStore::setValue(qint64 record, int field, const QVariant& value)
{
    Column& column = columns_[field];
    // Both an invalid QVariant and a valid one holding null count as null.
    const bool null = !value.isValid() || value.isNull();
    switch (column.storage) {
    case Storage::Text:
        column.texts[record] = null ? QString() : value.toString();
        if (column.texts[record].isEmpty()) // an empty text is null, as its text reads
            column.texts[record] = QString();
        break;
    case Storage::Integer:
        // A null number is kept as 0 with its flag set, so value and isNull read the flag, not the
        // 0.
        column.integers[record] = null ? 0 : value.toLongLong();
        column.nulls[record] = null;
        break;
    case Storage::Float:
        column.floats[record] = null ? 0 : value.toDouble();
        column.nulls[record] = null;
        break;
    case Storage::Other:
        column.others[record] = null ? QVariant() : value;
        break;
    }
    column.ranks[0].reset();
    column.ranks[1].reset();
}

QVariant RecordStore::value(qint64 record, int field) const
{
    const Column& column = columns_[field];
    if (isNull(record, field))
        return {};
    switch (column.storage) {
    case Storage::Text:
        return column.texts[record];
    case Storage::Integer:
        if (column.type == FieldDataType::LargeInt)
            return QVariant::fromValue<qlonglong>(column.integers[record]);
        // Integer fields other than LargeInt come back as int.
        return QVariant::fromValue(int(column.integers[record]));
    case Storage::Float:
        return column.floats[record];
    case Storage::Other:
        break;
    }
    return column.others[record];
}

bool RecordStore::isNull(qint64 record, int field) const
{
    const Column& column = columns_[field];
    switch (column.storage) {
    case Storage::Text:
        // Text nulls are null QStrings; setValue stores every empty text as null, so an empty text
        // reads as null too.
        return column.texts[record].isNull();
    case Storage::Integer:
    case Storage::Float:
        return column.nulls[record];
    case Storage::Other:
        break;
    }
    return !column.others[record].isValid();
}

const QString& RecordStore::text(qint64 record, int field) const
{
    // Indexes texts, which only Text storage fills.
    return columns_[field].texts[record];
}

QString RecordStore::displayText(qint64 record, int field) const
{
    const Column& column = columns_[field];
    if (column.storage == Storage::Text)
        return column.texts[record];
    if (isNull(record, field))
        return {};
    if (column.storage == Storage::Integer)
        return QString::number(column.integers[record]);
    if (column.storage == Storage::Float)
        return formatFloat(column.floats[record]);
    return fieldDisplayText(column.others[record], column.type);
}

double RecordStore::number(qint64 record, int field) const
{
    const Column& column = columns_[field];
    // Any storage other than Integer reads the floats vector, which only Float storage fills.
    return column.storage == Storage::Integer ? double(column.integers[record])
                                              : column.floats[record];
}

const std::vector<int>& RecordStore::ranks(int field, bool caseInsensitive)
{
    std::optional<std::vector<int>>& kept = columns_[field].ranks[caseInsensitive];
    // The returned reference lasts until the next change to that column drops the cache.
    if (!kept)
        kept = buildRanks(field, caseInsensitive);
    return *kept;
}

int RecordStore::compare(qint64 a, qint64 b, int field, bool caseInsensitive) const
{
    const bool nullA = isNull(a, field);
    const bool nullB = isNull(b, field);
    if (nullA || nullB)
        return int(nullB) - int(nullA);
    const Column& column = columns_[field];
    switch (column.storage) {
    case Storage::Text: {
        const TextCollation& collation = collations_[caseInsensitive];
        // Builds both sort keys on every call; buildTextRanks instead builds one key per distinct
        // text.
        return collation.sortKey(column.texts[a]).compare(collation.sortKey(column.texts[b]));
    }
    case Storage::Integer:
        // Comparing rather than subtracting keeps the result in -1..1 without overflow.
        return (column.integers[a] > column.integers[b]) -
               (column.integers[a] < column.integers[b]);
    case Storage::Float:
        return (column.floats[a] > column.floats[b]) - (column.floats[a] < column.floats[b]);
    case Storage::Other:
        break;
    }
    const QPartialOrdering order = QVariant::compare(column.others[a], column.others[b]);
    // Unordered pairs compare as equal.
    return order == QPartialOrdering::Less ? -1 : order == QPartialOrdering::Greater ? 1 : 0;
}

std::vector<int> RecordStore::buildRanks(int field, bool caseInsensitive) const
{
    const Column& column = columns_[field];
    if (column.storage == Storage::Text)
        return buildTextRanks(column.texts, collations_[caseInsensitive]);
    // Every record number is ranked, removed ones too; they hold null and so share the lowest rank
    // with other nulls.
    std::vector<qint64> records(recordLimit());
    std::iota(records.begin(), records.end(), 0);
    return ranksBy(records, recordLimit(),
                   [&](qint64 a, qint64 b) { return compare(a, b, field, caseInsensitive) < 0; });
}
