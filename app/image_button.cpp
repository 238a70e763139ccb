/*
 * Draws a push button in two passes: first the style draws the bare button with text and icon
 * cleared, then the icon and the wrapped caption are painted into a padded content rect. sizeHint
 * and both rect helpers share one geometry. The caption is wrapped within 90 pixels of width, and
 * the picture sits either left of it or above it.
 */
#include "app/image_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kPadding = 4;
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
} // namespace

ImageButton::ImageButton(const QString& caption, const QIcon& picture, PicturePlace place,
                         QWidget* parent)
    : QPushButton(caption, parent), place_(place)
{
    setIcon(picture);
    setIconSize(QSize(22, 22));
}

QSize ImageButton::sizeHint() const
{
    const QSize icon = iconSize();
    // The caption is measured wrapped in a 90-pixel-wide box, so a long caption grows in height
    // rather than width. A 22×22 picture above an 80×30 caption gives max(22, 80) + 16 = 96 wide
    // and 22 + 30 + 16 = 68 high.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, 90, 200), kTextFlags, this->text());
    if (place_ == PicturePlace::Above)
        return {std::max(icon.width(), text.width()) + 4 * kPadding,
                icon.height() + text.height() + 4 * kPadding};
    // Beside the picture there is one more padding, the gap between picture and caption: 22 + 80 +
    // 20 = 122 wide, max(22, 30) + 16 = 46 high.
    return {icon.width() + text.width() + 5 * kPadding,
            std::max(icon.height(), text.height()) + 4 * kPadding};
}

QRect ImageButton::pictureRect(const QRect& content) const
{
    QRect r(QPoint(), iconSize());
    if (place_ == PicturePlace::Above)
        r.moveTopLeft({content.center().x() - r.width() / 2 + 1, content.top()});
    else
        r.moveTopLeft({content.left(), content.center().y() - r.height() / 2 + 1});
    return r;
}

QRect ImageButton::captionRect(const QRect& content) const
{
    const QRect picture = pictureRect(content);
    if (place_ == PicturePlace::Above)
        return content.adjusted(0, picture.height() + kPadding, 0, 0);
    return content.adjusted(picture.width() + kPadding, 0, 0, 0);
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Clearing text and icon keeps the style from drawing them in its own one-line layout, which
    // would overlap the wrapped caption drawn below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect content = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // The disabled icon mode gives the greyed picture that goes with a disabled button.
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&painter, pictureRect(content), Qt::AlignCenter, mode);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(captionRect(content), kTextFlags, text());
}
