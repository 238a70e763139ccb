#pragma once
// What a local check tells the window to show in its verdict label: the caption and how it is
// coloured. None empties the label; Correct is green, Incorrect red, Incomplete maroon.
#include <QString>

enum class VerdictKind { None, Correct, Incorrect, Incomplete };

struct Verdict {
    QString caption;
    VerdictKind kind;

    friend bool operator==(const Verdict&, const Verdict&) = default;
};
