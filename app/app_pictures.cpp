#include "app/app_pictures.h"

#include <QPixmap>
#include <array>

namespace {
// The format is named so that Qt does not open every image plugin to guess it, which costs more
// than the rest of the window's start.
QIcon pngIcon(const QString& name)
{
    QIcon icon;
    const QString file = QStringLiteral(":/icons/") + name;
    icon.addPixmap(QPixmap(file + QStringLiteral(".png"), "PNG"));
    QPixmap doubleSize(file + QStringLiteral("@2x.png"), "PNG");
    doubleSize.setDevicePixelRatio(2);
    icon.addPixmap(doubleSize);
    return icon;
}
} // namespace

QIcon imageListIcon(int index)
{
    static const std::array<const char*, 4> names = {"salir", "verificar", "acerca", "vies"};
    return pngIcon(QString::fromLatin1(names.at(index)));
}

QIcon programIcon()
{
    return pngIcon(QStringLiteral("programa"));
}

QIcon censusCheckGlyph()
{
    return pngIcon(QStringLiteral("censo"));
}

QIcon taxAgencyGlyph()
{
    return pngIcon(QStringLiteral("agencia"));
}
