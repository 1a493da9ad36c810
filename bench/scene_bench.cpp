// Scene picture costs. Targets: a 540 x 540 window (drawn on every moving
// tick) well under 1 ms; decoding the carried picture (once, on first use)
// well under the half second allowed before the first window.
#include <benchmark/benchmark.h>

#include <QImage>

#include "assets/SceneGenerator.h"
#include "ui/SceneClip.h"

namespace {

using dorvak::ui::SceneClip;

// Walks the window corner across its whole range so caches do not flatter it.
void windowAt(benchmark::State& state, int targetSize) {
    const SceneClip& clip = SceneClip::shared();
    QImage target(targetSize, targetSize, QImage::Format_RGB32);
    int corner = 4;
    for (auto _ : state) {
        clip.drawWindow(target, corner, 2260 - corner);
        benchmark::DoNotOptimize(target.constBits());
        corner = corner >= 2256 ? 4 : corner + 37;
    }
}

void BM_SceneWindow540(benchmark::State& state) { windowAt(state, 540); }
BENCHMARK(BM_SceneWindow540)->Unit(benchmark::kMicrosecond);

// The search view's inner area is a little smaller than the window.
void BM_SceneWindowStretched536(benchmark::State& state) { windowAt(state, 536); }
BENCHMARK(BM_SceneWindowStretched536)->Unit(benchmark::kMicrosecond);

// First use: unpacking the resource, reading the PPM, converting to RGB32.
void BM_SceneFirstLoad(benchmark::State& state) {
    for (auto _ : state) {
        const SceneClip clip;
        benchmark::DoNotOptimize(clip.picture().constBits());
    }
}
BENCHMARK(BM_SceneFirstLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

// The build-time generator (a guide to how long a rebuild of the picture takes).
void BM_SceneGenerate(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(dorvak::assets::generateScene().data());
}
BENCHMARK(BM_SceneGenerate)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

// Named target for the bench output.
static const bool kNamed = [] {
    benchmark::AddCustomContext("target", "scene window < 1 ms per 540x540 frame; first load < 500 ms");
    return true;
}();
