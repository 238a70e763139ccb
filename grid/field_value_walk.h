#pragma once
// One field of many presented records changed in a single store. Every record is read before any
// is changed, so a record set ordered by that field meets every record once and reorders once.
#include <QVariant>
#include <functional>
#include <optional>

class RecordField;

// Stores the pending record first, then gives the field of each presented record from `firstRow`
// on the value `valueOf` returns for its row (none leaves that record alone). The first value that
// fails raises, the records stored before it staying changed. Ends on the last record.
void changeFieldFromRow(RecordField& field, int firstRow,
                        const std::function<std::optional<QVariant>(int row)>& valueOf);
