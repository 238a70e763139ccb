// Opening the column setup window over a grid of 50 columns, to its first paint, beside the same
// window over a grid without columns or fields, its floor.
#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "grid/GridSetup.h"
#include "grid/grid_setup_columns.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
std::vector<FieldDef> numberedFields(int count)
{
    std::vector<FieldDef> fields;
    for (int index = 0; index < count; ++index) {
        FieldDef def;
        def.name = QStringLiteral("CAMPO_%1").arg(index);
        def.dataType = FieldDataType::String;
        def.size = 20;
        fields.push_back(def);
    }
    return fields;
}

void BM_GridSetupOpens(benchmark::State& state)
{
    const int columns = static_cast<int>(state.range(0));
    RecordSet records;
    records.setFieldDefs(numberedFields(columns));
    records.open();
    DataSource source;
    source.setDataSet(&records);
    TClientDataSetGrid grid;
    grid.setDataSource(&source);
    for (int index = 0; index < columns; ++index)
        grid.addColumn(records.field(index).fieldName(), 80);
    for (auto _ : state) {
        TfrmGridSetup form;
        form.loadList(setupListOfGrid(grid, form.digitWidth()));
        form.show();
        form.repaint();
    }
}
BENCHMARK(BM_GridSetupOpens)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);
} // namespace
