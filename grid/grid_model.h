#pragma once
// The grid's item model: one row per record the record set presents, one column per grid column.
// It copies nothing: every cell is read from the record set when the view asks, and the record
// set's notifications become the model's signals.
#include "data/data_source.h"
#include "grid/grid_columns.h"

#include <QAbstractTableModel>
#include <QPointer>

class RecordField;
class RecordSet;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        // Valid only for a cell drawn as a check box: whether it is ticked.
        YesNoRole = Qt::UserRole + 1,
    };

    GridModel(const GridColumns& columns, QObject* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return dataSource_; }
    RecordSet* recordSet() const;

    void setShowBoolean(bool on);
    void setEditingAllowed(bool on) { editingAllowed_ = on; }

    // The columns shown: the grid's own, or one default column per visible field when it has none.
    const std::vector<GridColumn>& shownColumns() const { return shown_; }
    // The field the column shows, or nullptr.
    RecordField* columnField(int column) const;
    QString titleCaption(int column) const;
    Qt::Alignment alignment(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void reload();
    void resolveColumns();
    void onRecordChanged(int row);
    void onRowInserted(int row);
    void onRowRemoved(int row);
    QVariant cellData(int row, int column, int role) const;
    QVariant titleData(int column, int role) const;
    bool isYesNoColumn(int column) const;

    const GridColumns& columns_;
    QPointer<DataSource> dataSource_;
    std::vector<GridColumn> shown_;
    std::vector<int> fieldIndexes_; // per shown column; -1 when it names no field
    int rows_ = 0;                  // the rows the views were last told of
    bool showBoolean_ = true;
    bool editingAllowed_ = true;
};
