#include "grid/sort_decision.h"

// A ";"-separated field list as trimmed names; empty names are dropped.
static QStringList fieldNames(const QString& list)
{
    QStringList names;
    for (const QString& part : list.split(u';')) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

SortKeys sortKeysOfIndex(const QString& fields, const QString& descendingFields,
                         bool descendingOption)
{
    SortKeys keys{fieldNames(fields), fieldNames(descendingFields)};
    if (keys.descending.isEmpty() && descendingOption)
        keys.descending = keys.fields;
    return keys;
}

static bool holdsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

static void removeName(QStringList& names, const QString& name)
{
    names.removeIf(
        [&](const QString& held) { return held.compare(name, Qt::CaseInsensitive) == 0; });
}

static void keepOnlyNamesOf(QStringList& names, const QStringList& kept)
{
    names.removeIf([&](const QString& held) { return !holdsName(kept, held); });
}

SortKeys nextSortAfterTitleClick(SortKeys current, const QStringList& clicked, bool shift)
{
    if (!shift) {
        keepOnlyNamesOf(current.fields, clicked);
        keepOnlyNamesOf(current.descending, clicked);
    }
    for (auto name = clicked.crbegin(); name != clicked.crend(); ++name) {
        if (!holdsName(current.fields, *name)) {
            current.fields << *name;
        } else if (!holdsName(current.descending, *name)) {
            current.descending << *name;
        } else {
            removeName(current.descending, *name);
            if (shift)
                removeName(current.fields, *name);
        }
    }
    return current;
}
