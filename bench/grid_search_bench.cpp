// The search dialog over the 100,000-row sample table: one step of the search walk from match to
// match, beside the longest step (a whole table without a match) and its floor, a plain read of
// every name; and the replace over every record with the table ordered by the field it changes,
// beside the same replace in stored order, each checked to have changed every record exactly once.
#include "data/record_set.h"
#include "grid/CDSBuscar.h"
#include "grid/field_text_walks.h"
#include "grid/search_decisions.h"
#include "sample_table.h"

#include <QLineEdit>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {
// "Bélgica 12" and "Bélgica 120" to "Bélgica 129": a match every thousand rows or so.
const QString kSearchedName = QStringLiteral("BÉLGICA 12");

RecordSet& sampleRecords()
{
    static const std::unique_ptr<RecordSet> records = loadedRecordSet();
    return *records;
}

// Steps forward through the matches with the dialog's buttons, and back when the end is reached.
void Search_StepThroughMatches(benchmark::State& state)
{
    RecordSet& records = sampleRecords();
    records.first();
    auto dialog = TfCDSBuscar::CreateBuscar(nullptr, records.fieldByName("NOMBRE"));
    dialog->findChild<QLineEdit*>("eBuscar")->setText(kSearchedName);
    auto* next = dialog->findChild<QToolButton*>("tbNext");
    auto* prior = dialog->findChild<QToolButton*>("tbPrior");
    next->click(); // starts the search
    QToolButton* step = next;
    for (auto _ : state) {
        if (!step->isEnabled())
            step = step == next ? prior : next;
        step->click();
    }
    state.counters["row"] = records.currentRow();
}

// The longest step: from the first record to the end without a match.
void Search_WholeTableWithoutMatch(benchmark::State& state)
{
    RecordSet& records = sampleRecords();
    records.setFilterText(searchCondition("NOMBRE", TTipoFiltro::tfTexto, "NO HAY TAL"));
    for (auto _ : state) {
        records.first();
        benchmark::DoNotOptimize(records.findNext());
    }
}

// Its floor: every name read, upper-cased and looked into once.
void Search_PlainReadOfEveryName(benchmark::State& state)
{
    RecordSet& records = sampleRecords();
    const int field = records.fieldByName("NOMBRE").index();
    for (auto _ : state) {
        int found = 0;
        for (int row = 0; row < records.recordCount(); ++row)
            found += records.displayText(row, field).toUpper().contains(QStringLiteral("NO HAY"));
        benchmark::DoNotOptimize(found);
    }
}

// Whether every record holds its sample name with each blank turned into " x ", once.
bool everyNameChangedOnce(const RecordSet& records)
{
    const int code = records.fieldByName("CODIGO").index();
    const int name = records.fieldByName("NOMBRE").index();
    for (int row = 0; row < records.recordCount(); ++row) {
        const int sample = records.displayText(row, code).mid(1).toInt(); // "K000123"
        QString expected = sampleRows()[sample].name;
        if (records.displayText(row, name) != expected.replace(u' ', QStringLiteral(" x ")))
            return false;
    }
    return true;
}

void replaceEveryName(benchmark::State& state, const QString& order)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<RecordSet> records = loadedRecordSet();
        records->setIndexFieldNames(order);
        state.ResumeTiming();
        replaceTextInField(records->fieldByName("NOMBRE"), QStringLiteral(" "),
                           QStringLiteral(" x "));
        state.PauseTiming();
        if (!everyNameChangedOnce(*records)) {
            state.SkipWithError("a record was not changed exactly once");
            return;
        }
        records.reset();
        state.ResumeTiming();
    }
}

void Replace_OrderedByTheChangedField(benchmark::State& state)
{
    replaceEveryName(state, QStringLiteral("NOMBRE"));
}

void Replace_InStoredOrder(benchmark::State& state)
{
    replaceEveryName(state, QString());
}
} // namespace

BENCHMARK(Search_StepThroughMatches)->Unit(benchmark::kMillisecond);
BENCHMARK(Search_WholeTableWithoutMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(Search_PlainReadOfEveryName)->Unit(benchmark::kMillisecond);
BENCHMARK(Replace_OrderedByTheChangedField)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Replace_InStoredOrder)->Unit(benchmark::kMillisecond)->Iterations(3);
