// Building the focus glow round a 500 x 300 control with the widest ring and the strongest blur,
// beside a plain copy of a picture of that size, its floor; and moving a shown glow, which must
// build nothing (the "builds" counter stays 0).
#include "formhelpers/PFocusHelper.h"
#include "formhelpers/glow_blur.h"
#include "formhelpers/glow_image.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

const QRect kControl(100, 100, 500, 300);
constexpr int kBlur = 9;
constexpr int kSize = 14;

void BM_GlowPictureCopyFloor(benchmark::State& state)
{
    QImage picture(kControl.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::green);
    for (auto _ : state) {
        QImage copy = picture.copy();
        benchmark::DoNotOptimize(copy.bits());
    }
}
BENCHMARK(BM_GlowPictureCopyFloor)->Unit(benchmark::kMillisecond);

void BM_GlowPictureBuild(benchmark::State& state)
{
    const GlowGeometry geometry = glowGeometry(kControl, kSize, 0, false);
    QImage colour(geometry.window.size(), QImage::Format_RGB32);
    colour.fill(Qt::green);
    for (auto _ : state) {
        QImage mask = glowMask(geometry, kSize, 5);
        blurImage(mask, kBlur);
        QImage merged = mergeMask(mask, colour);
        benchmark::DoNotOptimize(merged.bits());
    }
}
BENCHMARK(BM_GlowPictureBuild)->Unit(benchmark::kMillisecond);

class GlowBench {
public:
    GlowBench() : helper_(new TPFocusHelper(&form_))
    {
        helper_->setBlur(kBlur);
        helper_->setSize(kSize);
    }
    TPFocusHelper& helper() { return *helper_; }

private:
    QWidget form_;
    TPFocusHelper* helper_;
};

void BM_GlowShowOnControl(benchmark::State& state)
{
    GlowBench bench;
    for (auto _ : state)
        bench.helper().ShowHelperOnControl(kControl);
}
BENCHMARK(BM_GlowShowOnControl)->Unit(benchmark::kMillisecond);

void BM_GlowMove(benchmark::State& state)
{
    GlowBench bench;
    bench.helper().ShowHelperOnControl(kControl);
    const int builds = bench.helper().glowBuilds();
    int step = 0;
    for (auto _ : state)
        bench.helper().MoveHelper(kControl.translated(++step % 50, 0));
    state.counters["builds"] = bench.helper().glowBuilds() - builds;
}
BENCHMARK(BM_GlowMove)->Unit(benchmark::kMicrosecond);

} // namespace
