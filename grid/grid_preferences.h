#pragma once
// The decisions behind the grid's saved preferences: the request code a preference item sets, and
// the parts of a saved sort text.
#include <QString>
#include <QStringList>

// The host's lock on the column preferences, held in SavePrefColumn.
inline constexpr unsigned char kColumnPreferencesLocked = 243;

// The request a preference item leaves once clicked: its caption's code when it is now ticked
// ("Guardar en usuario" 1, "Guardar en GENERAL" 2, "Borrar en usuario" 255, "Borrar en GENERAL"
// 254), 0 when it is now unticked.
unsigned char preferenceRequest(const QString& caption, bool ticked);
// The captions of the preference items, in the order the menu lists them.
QStringList preferenceCaptions();

// A saved sort text: "_Fields:" and "DescFields:" each followed by a ";"-separated list up to the
// next "|" (leading "|" skipped) or the end, and "ixDescending" anywhere for a descending index.
struct SavedSort {
    QStringList fields; // in key order, trimmed
    QString descending; // the descending list as written, for the substring test of the arrows
    bool allDescending = false;
};

SavedSort parseSavedSortText(const QString& text);
