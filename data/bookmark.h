#pragma once
// The handle of one record of a record set. It stays valid while that record exists (through
// filtering, reordering and the edits of other records) and is plain data: copying and dropping it
// is all there is to "taking" and "freeing" it.
#include <QtGlobal>
#include <compare>

struct Bookmark {
    quint64 generation = 0; // which loading of the record set it belongs to; 0: no record
    qint64 record = -1;     // the record's place in storage, never reused for another record

    bool isNull() const { return generation == 0; }
    // Orders by storage, which is the stored order of the records.
    auto operator<=>(const Bookmark&) const = default;
};
