// The grid's record commands over the 100,000-row sample table: "Todos" deleting every record of a
// shown grid and leaving it ready for the next record, beside its floor, the record set's own load
// of the same rows; and the copy-down of one value to every following record, up to every record
// after the first.
#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "grid/grid_model.h"
#include "sample_table.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
struct ShownGrid {
    std::unique_ptr<RecordSet> records = loadedRecordSet();
    DataSource source;
    TClientDataSetGrid grid;

    ShownGrid()
    {
        source.setDataSet(records.get());
        grid.setDataSource(&source);
        grid.resize(900, 600);
        grid.show();
        QApplication::processEvents();
    }
};

void GridCommands_LoadFloor(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadedRecordSet());
    state.SetItemsProcessed(state.iterations() * kRowCount);
}
BENCHMARK(GridCommands_LoadFloor)->Unit(benchmark::kMillisecond);

void GridCommands_DeleteAll(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<ShownGrid>();
        state.ResumeTiming();
        table->grid.BorrarRegistros();
        // Usable afterwards: the view has caught up and takes a new record.
        table->records->append();
        table->grid.viewport()->repaint();
        state.PauseTiming();
        if (table->grid.gridModel()->rowCount() != 1)
            state.SkipWithError("the grid did not follow the deletion");
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRowCount);
}
BENCHMARK(GridCommands_DeleteAll)->Unit(benchmark::kMillisecond);

// The copy-down stores the value in every following record at once, then reorders once.
void GridCommands_CopyDown(benchmark::State& state)
{
    const int followers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<ShownGrid>();
        table->grid.setCurrentIndex(table->grid.gridModel()->index(kRowCount - followers - 1, 4));
        state.ResumeTiming();
        table->grid.ArrastrarValorCampoSel();
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * followers);
}
BENCHMARK(GridCommands_CopyDown)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(kRowCount - 1)
    ->Unit(benchmark::kMillisecond);
} // namespace
