#pragma once
// The sort indicators that an index description gives its keys: +n for the n-th key ascending,
// -n for the n-th key descending.
#include <QString>
#include <QStringList>
#include <vector>

struct KeyIndicator {
    QString fieldName;
    int value = 0;
};

// One indicator per key, in key order. A key counts as descending when the whole index is, or when
// its name occurs anywhere within `descendingText`: a plain substring test, so a key named ID also
// shows descending beside a descending ID_PAIS.
std::vector<KeyIndicator> keyIndicators(const QStringList& keys, const QString& descendingText,
                                        bool allDescending);
