/*
 * Makes pixel-sized fonts and sets colours by copying a widget's palette, changing some roles and
 * setting it back.
 */
#include "app/widget_style.h"

#include <QWidget>

namespace {
QFont pixelFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    // A pixel size keeps text the same height whatever the screen's dots per inch.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
} // namespace

QFont tahoma(int pixelSize, bool bold)
{
    return pixelFont(QStringLiteral("Tahoma"), pixelSize, bold);
}

QFont courierNew(int pixelSize)
{
    QFont font = pixelFont(QStringLiteral("Courier New"), pixelSize, false);
    // If Courier New is missing, the typewriter hint lets font matching still pick a monospace
    // face.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void setTextColor(QWidget* widget, const QColor& color)
{
    // All three text roles change, so labels, edit text and button captions alike take the colour.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    widget->setPalette(p);
}

void setBaseColor(QWidget* widget, const QColor& color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, color);
    widget->setPalette(p);
}
