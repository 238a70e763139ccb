#pragma once
// What the window shows once a census check has ended, and how a census reply is read into it.
#include <QString>
#include <optional>

enum class CensusStripColours { Success, Failure };
enum class CensusFocus { None, Nif, Name };

// Before a check the window empties eNombreRespuesta and hides ghRespuesta; afterwards it applies
// this: a message box when message is not empty (then the focus goes to focus), the strip
// ghRespuesta when showStrip, and each answer edit whose text is given.
struct CensusOutcome {
    QString message;
    CensusFocus focus = CensusFocus::None;
    bool showStrip = false;
    QString stripCaption;
    CensusStripColours stripColours = CensusStripColours::Failure;
    std::optional<QString> nifAnswer;  // eNIFRespuesta
    std::optional<QString> nameAnswer; // eNombreRespuesta
};

// Success colours for "IDENTIFICADO" and "NO IDENTIFICADO-SIMILAR" exactly, failure otherwise.
CensusStripColours coloursOfVerdict(const QString& verdict);

// The outcome of a reply text: its fault text in the failure colours, or its verdict, NIF and
// name, trimmed and unescaped.
CensusOutcome InterpretCensusReply(const QString& reply);
