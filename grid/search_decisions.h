#pragma once
// What the search and replace dialog decides: the kind of search a field's type allows, the
// condition that finds a value, the character a key types into the value, and the refusals of the
// replace and append commands.
#include "data/field_types.h"

#include <QChar>
#include <QString>
#include <optional>

enum class TTipoFiltro { tfTexto, tfEntero, tfDecimal };

// The kind of search for a field of that type; nullopt when such a field cannot be searched.
std::optional<TTipoFiltro> searchKindOf(FieldDataType type);

// The condition that finds the value in the field, in the record set's filter language. A text
// is found anywhere in the field whatever its letter case (the value comes in upper case); a
// number is written with no decimals or with two, by the user's decimal separator. A number that
// cannot be read counts as 0.
QString searchCondition(const QString& fieldName, TTipoFiltro kind, const QString& value);

// A decimal value as the value edit shows it: two decimals with the user's decimal separator.
QString withTwoDecimals(const QString& value);

// What a key typing `typed` puts into the value: a full stop becomes the comma where the comma
// is the decimal separator.
QChar searchValueCharacter(QChar typed, QChar decimalSeparator);

// The message that refuses a replace or an append, or the empty text when it may run.
QString replaceRefusal(TTipoFiltro kind, const QString& findText, bool readOnly);
QString appendRefusal(TTipoFiltro kind, const QString& atStart, const QString& atEnd,
                      bool readOnly);

inline const QString kNoFindText = QStringLiteral("Determina el texto a buscar!!");
inline const QString kNoAppendText =
    QStringLiteral("Determina el texto a añadir al principio o al final!!");
