#include "data/like_pattern.h"

#include <QList>

LikePattern::LikePattern(QStringView pattern, Qt::CaseSensitivity sensitivity)
    : sensitivity_(sensitivity)
{
    for (QStringView piece : pattern.split(u'%'))
        pieces_.push_back(piece.toString());
    hasWildcard_ = pieces_.size() > 1;
}

bool LikePattern::matches(QStringView text) const
{
    if (!hasWildcard_)
        return text.compare(pieces_.front(), sensitivity_) == 0;
    // The first piece is anchored at the start, the last at the end (either may be empty); the
    // ones between are found left to right, each as early as possible, which never loses a match.
    const QString& head = pieces_.front();
    const QString& tail = pieces_.back();
    if (head.size() + tail.size() > text.size() || !text.startsWith(head, sensitivity_) ||
        !text.endsWith(tail, sensitivity_))
        return false;
    qsizetype from = head.size();
    const qsizetype end = text.size() - tail.size();
    for (size_t i = 1; i + 1 < pieces_.size(); ++i) {
        const QString& piece = pieces_[i];
        if (piece.isEmpty())
            continue;
        const qsizetype found = text.first(end).indexOf(piece, from, sensitivity_);
        if (found < 0)
            return false;
        from = found + piece.size();
    }
    return true;
}
