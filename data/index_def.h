#pragma once
// A named index of a record set: the fields that order the records (";"-separated), those of them
// that sort descending, and the options.
#include <QFlags>
#include <QString>
#include <QStringList>

enum class IndexOption {
    Descending = 0x1,      // every field sorts descending
    CaseInsensitive = 0x2, // text compares without regard to letter case
};
Q_DECLARE_FLAGS(IndexOptions, IndexOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(IndexOptions)

struct IndexDef {
    QString name;
    QString fields;     // e.g. "ID_PAIS_UE;NOMBRE_PAIS_ES"
    QString descFields; // names of `fields` that sort descending (exact names)
    IndexOptions options;
};

// The names of a ";"-separated field list, each trimmed; empty names are dropped.
QStringList splitFieldList(const QString& fieldList);
