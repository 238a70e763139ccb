#pragma once
// A push button whose caption wraps onto several lines beside or below its picture, which a plain
// QPushButton cannot do.
#include <QPushButton>

class ImageButton : public QPushButton {
    Q_OBJECT
public:
    enum class PicturePlace { Left, Above };

    ImageButton(const QString& caption, const QIcon& picture, PicturePlace place,
                QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect pictureRect(const QRect& content) const;
    QRect captionRect(const QRect& content) const;

    PicturePlace place_;
};
