#pragma once
// Conversions between a field's typed values, the QVariants that carry them and their text, with
// the user's format settings: numbers with the decimal separator (no thousands separator when
// read), dates in the short date format, floats in general format with up to 15 significant
// digits. A null value is an invalid QVariant and reads as the empty text.
#include "data/field_types.h"

#include <QString>
#include <QVariant>

// The typed value of `value` for a field of that type: texts are parsed as typed by a user, other
// values converted. Fails with a NifError naming the field when it does not convert.
QVariant toFieldValue(const QVariant& value, FieldDataType type, const QString& fieldName);

// Parses a text as typed by a user; the empty text gives null.
QVariant parseFieldText(const QString& text, FieldDataType type, const QString& fieldName);

// The display text of a typed value of a field of that type.
QString fieldDisplayText(const QVariant& value, FieldDataType type);

// A float in general format with up to 15 significant digits and the user's decimal separator.
QString formatFloat(double value);

// The value as a float; null reads as 0. Fails when the value is no number.
double fieldValueAsFloat(const QVariant& value, const QString& fieldName);
