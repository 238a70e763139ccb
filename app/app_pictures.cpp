#include "app/app_pictures.h"

#include <array>

QIcon imageListIcon(int index)
{
    static const std::array<const char*, 4> files = {":/icons/salir.png", ":/icons/verificar.png",
                                                     ":/icons/acerca.png", ":/icons/vies.png"};
    return QIcon(QString::fromLatin1(files.at(index)));
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/icons/programa.png"));
}

QIcon censusCheckGlyph()
{
    return QIcon(QStringLiteral(":/icons/censo.png"));
}

QIcon taxAgencyGlyph()
{
    return QIcon(QStringLiteral(":/icons/agencia.png"));
}
