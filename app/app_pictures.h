#pragma once
// The program's pictures, all drawn for it and shipped as resources.
#include <QIcon>
#include <QPixmap>

// The image list of the window: 0 leave, 1 verify, 2 about, 3 the EU's VIES.
QIcon imageListIcon(int index);
QIcon programIcon();
QIcon censusCheckGlyph();
QIcon taxAgencyGlyph();
QPixmap makerLogo();
QPixmap viesPicture();
