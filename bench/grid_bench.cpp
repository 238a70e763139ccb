// The data grid over 100,000 rows of six fields: a sort by a title click (the index built, the
// rows ordered, the model reset and the visible screen painted), and the model's reading of one
// visible screen of cells with every role the cell painting asks for.
#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "grid/grid_model.h"
#include "sample_table.h"

#include <QApplication>
#include <QHeaderView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
// A shown grid over the rows, the window the benchmarks act on.
struct GridOverLargeTable {
    std::unique_ptr<RecordSet> records = loadedRecordSet();
    DataSource source;
    std::unique_ptr<TClientDataSetGrid> grid;

    GridOverLargeTable()
    {
        source.setDataSet(records.get());
        grid = std::make_unique<TClientDataSetGrid>();
        grid->setDataSource(&source);
        grid->resize(900, 600);
        grid->show();
        QApplication::processEvents();
    }
};

void BM_GridSortByTitleClick(benchmark::State& state)
{
    GridOverLargeTable table;
    const int nameColumn = 2;
    for (auto _ : state) {
        // Each click turns the column the other way, so every run orders all rows anew.
        table.grid->titleClick(nameColumn);
        table.grid->viewport()->repaint();
        table.grid->horizontalHeader()->viewport()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * kRowCount);
}
BENCHMARK(BM_GridSortByTitleClick)->Unit(benchmark::kMillisecond);

void BM_GridModelReadsVisibleScreen(benchmark::State& state)
{
    GridOverLargeTable table;
    const GridModel& model = *table.grid->gridModel();
    const int firstRow = kRowCount / 2;
    const int visibleRows = table.grid->viewport()->height() / table.grid->rowHeight(0) + 1;
    const int roles[] = {Qt::DisplayRole,    Qt::TextAlignmentRole, Qt::BackgroundRole,
                         Qt::ForegroundRole, Qt::FontRole,          GridModel::YesNoRole};
    for (auto _ : state) {
        for (int row = firstRow; row < firstRow + visibleRows; ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex cell = model.index(row, column);
                for (int role : roles)
                    benchmark::DoNotOptimize(model.data(cell, role));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * visibleRows * model.columnCount());
}
BENCHMARK(BM_GridModelReadsVisibleScreen)->Unit(benchmark::kMicrosecond);

void BM_GridPaintsVisibleScreen(benchmark::State& state)
{
    GridOverLargeTable table;
    table.grid->scrollTo(table.grid->gridModel()->index(kRowCount / 2, 0));
    for (auto _ : state)
        table.grid->viewport()->repaint();
}
BENCHMARK(BM_GridPaintsVisibleScreen)->Unit(benchmark::kMillisecond);
} // namespace
