#pragma once
// Behaviours shared by the window's edit fields: forced upper case (typed and pasted text) and
// per-key filters that drop some typed characters before the field takes them.
#include <QString>

class QLineEdit;

void makeUpperCase(QLineEdit* edit);
// An input field of the checks, named and of the given width: Tahoma 13 px in green, capitals only.
QLineEdit* makeCheckInput(const char* name, int width);
// Typed characters found in `discarded` never reach the edit; pasted text is not filtered.
void discardTypedCharacters(QLineEdit* edit, const QString& discarded);

// What the key filters of the identifier fields drop: blanks and the usual separators. The census
// NIF also drops commas, backslashes and underscores.
inline const QString kIdentifierSeparators = QStringLiteral(" -./");
inline const QString kCensusNifSeparators = QStringLiteral(" ,-./\\_");
