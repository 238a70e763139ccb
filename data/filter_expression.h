#pragma once
// The filter-expression language of the record set, parsed once into a tree and evaluated per
// record.
//
//   condition  := or
//   or         := and { OR and }
//   and        := not { AND not }
//   not        := NOT not | comparison
//   comparison := operand [ ( "=" | "<>" | "<" | ">" | "<=" | ">=" | LIKE ) operand ]
//   operand    := 'text' | number | field | upper "(" operand ")" | "(" or ")"
//
// Keywords and function names in any letter case; a quote inside a text is written twice; a
// number is digits, with an optional leading "-" and an optional fraction after the user's decimal
// separator (so "1,50" under Spanish settings, and "1.5" there fails); a field is a bare name
// (letters, digits, "_"), looked up without regard to letter case. upper() upper-cases by Unicode
// rules, accented letters included ("Bélgica" gives "BÉLGICA"). LIKE matches only "%" as a wildcard
// (see like_pattern.h) and reads a field that holds no text by its display text.
//
// Text compares case-sensitively, by character codes, unless the filter options ask for no
// regard to letter case; with partial-key matching, "=" and "<>" against a text ending in "*"
// compare only the beginning. A null text compares as the empty text; a null number or date meets
// no comparison. A text compared with a number or date field is read as a value of that field's
// type (a date in the short date format); a number never compares with a text field.
//
// A text that does not parse fails with a NifError giving the character position (from 1) and the
// reason; an unknown field fails naming it.
#include "data/field_types.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <memory>

class RecordStore;
struct FilterNode;

class FilterExpression {
public:
    // Resolves a field name to its position, or -1.
    using FieldLookup = std::function<int(QStringView name)>;
    using FieldTypeOf = std::function<FieldDataType(int field)>;

    FilterExpression(const QString& text, const FieldLookup& lookup, const FieldTypeOf& typeOf,
                     bool caseInsensitive, bool partialKey);
    ~FilterExpression();

    // Whether the stored record meets the condition; an empty text is met by every record.
    bool matches(RecordStore& store, qint64 record) const;

private:
    std::unique_ptr<FilterNode> root_;
    Qt::CaseSensitivity sensitivity_;
    bool partialKey_;
};
