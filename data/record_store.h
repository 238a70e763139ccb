#pragma once
// The stored records of a record set, one column of values per field. A record keeps its number
// for its whole life (numbers are never reused), which is what a bookmark holds; stored order is
// the order of the numbers. Keeps what the sort would otherwise recompute every time: the rank of
// every value of a field, built on first use and dropped by every store into that field.
#include "data/field_types.h"

#include <QCollator>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

// How text orders: by the collation of the default locale at creation, with or without regard to
// letter case. Every order of texts goes through sort keys, so that all of them agree.
class TextCollation {
public:
    explicit TextCollation(bool caseInsensitive);
    QCollatorSortKey sortKey(QStringView text) const;

private:
    QCollator collator_;
    bool caseInsensitive_;
    bool plain_; // the C locale
};

class RecordStore {
public:
    explicit RecordStore(std::vector<FieldDataType> types);
    ~RecordStore();

    qint64 recordLimit() const { return live_.size(); } // every record number is below it
    bool exists(qint64 record) const
    {
        return record >= 0 && record < recordLimit() && live_[record];
    }
    std::vector<qint64> recordsInStoredOrder() const;

    void reserve(int count);
    qint64 appendRecord(); // all values null
    void remove(qint64 record);

    // Values already converted to the field's type (field_value.h).
    void setValue(qint64 record, int field, const QVariant& value);
    QVariant value(qint64 record, int field) const;
    bool isNull(qint64 record, int field) const;
    // Text fields only: the stored text (null QString for null).
    const QString& text(qint64 record, int field) const;
    // The display text, as field_value.h writes it.
    QString displayText(qint64 record, int field) const;
    // Number fields only: the value as a double.
    double number(qint64 record, int field) const;

    // Position of the record's value among the field's distinct values in ascending order (nulls
    // lowest); equal values share a rank.
    const std::vector<int>& ranks(int field, bool caseInsensitive);
    // The same order for two single records, without ranks.
    int compare(qint64 a, qint64 b, int field, bool caseInsensitive) const;

private:
    struct Column;
    std::vector<int> buildRanks(int field, bool caseInsensitive) const;

    std::vector<Column> columns_;
    std::vector<char> live_;
    int liveCount_ = 0;
    TextCollation collations_[2]{TextCollation(false), TextCollation(true)}; // by caseInsensitive
};
