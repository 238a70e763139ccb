#include "data/data_source.h"

#include "data/record_set.h"

DataSource::DataSource(QObject* parent) : QObject(parent) {}

// Detaches without a word: whoever listens may be halfway through its own destruction.
DataSource::~DataSource()
{
    if (dataSet_)
        dataSet_->detach(this);
}

void DataSource::setDataSet(RecordSet* dataSet)
{
    if (dataSet == dataSet_)
        return;
    if (dataSet_)
        dataSet_->detach(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->attach(this);
    emit dataSetChanged();
    emit dataChange();
}
