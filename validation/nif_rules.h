#pragma once
// The control-character rules of Spanish tax identifiers: the person letter (NIF, NIE, K/L/M) and
// the legal-entity letter or digit. They read text only and never allocate, except ReplaceChar.
#include <QChar>
#include <QString>
#include <QStringView>

bool IsDigitChar(QChar c);

// The person control letter of a positive number.
QChar NifLetterFor(int number);

// The number written by the first eight characters of a text, 0 when they are not all digits (or
// the text is shorter).
int PersonNumber(QStringView text);

// Person rule over the first nine characters of a text; false for a shorter text.
bool CheckNifLetter(QStringView text);

// A copy of the text with every occurrence of the character replaced (the replacement may be
// empty).
QString ReplaceChar(const QString& text, QChar character, const QString& replacement);

// Checks an identifier that opens with a legal-entity or K/L/M letter, after removing outer
// control characters and blanks, the separators "-", "/", " " and "." and upper-casing it.
bool CheckEntityNif(QStringView text);
