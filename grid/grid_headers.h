#pragma once
// The grid's painted headers: sort arrows and key numbers in the titles, the current-record mark
// in the indicator column, and the marked corner cell that opens the grid's menu.
#include <QHeaderView>

class TClientDataSetGrid;

// Column titles: after the normal title, a sorted column gets its arrow and key number; a title
// too narrow for both is widened.
class GridTitleHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridTitleHeader(TClientDataSetGrid* grid);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void paintSortMark(QPainter* painter, const QRect& rect, int indicator) const;
    void makeRoomForSortMark(const QRect& rect, int logicalIndex) const;

    TClientDataSetGrid* grid_;
};

// Row indicator column: a triangle beside the current record, a "*" while a new record is
// pending, an "I" while the current record is being edited.
class GridIndicatorHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridIndicatorHeader(TClientDataSetGrid* grid);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    TClientDataSetGrid* grid_;
};

// Watches the view's corner button: paints the corner mark over it and turns a left click
// released on it into the grid's corner click, instead of selecting everything.
class GridCornerMark : public QObject {
    Q_OBJECT
public:
    explicit GridCornerMark(TClientDataSetGrid* grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintMark(QWidget* corner) const;

    TClientDataSetGrid* grid_;
};
