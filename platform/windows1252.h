#pragma once
// Windows-1252, the code page of the program's 8-bit texts (pass phrases, password files, table
// data packets). Characters outside it become "?" on the way out.
#include <QByteArray>
#include <QString>

QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);
