#pragma once
// Labels and pictures that act as links: hand cursor, a click signal.
#include <QLabel>
#include <QPixmap>

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A picture drawn centred and scaled in proportion to fit the widget, never beyond its own size.
// The file is decoded when the picture is first drawn, so that a page nobody opens costs nothing.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& pictureFile, QWidget* parent = nullptr);

    const QPixmap& picture() const;
    QSize sizeHint() const override { return pictureSize_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString pictureFile_;
    QSize pictureSize_;
    mutable QPixmap picture_;
};
