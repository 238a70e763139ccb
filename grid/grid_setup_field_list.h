#pragma once
// The column setup dialog's checkable field list, whose entries the user reorders by dragging
// one onto another within the list: the dragged entry takes the target's place, keeps its check
// mark and stays selected.
#include <QListWidget>

class GridSetupFieldList : public QListWidget {
    Q_OBJECT
public:
    explicit GridSetupFieldList(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void clbFieldsDragOver(const QPoint& pos);
    void clbFieldsDragDrop(const QPoint& pos);
    void endDrag();

    int pressedRow_ = -1;
    QPoint pressPos_;
    bool dragging_ = false;
};
