#pragma once
// The replace and append commands over one text field of every presented record. Each record is
// read before any is changed, so a record set ordered by that field meets every record once. The
// pending record is stored or dropped first; the record set ends on its last record.
class QString;
class RecordField;

// Replaces every occurrence of `find`, in any letter case, by `replacement`; a record whose
// value comes out the same is left alone.
void replaceTextInField(RecordField& field, const QString& find, const QString& replacement);

// Puts `atStart` before and `atEnd` after the value of every record.
void addTextToField(RecordField& field, const QString& atStart, const QString& atEnd);
