/*
 * Computes each field's count, sum, mean, largest and smallest value over records: empty results
 * are built in field order, one walk over the record set adds each current record's values to
 * them, and the mean is worked out afterwards with half-to-even rounding to two places.
 */
#include "grid/grid_calculations.h"

#include "data/record_set.h"

#include <cmath>

namespace {
double roundHalfToEven(double value)
{
    // Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14, and -2.5 (lower -3, odd)
    // gives -2.
    const double lower = std::floor(value);
    const double fraction = value - lower;
    const bool lowerIsOdd = std::fmod(lower, 2.0) != 0;
    return fraction > 0.5 || (fraction == 0.5 && lowerIsOdd) ? lower + 1 : lower;
}

std::vector<FieldCalculation> emptyCalculations(const std::vector<const RecordField*>& fields)
{
    std::vector<FieldCalculation> calculations;
    calculations.reserve(fields.size());
    for (const RecordField* field : fields)
        calculations.push_back({field->fieldName(), field->displayLabel()});
    return calculations;
}

// Adds the current record's values; the first record walked also starts the largest and the
// smallest values.
void addCurrentRecord(std::vector<FieldCalculation>& calculations,
                      const std::vector<const RecordField*>& fields)
{
    for (std::size_t index = 0; index < fields.size(); ++index) {
        FieldCalculation& calculation = calculations[index];
        const double value = fields[index]->asFloat();
        // Seeding from the first value keeps a field whose values are all negative from reporting
        // 0 as its largest.
        if (calculation.count == 0) {
            calculation.maximum = value;
            calculation.minimum = value;
        }
        calculation.sum += value;
        calculation.maximum = std::max(calculation.maximum, value);
        calculation.minimum = std::min(calculation.minimum, value);
        ++calculation.count;
    }
}
} // namespace

bool takesPartInCalculations(const RecordField& field)
{
    const FieldKind kind = field.kind();
    return isFloatType(field.dataType()) &&
           (kind == FieldKind::Data || kind == FieldKind::Calculated ||
            kind == FieldKind::InternalCalc);
}

std::optional<double> roundedMean(double sum, int count)
{
    if (count == 0)
        return std::nullopt;
    // Sum 10, count 3: 333.33 rounds to 333, giving 3.33.
    return roundHalfToEven(sum / count * 100) / 100;
}

std::vector<FieldCalculation> calculateFields(RecordSet& records,
                                              const std::vector<const RecordField*>& fields,
                                              const std::vector<Bookmark>& selection)
{
    std::vector<FieldCalculation> calculations = emptyCalculations(fields);
    // With no fields the record set is not moved.
    if (fields.empty())
        return calculations;
    NotificationSuspension quiet(records);
    if (selection.empty()) {
        for (records.first(); !records.eof(); records.next())
            addCurrentRecord(calculations, fields);
    } else {
        for (const Bookmark& selected : selection) {
            // Records are visited in selection order, so a bookmark listed twice is counted twice.
            records.gotoBookmark(selected);
            addCurrentRecord(calculations, fields);
        }
    }
    return calculations;
}
