// The calculations dialog's figures over 100,000 records: the walk over a selection of every
// record in selection order, the walk over all records, and the whole dialog built over a grid of
// them, beside their floor, a plain loop over the same values held in a vector.
#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "grid/CDSGrid_calculos.h"
#include "grid/grid_calculations.h"
#include "sample_table.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {
constexpr int kRateField = 5;

// Every record, the later ones first, so that the walk jumps as a selection made by hand does.
std::vector<Bookmark> everyRecordSelected(const RecordSet& records)
{
    std::vector<Bookmark> selection;
    selection.reserve(kRowCount);
    for (int row = records.recordCount() - 1; row >= 0; --row)
        selection.push_back(records.bookmarkOfRow(row));
    return selection;
}

void BM_CalculationsOverSelectedRecords(benchmark::State& state)
{
    const std::unique_ptr<RecordSet> records = loadedRecordSet();
    const std::vector<const RecordField*> fields = {&records->field(kRateField)};
    const std::vector<Bookmark> selection = everyRecordSelected(*records);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateFields(*records, fields, selection));
    state.SetItemsProcessed(state.iterations() * kRowCount);
}
BENCHMARK(BM_CalculationsOverSelectedRecords)->Unit(benchmark::kMillisecond);

void BM_CalculationsOverAllRecords(benchmark::State& state)
{
    const std::unique_ptr<RecordSet> records = loadedRecordSet();
    const std::vector<const RecordField*> fields = {&records->field(kRateField)};
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateFields(*records, fields, {}));
    state.SetItemsProcessed(state.iterations() * kRowCount);
}
BENCHMARK(BM_CalculationsOverAllRecords)->Unit(benchmark::kMillisecond);

void BM_CalculationsDialogOverAllRecords(benchmark::State& state)
{
    const std::unique_ptr<RecordSet> records = loadedRecordSet();
    DataSource source;
    source.setDataSet(records.get());
    TClientDataSetGrid grid;
    grid.setDataSource(&source);
    for (auto _ : state) {
        TfCDSGridCalculos form(&grid);
        benchmark::DoNotOptimize(&form);
    }
    state.SetItemsProcessed(state.iterations() * kRowCount);
}
BENCHMARK(BM_CalculationsDialogOverAllRecords)->Unit(benchmark::kMillisecond);

// The floor: the same sum, largest and smallest over the rates in a plain vector.
void BM_CalculationsPlainLoopFloor(benchmark::State& state)
{
    std::vector<double> rates;
    rates.reserve(kRowCount);
    for (const SampleRow& row : sampleRows())
        rates.push_back(row.rate);
    for (auto _ : state) {
        double sum = 0;
        double largest = rates.front();
        double smallest = rates.front();
        for (double rate : rates) {
            sum += rate;
            largest = std::max(largest, rate);
            smallest = std::min(smallest, rate);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(largest);
        benchmark::DoNotOptimize(smallest);
    }
    state.SetItemsProcessed(state.iterations() * kRowCount);
}
BENCHMARK(BM_CalculationsPlainLoopFloor)->Unit(benchmark::kMillisecond);
} // namespace
