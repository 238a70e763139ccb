// The grid's clipboard exchange over the 100,000 sample rows with a date column added: the copy
// of every record, and the two pastes of the same rows as a spreadsheet copies them (tabs, no
// quotes, Spanish amounts and dates). Beside them, their floors: a plain loop that splits the
// same text into QString values, and the record set's own load of the same rows. The copy is
// to stay within twice the split; each paste within three times the split plus the load.
#include "data/data_source.h"
#include "data/record_set.h"
#include "grid/CDSGrid.h"
#include "platform/format_settings.h"
#include "platform/ui/ui_effects.h"
#include "sample_table.h"

#include <QLocale>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
// The desktop played for the benchmarks: a clipboard of its own and nothing else.
class ClipboardOnly final : public UiEffects {
public:
    ClipboardOnly() : previous_(installUiEffects(this)) {}
    ~ClipboardOnly() override { installUiEffects(previous_); }
    ClipboardOnly(const ClipboardOnly&) = delete;
    ClipboardOnly& operator=(const ClipboardOnly&) = delete;

    void showMessage(const QString&) override {}
    void showWarning(const QString&) override {}
    void showError(const QString&, const QString&) override {}
    bool confirm(const QString&) override { return false; }
    std::optional<QString> askText(const QString&, const QString&, const QString&, bool) override
    {
        return std::nullopt;
    }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    bool openDocument(const QString&) override { return false; }
    QString clipboardText() override { return text; }
    void setClipboardText(const QString& value) override { text = value; }

    QString text;

private:
    UiEffects* previous_;
};

QDate dateOfRow(int row)
{
    return QDate(2000, 1, 1).addDays(row % 9000);
}

std::vector<FieldDef> pastedFields()
{
    std::vector<FieldDef> fields = sampleFields();
    FieldDef date;
    date.name = QStringLiteral("FECHA");
    date.dataType = FieldDataType::Date;
    fields.push_back(date);
    return fields;
}

// An empty, open, writable record set of the fields, collating as a Spanish user has it.
std::unique_ptr<RecordSet> emptyRecordSet()
{
    auto records = std::make_unique<RecordSet>();
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    records->setFieldDefs(pastedFields());
    QLocale::setDefault(previous);
    return records;
}

// The rows as the record set's own load takes them.
std::unique_ptr<RecordSet> loadedRows()
{
    std::unique_ptr<RecordSet> records = emptyRecordSet();
    records->reserveRows(kRowCount);
    int row = 0;
    for (const SampleRow& sample : sampleRows())
        records->appendRow({sample.country, sample.code, sample.name, sample.city, sample.count,
                            sample.rate, dateOfRow(row++)});
    records->open();
    return records;
}

// The rows as a spreadsheet copies them: "12.345", "1.048,576" and "05/03/2001".
const QString& spreadsheetText()
{
    static const QString text = [] {
        const QLocale spanish(QLocale::Spanish, QLocale::Spain);
        QString made;
        int row = 0;
        for (const SampleRow& sample : sampleRows()) {
            made += sample.country + u'\t' + sample.code + u'\t' + sample.name + u'\t' +
                    sample.city + u'\t' + spanish.toString(sample.count) + u'\t' +
                    spanish.toString(sample.rate, 'f', 3) + u'\t' +
                    dateOfRow(row++).toString(QStringLiteral("dd/MM/yyyy")) +
                    QStringLiteral("\r\n");
        }
        return made;
    }();
    return text;
}

const QString& spreadsheetTextWithHeader()
{
    static const QString text =
        QStringLiteral("PAIS\tCODIGO\tNOMBRE\tCIUDAD\tCANTIDAD\tTASA\tFECHA\r\n") +
        spreadsheetText();
    return text;
}

// A grid over a record set, the way the commands run in the program.
struct GridOver {
    std::unique_ptr<RecordSet> records;
    DataSource source;
    TClientDataSetGrid grid;

    explicit GridOver(std::unique_ptr<RecordSet> set) : records(std::move(set))
    {
        source.setDataSet(records.get());
        grid.setDataSource(&source);
    }
};

void BM_ClipboardFloorSplitText(benchmark::State& state)
{
    const QString& text = spreadsheetText();
    for (auto _ : state) {
        qsizetype values = 0;
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const QStringList split = line.split(u'\t');
            values += split.size();
        }
        benchmark::DoNotOptimize(values);
    }
    state.SetItemsProcessed(state.iterations() * kRowCount);
}
BENCHMARK(BM_ClipboardFloorSplitText)->Unit(benchmark::kMillisecond);

void BM_ClipboardFloorLoadRows(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadedRows());
    state.SetItemsProcessed(state.iterations() * kRowCount);
}
BENCHMARK(BM_ClipboardFloorLoadRows)->Unit(benchmark::kMillisecond);

void BM_ClipboardCopyDataSet(benchmark::State& state)
{
    setFormatSettings(FormatSettings::spanish());
    ClipboardOnly clipboard;
    GridOver table(loadedRows());
    for (auto _ : state) {
        table.grid.CopyDataSetToClipBoard();
        benchmark::DoNotOptimize(clipboard.text.size());
    }
    state.SetItemsProcessed(state.iterations() * kRowCount);
}
BENCHMARK(BM_ClipboardCopyDataSet)->Unit(benchmark::kMillisecond);

template <void (TClientDataSetGrid::*paste)()>
void pasteIntoEmptyRecordSet(benchmark::State& state, const QString& text)
{
    setFormatSettings(FormatSettings::spanish());
    ClipboardOnly clipboard;
    clipboard.text = text;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<GridOver>(emptyRecordSet());
        table->records->open();
        state.ResumeTiming();
        (table->grid.*paste)();
        table->records->checkBrowseMode();
        if (table->records->recordCount() != kRowCount) {
            state.SkipWithError("not every line was pasted");
            break;
        }
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRowCount);
}

void BM_ClipboardPasteInFieldOrder(benchmark::State& state)
{
    pasteIntoEmptyRecordSet<&TClientDataSetGrid::PegarLineasDuplicar>(state, spreadsheetText());
}
BENCHMARK(BM_ClipboardPasteInFieldOrder)->Unit(benchmark::kMillisecond);

void BM_ClipboardPasteByFieldName(benchmark::State& state)
{
    pasteIntoEmptyRecordSet<&TClientDataSetGrid::PegarLineasPorNombreCampo>(
        state, spreadsheetTextWithHeader());
}
BENCHMARK(BM_ClipboardPasteByFieldName)->Unit(benchmark::kMillisecond);
} // namespace
