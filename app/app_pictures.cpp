#include "app/app_pictures.h"

#include <QPixmap>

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

QList<QIcon> imageList()
{
    return {pngIcon(QStringLiteral("salir")), pngIcon(QStringLiteral("verificar")),
            pngIcon(QStringLiteral("acerca")), pngIcon(QStringLiteral("vies"))};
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
