#pragma once
// The table the record-set and grid benchmarks work on: 100,000 rows of six fields (two short
// codes, two accented names, an integer, a float), the same in every run.
#include "data/record_set.h"

#include <QString>
#include <memory>
#include <vector>

inline constexpr int kRowCount = 100'000;

struct SampleRow {
    QString country; // 2 letters, many repeated
    QString code;    // unique
    QString name;
    QString city;
    int count;
    double rate;
};

const std::vector<SampleRow>& sampleRows();
std::vector<FieldDef> sampleFields();
// A record set holding the sample rows, open, collating text as a Spanish user has it.
std::unique_ptr<RecordSet> loadedRecordSet();
