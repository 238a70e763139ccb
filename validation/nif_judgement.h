#pragma once
// The decision behind the tax-identifier verdict, kept apart from its caption so that it can run on
// every keystroke without allocating.
#include <QChar>
#include <QStringView>

enum class NifKind {
    NotJudged,             // country other than "ES" or fewer than nine characters: no verdict
    InvalidFirstCharacter, // not a Spanish tax identifier at all
    Person,                // NIF of a person: eight digits and a letter
    Foreigner,             // NIE: X, Y or Z, seven digits and a letter
    MinorUnder14,          // K
    ResidentAbroad,        // L
    ForeignerWithoutNie,   // M
    LegalEntity,           // any other valid first letter
};

struct NifJudgement {
    NifKind kind;
    bool correct;
    QChar suggestedLetter; // the right person letter of a wrong NIF or NIE; null when none

    friend bool operator==(const NifJudgement&, const NifJudgement&) = default;
};

// Judges the identifier typed with the given country code.
NifJudgement judgeNif(QStringView country, QStringView nif);
