#include "formhelpers/PFocusHelper.h"

#include "formhelpers/glow_image.h"

#include <QApplication>
#include <QPainter>

void TAlphaMask::MergeMask(const QImage& mask, const QImage& colour)
{
    image_ = mergeMask(mask, colour);
}

void TAlphaMask::drawPicture(const QImage& picture, QPoint at)
{
    QPainter painter(&image_);
    painter.drawImage(at, picture);
}

TFocusWindow::TFocusWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("TFocusWindow"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The glow is no window of the user's: closing the last real window still ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
}

void TFocusWindow::showPicture(const TAlphaMask& picture, const QRegion& shape, const QRect& where)
{
    picture_ = picture;
    setGeometry(where);
    setMask(shape);
    if (QApplication::activeWindow() != this)
        returnActivationTo_ = QApplication::activeWindow();
    show();
    update();
}

bool TFocusWindow::event(QEvent* event)
{
    // The glow never holds the activation: a platform that hands it over on show gets it back.
    if (event->type() == QEvent::WindowActivate && returnActivationTo_)
        returnActivationTo_->activateWindow();
    return QWidget::event(event);
}

void TFocusWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(picture_.Opacity() / 255.0);
    painter.drawImage(0, 0, picture_.image());
}
