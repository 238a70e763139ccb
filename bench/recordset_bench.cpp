// The record set against SQLite's in-memory database on the same work, 100,000 rows of six fields
// (two short codes, two accented names, an integer, a float): loading, a name filter through
// upper() and LIKE, a two-key sort with one key descending and a walk over every row, and a
// look-up by a code. The ..._Cold variants start each run on freshly loaded rows, so that nothing
// the record set keeps between filters or sorts helps it.
#include "data/record_set.h"
#include "sample_table.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <sqlite3.h>

namespace {
// The same condition as the SQLite filter's WHERE clause, so both sides count the same rows.
const QString kNameFilter = QStringLiteral("upper(NOMBRE) like '%AN%'");
// The code of sample row 99,990 of the 100,000, near the end of the rows as loaded, so a look-up
// from the first record has far to go.
const QString kLastCode = QStringLiteral("K099990");

// Turns the filter on and off within one run, so every run starts unfiltered; the count seen while
// filtered becomes the "rows" counter, to set beside SQLite's count(*).
void filterRecordSet(benchmark::State& state, RecordSet& set)
{
    set.setFilterText(kNameFilter);
    set.setFiltered(true);
    state.counters["rows"] = set.recordCount();
    set.setFiltered(false);
}

// Orders by country ascending and name descending, then walks every row as the grid's commands
// do, reading both keys of each.
void sortAndWalk(RecordSet& set)
{
    // The last argument names the descending field, giving PAIS ascending and NOMBRE descending,
    // the same order as the SQLite query's ORDER BY pais, nombre DESC.
    set.addIndex(QStringLiteral("SortGrid"), QStringLiteral("PAIS;NOMBRE"), {},
                 QStringLiteral("NOMBRE"));
    set.setIndexName(QStringLiteral("SortGrid"));
    // Holds back the record set's notifications for as long as quiet lives, so the walk below
    // times the moves and reads alone.
    NotificationSuspension quiet(set);
    // Both fields are looked up once, before the walk; each asString() then reads the record the
    // cursor is on.
    RecordField& country = set.fieldByName(QStringLiteral("PAIS"));
    RecordField& name = set.fieldByName(QStringLiteral("NOMBRE"));
    qsizetype characters = 0;
    // Summing the lengths keeps the reads from being optimised away, as walkQuery does on the
    // SQLite side.
    for (set.first(); !set.eof(); set.next())
        characters += country.asString().size() + name.asString().size();
    benchmark::DoNotOptimize(characters);
    // Leaves the set as it found it, so the next run builds the index again.
    set.setIndexName({});
    set.deleteIndex(QStringLiteral("SortGrid"));
}

void RecordSet_Load(benchmark::State& state)
{
    // Builds the shared sample rows before timing starts, so the first timed run does not pay for
    // them.
    sampleRows();
    for (auto _ : state)
        benchmark::DoNotOptimize(loadedRecordSet());
}

void RecordSet_Filter(benchmark::State& state)
{
    // One set kept over every run; whatever it holds between filters may help it, unlike in the
    // _Cold variant.
    auto set = loadedRecordSet();
    for (auto _ : state)
        filterRecordSet(state, *set);
}

void RecordSet_Filter_Cold(benchmark::State& state)
{
    for (auto _ : state) {
        // Only the filter is timed: the load before it and the release after it are paused out.
        state.PauseTiming();
        auto set = loadedRecordSet();
        state.ResumeTiming();
        filterRecordSet(state, *set);
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
    }
}

void RecordSet_SortWalk(benchmark::State& state)
{
    auto set = loadedRecordSet();
    for (auto _ : state)
        sortAndWalk(*set);
}

void RecordSet_SortWalk_Cold(benchmark::State& state)
{
    for (auto _ : state) {
        // As in the cold filter, the load and the release are left out of the time.
        state.PauseTiming();
        auto set = loadedRecordSet();
        state.ResumeTiming();
        sortAndWalk(*set);
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
    }
}

void RecordSet_Locate(benchmark::State& state)
{
    auto set = loadedRecordSet();
    for (auto _ : state) {
        set->first();
        benchmark::DoNotOptimize(set->locate(QStringLiteral("CODIGO"), kLastCode));
    }
}

// --- SQLite ---

struct Database {
    sqlite3* handle = nullptr;
    // ":memory:" gives each Database its own empty database, which is gone at close.
    Database() { sqlite3_open(":memory:", &handle); }
    ~Database() { sqlite3_close(handle); }
    void run(const char* sql) { sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); }
};

