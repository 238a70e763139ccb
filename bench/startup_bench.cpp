// The whole start of the program, from launching the process to the main window's first paint
// (offscreen), beside a program that shows a plain window holding as many widgets, so that what
// the window adds over Qt's own start is visible.
#include "app/nif_main.h"

#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {
void startUntilFirstPaint(benchmark::State& state, const QStringList& arguments)
{
    const QString probe = QCoreApplication::applicationDirPath() + "/nif_first_paint_probe";
    for (auto _ : state) {
        QProcess process;
        process.start(probe, arguments);
        // The clock stops at the paint; how long the probe takes to end is no part of starting.
        while (!process.canReadLine())
            if (!process.waitForReadyRead(30'000)) {
                state.SkipWithError("the probe did not reach its first paint");
                return;
            }
        state.PauseTiming();
        process.waitForFinished();
        state.ResumeTiming();
    }
}

void BM_ProgramStartToFirstPaint(benchmark::State& state)
{
    startUntilFirstPaint(state, {});
}

void BM_PlainWindowStartToFirstPaint(benchmark::State& state)
{
    const int widgets = static_cast<int>(TfNIFMain().findChildren<QWidget*>().size());
    state.counters["widgets"] = widgets;
    startUntilFirstPaint(state, {QStringLiteral("plain"), QString::number(widgets)});
}
} // namespace

BENCHMARK(BM_ProgramStartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWindowStartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
