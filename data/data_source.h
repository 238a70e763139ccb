#pragma once
// The link between one record set and its views (grids, window handlers). The record set tells
// every data source attached to it what changed; while its notifications are suspended it tells
// nothing, and on resuming it sends one dataSetChanged.
#include <QObject>

class RecordSet;

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    RecordSet* dataSet() const { return dataSet_; }
    void setDataSet(RecordSet* dataSet); // detaches from the previous one; null detaches

    // Whether typing in a view may put the record set in edit state (views read this flag).
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on) { autoEdit_ = on; }

signals:
    // The data-change event: the record set opened or closed, the current record moved, the filter
    // or the order changed, the whole set changed, or a value of the current record changed.
    void dataChange();

    // Finer notifications for item models. Rows are positions in the presented order (the pending
    // appended record, if any, is the row after the last presented record).
    void dataSetChanged();        // rows, order, filter or open state changed: read everything anew
    void currentChanged(int row); // the current record is now that row (-1: none)
    void recordChanged(int row);  // values shown in that row changed
    void rowInserted(int row);    // a row appeared at that position (append, post of a new record)
    void rowRemoved(int row);     // the row at that position went away (delete, cancel of append)
    void stateChanged();          // browse, edit or insert state changed

private:
    friend class RecordSet;
    void forgetDataSet() { dataSet_ = nullptr; } // the record set is going away

    RecordSet* dataSet_ = nullptr;
    bool autoEdit_ = true;
};