void bindText(sqlite3_stmt* statement, int column, const QString& text)
{
    // The length is in bytes, two per UTF-16 unit; SQLITE_TRANSIENT has SQLite take its own copy
    // of the text.
    sqlite3_bind_text16(statement, column, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

std::unique_ptr<Database> loadedDatabase()
{
    auto db = std::make_unique<Database>();
    db->run("CREATE TABLE t (pais TEXT, codigo TEXT, nombre TEXT, ciudad TEXT, cantidad INTEGER, "
            "tasa REAL)");
    // One transaction round all the inserts, so there is one commit for the whole load instead of
    // one per row.
    db->run("BEGIN");
    sqlite3_stmt* insert = nullptr;
    // One statement prepared for every row; the reset after each step lets it be bound and run
    // again.
    sqlite3_prepare_v2(db->handle, "INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
    for (const SampleRow& row : sampleRows()) {
        bindText(insert, 1, row.country);
        bindText(insert, 2, row.code);
        bindText(insert, 3, row.name);
        bindText(insert, 4, row.city);
        sqlite3_bind_int(insert, 5, row.count);
        sqlite3_bind_double(insert, 6, row.rate);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    db->run("COMMIT");
    return db;
}

// Steps through a query, reading the text of its first two columns; answers the rows.
int walkQuery(Database& db, const char* sql)
{
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db.handle, sql, -1, &query, nullptr);
    int rows = 0;
    qsizetype characters = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
        ++rows;
        // Byte counts of the UTF-16 text of both columns, read for each row as the record set walk
        // reads both keys.
        characters += sqlite3_column_bytes16(query, 0) + sqlite3_column_bytes16(query, 1);
        benchmark::DoNotOptimize(sqlite3_column_text16(query, 0));
        benchmark::DoNotOptimize(sqlite3_column_text16(query, 1));
    }
    sqlite3_finalize(query);
    benchmark::DoNotOptimize(characters);
    return rows;
}

void SQLite_Load(benchmark::State& state)
{
    sampleRows();
    for (auto _ : state)
        benchmark::DoNotOptimize(loadedDatabase());
}

void SQLite_Filter(benchmark::State& state)
{
    auto db = loadedDatabase();
    for (auto _ : state) {
        sqlite3_stmt* query = nullptr;
        // Prepared anew in each run, as the record set is handed its filter text in each run.
        sqlite3_prepare_v2(db->handle, "SELECT count(*) FROM t WHERE upper(nombre) LIKE '%AN%'", -1,
                           &query, nullptr);
        sqlite3_step(query);
        // count(*) answers a single row; its value becomes the "rows" counter, to compare with
        // RecordSet_Filter.
        state.counters["rows"] = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
    }
}

void SQLite_SortWalk(benchmark::State& state)
{
    auto db = loadedDatabase();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            walkQuery(*db, "SELECT pais, nombre FROM t ORDER BY pais, nombre DESC"));
}

void SQLite_Locate(benchmark::State& state)
{
    auto db = loadedDatabase();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            walkQuery(*db, "SELECT codigo, nombre FROM t WHERE codigo = 'K099990' LIMIT 1"));
}
} // namespace

// Each record set benchmark is registered beside its SQLite counterpart, so the two read together.
BENCHMARK(RecordSet_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(SQLite_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordSet_Filter)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordSet_Filter_Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(SQLite_Filter)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordSet_SortWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordSet_SortWalk_Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(SQLite_SortWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordSet_Locate)->Unit(benchmark::kMillisecond);
BENCHMARK(SQLite_Locate)->Unit(benchmark::kMillisecond);
