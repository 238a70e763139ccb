#pragma once
// The pattern of the filter language's LIKE: "%" matches any run of characters, none included;
// every other character, "_" and "*" included, stands for itself. The program puts users' text
// into its patterns unescaped, so only the one wildcard it builds on purpose is special.
#include <QString>
#include <QStringView>
#include <vector>

class LikePattern {
public:
    LikePattern(QStringView pattern, Qt::CaseSensitivity sensitivity);

    bool matches(QStringView text) const;

private:
    std::vector<QString> pieces_; // the text between the "%" signs
    bool hasWildcard_ = false;
    Qt::CaseSensitivity sensitivity_;
};
