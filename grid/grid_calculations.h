#pragma once
// The figures the grid's calculations dialog shows for each decimal-valued field: over the
// selected records, or over every record when none is selected, the count, the sum, the mean,
// the largest and the smallest value. A null value counts as 0.
#include "data/bookmark.h"

#include <QString>
#include <optional>
#include <vector>

class RecordField;
class RecordSet;

struct FieldCalculation {
    QString fieldName;
    QString displayLabel;
    int count = 0;
    double sum = 0;
    double maximum = 0; // 0 when no record was walked
    double minimum = 0;
};

// Whether the calculations take the field: a float, currency, BCD or wide fixed-point field whose
// value is data or calculated (never a lookup or an aggregate).
bool takesPartInCalculations(const RecordField& field);

// The sum over the count rounded to two decimal places, halves to even; none when the count is 0.
std::optional<double> roundedMean(double sum, int count);

// Walks the records once, the selected ones in selection order or else all of them from the
// first, and answers one calculation per field, in the fields' order. The record set's
// notifications are suspended for the walk and resumed however it ends; it is left on the last
// record walked. A selected record that is gone ends the walk with the record set's error.
std::vector<FieldCalculation> calculateFields(RecordSet& records,
                                              const std::vector<const RecordField*>& fields,
                                              const std::vector<Bookmark>& selection);
