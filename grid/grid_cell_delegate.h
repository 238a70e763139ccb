#pragma once
// Draws the grid's data cells: yes/no fields as a check box over the whole cell, every other cell
// as text in the colours and font the model gives. The cell editor of a link field (EMAIL, WEB)
// does not take the link key: the delegate reports it instead.
#include <QStyledItemDelegate>

class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

signals:
    // The link key was typed into the open editor of a link field; the editor never saw it.
    void linkKeyTyped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index, bool ticked) const;
};
