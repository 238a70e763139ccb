/*
 * Works out sort keys as plain string lists, and every name test in the helpers below ignores
 * letter case.
 */
#include "grid/sort_decision.h"

#include "data/index_def.h"

SortKeys sortKeysOfIndex(const QString& fields, const QString& descendingFields,
                         bool descendingOption)
{
    SortKeys keys{splitFieldList(fields), splitFieldList(descendingFields)};
    // An explicit descending list wins; only an empty one lets the index's descending option mark
    // every key.
    if (keys.descending.isEmpty() && descendingOption)
        keys.descending = keys.fields;
    return keys;
}

namespace {

bool holdsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

void removeName(QStringList& names, const QString& name)
{
    names.removeIf(
        [&](const QString& held) { return held.compare(name, Qt::CaseInsensitive) == 0; });
}

void keepOnlyNamesOf(QStringList& names, const QStringList& kept)
{
    names.removeIf([&](const QString& held) { return !holdsName(kept, held); });
}

} // namespace

SortKeys nextSortAfterTitleClick(SortKeys current, const QStringList& clicked, bool shift)
{
    if (!shift) {
        keepOnlyNamesOf(current.fields, clicked);
        keepOnlyNamesOf(current.descending, clicked);
    }
    // Walks the clicked fields from last to first, so new ones are appended in reverse: clicking
    // {A, B} with no keys gives fields {B, A}. A plain click on A while A sorts ascending adds A
    // to descending, and the next plain click removes it again.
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
