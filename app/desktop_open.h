#pragma once
// Asks the desktop to open a web address or mailto: target; when it cannot, a message box says
// so: the lead text, then the whole target in double quotes.
#include <QString>

void openWithDesktop(const QString& target, const QString& failureLead);

inline const QString kShowFailureLead = QStringLiteral("Error al mostrar: ");
