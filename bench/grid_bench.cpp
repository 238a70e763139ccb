// The data grid over 100,000 rows of six fields: a sort by a title click (the index built, the
// rows ordered, the model reset and the visible screen painted), and the model's reading of one
// visible screen of cells with every role the cell painting asks for.
#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "grid/grid_model.h"

#include <QApplication>
#include <QHeaderView>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {
constexpr int rowCount = 100'000;

std::vector<FieldDef> gridBenchFields()
{
    auto field = [](const char* name, FieldDataType type, int size) {
        FieldDef def;
        def.name = QString::fromLatin1(name);
        def.dataType = type;
        def.size = size;
        return def;
    };
    return {
        field("PAIS", FieldDataType::String, 2),      field("CODIGO", FieldDataType::String, 8),
        field("NOMBRE", FieldDataType::String, 40),   field("CIUDAD", FieldDataType::String, 40),
        field("CANTIDAD", FieldDataType::Integer, 0), field("TASA", FieldDataType::Float, 0)};
}

// A shown grid over the rows, the window the benchmarks act on.
struct GridOverLargeTable {
    RecordSet records;
    DataSource source;
    std::unique_ptr<TClientDataSetGrid> grid;

    GridOverLargeTable()
    {
        const QStringList names = {"Bélgica", "España",  "Alemania", "Francia", "Dinamarca",
                                   "Suecia",  "Austria", "Grecia",   "Irlanda", "Países Bajos"};
        const QStringList cities = {"Ávila", "León", "Málaga", "Cádiz", "Logroño", "Jaén"};
        std::mt19937 random(11);
        std::uniform_int_distribution<int> pick(0, 1 << 20);
        records.setFieldDefs(gridBenchFields());
        records.reserveRows(rowCount);
        for (int i = 0; i < rowCount; ++i) {
            const QString country =
                QString(QChar(u'A' + pick(random) % 26)) + QChar(u'A' + pick(random) % 26);
            records.appendRow(
                {country, QStringLiteral("K%1").arg(i, 6, 10, QChar(u'0')),
                 names[pick(random) % names.size()] + u' ' + QString::number(pick(random) % 1000),
                 cities[pick(random) % cities.size()], pick(random) % 100'000,
                 pick(random) / 1000.0});
        }
        records.open();
        source.setDataSet(&records);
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
        table.grid->TitleClick(nameColumn);
        table.grid->viewport()->repaint();
        table.grid->horizontalHeader()->viewport()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_GridSortByTitleClick)->Unit(benchmark::kMillisecond);

void BM_GridModelReadsVisibleScreen(benchmark::State& state)
{
    GridOverLargeTable table;
    const GridModel& model = *table.grid->gridModel();
    const int firstRow = rowCount / 2;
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
    table.grid->scrollTo(table.grid->gridModel()->index(rowCount / 2, 0));
    for (auto _ : state)
        table.grid->viewport()->repaint();
}
BENCHMARK(BM_GridPaintsVisibleScreen)->Unit(benchmark::kMillisecond);
} // namespace
