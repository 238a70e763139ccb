#pragma once
// The vocabulary of record-set fields: data types, kinds, flags, alignment, and the definition from
// which a record set creates a field (used by whoever sets a record set up, such as a packet
// loader or a dialog building its own results table).
#include <QString>
#include <optional>

enum class FieldDataType {
    String,     // 8-bit text
    WideString, // Unicode text
    SmallInt,
    Integer,
    Word,
    LargeInt, // 64-bit integer
    Float,
    Currency,
    BCD,
    FMTBcd, // wide decimal fixed-point
    Boolean,
    Date,
    Time,
    DateTime,
    Blob,
    Memo,
    WideMemo,
    Graphic,
    FmtMemo,
    ParadoxOle,
    DBaseOle,
    TypedBinary,
    DataSet, // nested dataset
};

enum class FieldKind { Data, Calculated, Lookup, InternalCalc, Aggregate };

enum class FieldAlignment { Left, Right, Center };

// Provider flags: only "part of the key" is read by anybody.
enum class ProviderFlag { InKey = 0x1 };

bool isTextType(FieldDataType type);    // string, wide string and the memo kinds
bool isIntegerType(FieldDataType type); // small integer, integer, word, 64-bit integer
bool isFloatType(FieldDataType type);   // float, currency, BCD, wide fixed-point
bool isLargeType(FieldDataType type);   // blob, memo and the other large kinds
// The alignment and display width (in characters) a field of that type has unless told otherwise.
FieldAlignment defaultAlignment(FieldDataType type);
int defaultDisplayWidth(FieldDataType type, int size);

// What a record set needs to create one field. Zero `displayWidth` and an empty `displayLabel`
// mean the defaults (the type's width, the name).
struct FieldDef {
    QString name;
    FieldDataType dataType = FieldDataType::WideString;
    int size = 0; // maximum characters of a text field; 0 elsewhere
    bool required = false;
    bool readOnly = false;
    bool visible = true;
    bool fixedLength = false;
    FieldKind kind = FieldKind::Data;
    int tag = 0;
    int providerFlags = 0; // ProviderFlag bits
    QString customConstraint;
    QString displayLabel;
    int displayWidth = 0;
    std::optional<FieldAlignment> alignment; // unset: the type's default
    QString keyFields;       // lookup field: this record set's fields feeding the lookup, ";"
    QString lookupKeyFields; // lookup field: key fields of the looked-up record set, ";"
};
