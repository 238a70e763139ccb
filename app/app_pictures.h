#pragma once
// The program's pictures, all drawn for it and shipped as resources.
#include <QIcon>
#include <QList>
#include <QString>

// The image list of the window: 0 leave, 1 verify, 2 about, 3 the EU's VIES.
QList<QIcon> imageList();
QIcon programIcon();
QIcon censusCheckGlyph();
QIcon taxAgencyGlyph();
inline const QString kMakerLogoFile = QStringLiteral(":/logo_moravel.png");
inline const QString kViesPictureFile = QStringLiteral(":/vies.jpg");
