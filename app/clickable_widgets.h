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
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QPixmap& picture, QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    QSize sizeHint() const override { return picture_.deviceIndependentSize().toSize(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};
