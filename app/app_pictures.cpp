#include "app/app_pictures.h"

#include <array>

QIcon imageListIcon(int index)
{
    static const std::array<const char*, 4> files = {":/icons/salir.svg", ":/icons/verificar.svg",
                                                     ":/icons/acerca.svg", ":/icons/vies.svg"};
    return QIcon(QString::fromLatin1(files.at(index)));
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/icons/programa.svg"));
}

QIcon censusCheckGlyph()
{
    return QIcon(QStringLiteral(":/icons/censo.svg"));
}

QIcon taxAgencyGlyph()
{
    return QIcon(QStringLiteral(":/icons/agencia.svg"));
}

QPixmap makerLogo()
{
    return QPixmap(QStringLiteral(":/logo_moravel.png"));
}

QPixmap viesPicture()
{
    return QPixmap(QStringLiteral(":/vies.jpg"));
}
