#pragma once
// A header strip: a horizontal gradient from a start colour at the left to white at the right, in
// a fixed number of bands, with a left-aligned caption. The caption is the property `text`; its
// colour is the palette's WindowText.
#include <QColor>
#include <QWidget>

class GradientHeader : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor)

public:
    static constexpr int kBands = 100;
    static constexpr QPoint kCaptionOffset{10, 8};

    explicit GradientHeader(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QColor startColor() const { return startColor_; }
    void setStartColor(const QColor& color);
    void setCaptionColor(const QColor& color);

    // The colour of band `band` (0 = leftmost) of a strip going from `start` to white.
    static QColor bandColor(const QColor& start, int band);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor startColor_ = Qt::white;
};
