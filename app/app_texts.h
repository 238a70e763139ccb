/*
 * Fixed texts of the window: its title and version, joined into the window caption, and the web
 * and mail targets that its contact links open.
 */
#pragma once
#include <QString>

inline const QString kApplicationTitle =
    QStringLiteral("Moravel NIF: Verificador de NIF español y número de IVA comunitario");
inline const QString kApplicationVersion = QStringLiteral("1.25.1.0");
inline const QString kMakerWebAddress = QStringLiteral("https://www.moravel.es/");
inline const QString kMakerEmail = QStringLiteral("soporte@moravel.es");
