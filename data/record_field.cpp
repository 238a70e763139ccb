/*
 * Keeps its own copy of a field's definition and forwards every read and write of the value to the
 * owning record set by the field's index. Reads go through currentValue, or through displayText of
 * the current row for text, and writes go through setCurrentValue with the value typed as given.
 */
#include "data/record_field.h"

#include "data/field_value.h"
#include "data/record_set.h"

RecordField::RecordField(RecordSet& owner, int index, const FieldDef& def)
    : owner_(owner), index_(index), def_(def)
{
}

QString RecordField::displayLabel() const
{
    return def_.displayLabel.isEmpty() ? def_.name : def_.displayLabel;
}

int RecordField::displayWidth() const
{
    // A width of zero or less falls back to the default for the type and size.
    return def_.displayWidth > 0 ? def_.displayWidth
                                 : defaultDisplayWidth(def_.dataType, def_.size);
}

FieldAlignment RecordField::alignment() const
{
    // With no alignment set, the type's default applies.
    return def_.alignment.value_or(defaultAlignment(def_.dataType));
}

bool RecordField::isNull() const
{
    return !value().isValid();
}

QVariant RecordField::value() const
{
    return owner_.currentValue(index_);
}

QString RecordField::asString() const
{
    return owner_.displayText(owner_.currentRow(), index_);
}

double RecordField::asFloat() const
{
    return fieldValueAsFloat(value(), def_.name);
}

QDate RecordField::asDate() const
{
    return value().toDate();
}

void RecordField::setValue(const QVariant& value)
{
    owner_.setCurrentValue(index_, value);
}

void RecordField::setAsString(const QString& text)
{
    owner_.setCurrentValue(index_, text);
}

void RecordField::setAsFloat(double value)
{
    owner_.setCurrentValue(index_, value);
}

void RecordField::setAsDate(const QDate& date)
{
    owner_.setCurrentValue(index_, date);
}

void RecordField::clear()
{
    owner_.setCurrentValue(index_, QVariant());
}
