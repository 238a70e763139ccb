// Time from creating the main window to its first paint, beside a plain window holding as many
// widgets, so that what the window adds over Qt's own cost is visible.
#include "app/nif_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
class FirstPaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

template <class MakeWindow> void timeToFirstPaint(benchmark::State& state, MakeWindow makeWindow)
{
    for (auto _ : state) {
        FirstPaintWatcher watcher;
        std::unique_ptr<QWidget> window = makeWindow();
        window->installEventFilter(&watcher);
        window->show();
        while (!watcher.painted)
            QApplication::processEvents(QEventLoop::AllEvents);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

int mainWindowWidgetCount()
{
    static const int count = static_cast<int>(TfNIFMain().findChildren<QWidget*>().size());
    return count;
}

std::unique_ptr<QWidget> plainWindow(int widgets)
{
    auto window = std::make_unique<QWidget>();
    window->resize(781, 532);
    auto* grid = new QGridLayout(window.get());
    for (int i = 0; i < widgets; ++i) {
        QWidget* w =
            i % 2 ? static_cast<QWidget*>(new QLineEdit) : new QLabel(QStringLiteral("Etiqueta"));
        grid->addWidget(w, i / 8, i % 8);
    }
    return window;
}

void BM_MainWindowFirstPaint(benchmark::State& state)
{
    timeToFirstPaint(state, [] { return std::make_unique<TfNIFMain>(); });
}

void BM_PlainWindowFirstPaint(benchmark::State& state)
{
    const int widgets = mainWindowWidgetCount();
    state.counters["widgets"] = widgets;
    timeToFirstPaint(state, [widgets] { return plainWindow(widgets); });
}
} // namespace

BENCHMARK(BM_MainWindowFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWindowFirstPaint)->Unit(benchmark::kMillisecond);
