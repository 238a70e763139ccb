/*
 * Numbers each key by its position from one and negates the number when the key is descending:
 * keys A, B, C with only C descending give +1, +2 and -3.
 */
#include "grid/sort_indicators.h"

std::vector<KeyIndicator> keyIndicators(const QStringList& keys, const QString& descendingText,
                                        bool allDescending)
{
    std::vector<KeyIndicator> indicators;
    indicators.reserve(keys.size());
    for (int position = 0; position < keys.size(); ++position) {
        const QString& name = keys[position];
        const bool descending = allDescending || descendingText.contains(name);
        indicators.push_back({name, descending ? -(position + 1) : position + 1});
    }
    return indicators;
}
