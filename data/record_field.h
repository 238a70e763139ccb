#pragma once
// One field of a record set: its definition, and its value in the record set's current record,
// read and written as text (through the user's format settings), as a float or as a typed value.
#include "data/field_types.h"

#include <QDate>
#include <QVariant>

class RecordSet;

class RecordField {
public:
    RecordField(RecordSet& owner, int index, const FieldDef& def);

    RecordSet& recordSet() const { return owner_; }
    int index() const { return index_; } // position in the record set's field order

    const QString& fieldName() const { return def_.name; }
    FieldDataType dataType() const { return def_.dataType; }
    FieldKind kind() const { return def_.kind; }
    int size() const { return def_.size; }
    bool required() const { return def_.required; }
    bool readOnly() const { return def_.readOnly; }
    bool visible() const { return def_.visible; }
    bool fixedLength() const { return def_.fixedLength; }
    int tag() const { return def_.tag; }
    int providerFlags() const { return def_.providerFlags; }
    bool inKey() const { return def_.providerFlags & int(ProviderFlag::InKey); }
    const QString& customConstraint() const { return def_.customConstraint; }
    QString displayLabel() const; // the name when none is set
    int displayWidth() const;     // characters
    FieldAlignment alignment() const;
    const QString& keyFields() const { return def_.keyFields; }
    const QString& lookupKeyFields() const { return def_.lookupKeyFields; }

    void setRequired(bool on) { def_.required = on; }
    void setReadOnly(bool on) { def_.readOnly = on; }
    void setVisible(bool on) { def_.visible = on; }
    void setTag(int tag) { def_.tag = tag; }
    void setProviderFlags(int flags) { def_.providerFlags = flags; }
    void setCustomConstraint(const QString& text) { def_.customConstraint = text; }
    void setDisplayLabel(const QString& label) { def_.displayLabel = label; }
    void setDisplayWidth(int characters) { def_.displayWidth = characters; }
    void setAlignment(FieldAlignment alignment) { def_.alignment = alignment; }

    // The value in the current record (or the pending one while editing or inserting).
    bool isNull() const;
    QVariant value() const;   // typed; an invalid QVariant for null
    QString asString() const; // the display text; empty for null
    double asFloat() const;   // 0 for null; fails when the value is not a number
    QDate asDate() const;

    // Writing needs the record set in edit or insert state and a writable field; the text is
    // parsed by the field's type with the user's settings, the empty text stores null.
    void setValue(const QVariant& value);
    void setAsString(const QString& text);
    void setAsFloat(double value);
    void setAsDate(const QDate& date);
    void clear(); // stores null

private:
    RecordSet& owner_;
    int index_;
    FieldDef def_;
};
