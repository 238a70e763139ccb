#pragma once
// Password files: a key's pass phrase kept beside the certificate, AES-256-CFB8 encrypted under a
// key built into the program and written as Base64 text.
#include <QString>

// The pass phrase held by the text of a password file. Base64 is read leniently: whole groups of
// four characters, anything left after the last whole group (a trailing line break) is ignored.
QString DecryptPassword(const QString& fileText);

// The text of a password file that holds passPhrase (Windows-1252 characters); the inverse of
// DecryptPassword, for making such files.
QString EncryptPassword(const QString& passPhrase);
