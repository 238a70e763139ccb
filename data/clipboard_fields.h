#pragma once
// Which fields of a record set the clipboard exchange copies and pastes, and how a pasted text
// value becomes a field's value.
#include "data/field_types.h"
#include "platform/format_settings.h"

#include <QString>
#include <vector>

class RecordField;
class RecordSet;

// Whether values of that type travel through the clipboard: binary large objects, the memo
// kinds but the wide memo, pictures, OLE objects, typed binaries and nested datasets do not.
bool isClipboardType(FieldDataType type);

// Every field of the record set, in field order, whose type travels.
std::vector<RecordField*> tableClipboardFields(const RecordSet& records);
// The fields a paste in field order fills: plain data fields that are writable, not part of the
// key and have tag 0, whose type travels.
std::vector<RecordField*> copyableClipboardFields(const RecordSet& records);

// Assigns a pasted value to the field of the record being appended. The empty text assigns
// nothing; amounts are cleaned and lose the thousands separator; dates are normalised and, when
// the short date format cannot read them, read as year-month-day or else left alone; with
// `memoBreaks` a memo's "<br>" become line breaks. Errors of the record set are raised.
void assignPastedValue(RecordField& field, const QString& value, bool memoBreaks,
                       const FormatSettings& settings);
