#pragma once
// The grid's title-click sorting as a pure decision: from the keys of the current sort and the
// clicked column's fields, the keys of the next sort. Names compare without regard to letter case,
// as the record set looks fields up.
#include <QString>
#include <QStringList>

struct SortKeys {
    QStringList fields;     // every key, in key order
    QStringList descending; // the keys that sort descending
};

// The keys an index describes; an index with the descending option and no descending list sorts
// every key descending.
SortKeys sortKeysOfIndex(const QString& fields, const QString& descendingFields,
                         bool descendingOption);

// The keys after a click on a title whose column sorts by `clicked`. A plain click keeps only the
// clicked fields, each cycling ascending → descending → ascending; a Shift+click keeps the other
// keys and cycles the clicked ones new → ascending → descending → out of the sort.
SortKeys nextSortAfterTitleClick(SortKeys current, const QStringList& clicked, bool shift);
