#pragma once
// Membership of a character in a short set of characters, inline because the checks run it for
// every character of every keystroke.
#include <QChar>
#include <QStringView>

inline bool isOneOf(QChar c, QStringView set)
{
    for (QChar member : set) {
        if (c == member)
            return true;
    }
    return false;
}
