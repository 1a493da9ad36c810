// The band loop of one moving tick of a ground search at sighting distance
// 100, with 80 bands in the sighting box among a full field of 2806 rows, on
// the real canvas. The span method side by side with the reference scan of
// every pixel of the sighting square.
// Targets: a tick under 1 ms, and at least 20 times faster than the reference.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

#include "search/Sighting.h"
#include "tests/support/FakeSearchControls.h"

using namespace dorvak;

namespace {

constexpr int kRows = 2806;
constexpr int kInBox = 80;
constexpr int kRange = 100;
constexpr double kTickTargetMs = 1.0;
constexpr double kSpeedupTarget = 20.0;

// A full field: the first kInBox rows near the searcher (most of them inside the
// sighting disc, some on its rim), the others far away; bands found retained,
// so every band near the searcher also draws its seen mark.
BasQor nearField() {
    BasQor q;
    q.NumBnd = kRows;
    q.NumBndScat = 400;
    for (List16* list : {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize, &q.BndVis, &q.BndSeen, &q.BlockFound})
        createList(*list, kRows);
    q.StartEast = q.StartSouth = 1250;
    std::mt19937 gen(7);
    auto uniform = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    for (int i = 1; i <= kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const int rad = uniform(3, 18);
        int dx = 0, dy = 0;
        if (i <= kInBox) {
            do {
                dx = uniform(-kRange, kRange);
                dy = uniform(-kRange, kRange);
            } while (dx * dx + dy * dy > (kRange + rad) * (kRange + rad));
        } else {
            dx = uniform(-1200, -400);
            dy = uniform(-1200, 1200);
        }
        q.BndX[r] = static_cast<int16_t>(q.StartEast + dx);
        q.BndY[r] = static_cast<int16_t>(q.StartSouth + dy);
        q.BndRad[r] = static_cast<int16_t>(rad);
        q.BndSize[r] = static_cast<int16_t>(1 + i % 50);
        q.BndVis[r] = static_cast<int16_t>(5 + i % 20);
    }
    q.VisRange = kRange;
    q.RetainBnd = 1;
    q.AirSearch = 0;
    return q;
}

int bandsInBox(const BasQor& q) {
    int n = 0;
    for (int i = 1; i <= q.NumBnd; ++i) {
        const auto r = static_cast<std::size_t>(i);
        n += inSightingBox(q.BndX[r] - q.StartEast + 270, q.BndY[r] - q.StartSouth + 270, q.BndRad[r], q.VisRange);
    }
    return n;
}

// One tick east, the next west, so the bands stay where they are.
Step shiftOf(long long tick) { return tick % 2 == 0 ? Step{-3, 0} : Step{3, 0}; }

double msPerTick(BasQor& q, test::FakeSearchControls& ctl, GroundMethod method, int ticks) {
    const auto start = std::chrono::steady_clock::now();
    for (int t = 0; t < ticks; ++t) bandLoopWith(q, ctl, shiftOf(t), method);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / ticks;
}

void runTicks(benchmark::State& state, GroundMethod method) {
    BasQor q = nearField();
    test::FakeSearchControls ctl;
    ctl.select(Heading::E);
    bandLoopWith(q, ctl, {}, method);  // the first tick sets the seen marks
    const int inBox = bandsInBox(q);
    if (inBox < 60) {
        state.SkipWithError("fewer than 60 bands in the sighting box");
        return;
    }
    long long tick = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        bandLoopWith(q, ctl, shiftOf(tick++), method);
        benchmark::DoNotOptimize(ctl.canvas().image().constBits());
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const double tickMs = spent.count() / static_cast<double>(tick);
    state.counters["bands_in_box"] = inBox;
    state.counters["tick_ms"] = tickMs;

    if (method == GroundMethod::Fast) {
        // The reference in the same run, on the same field, for the ratio.
        if (tick % 2 != 0) bandLoopWith(q, ctl, shiftOf(tick), method);
        const double refMs = msPerTick(q, ctl, GroundMethod::Reference, 6);
        const double speedup = refMs / tickMs;
        state.counters["ref_ms"] = refMs;
        state.counters["speedup"] = speedup;
        const bool met = tickMs < kTickTargetMs && speedup >= kSpeedupTarget;
        state.SetLabel(std::string("targets: tick < 1 ms, >= 20x reference: ") + (met ? "met" : "NOT MET"));
    } else {
        state.SetLabel("reference: every pixel of the 2R x 2R square");
    }
}

void BM_GroundTickSpans(benchmark::State& state) { runTicks(state, GroundMethod::Fast); }
void BM_GroundTickReference(benchmark::State& state) { runTicks(state, GroundMethod::Reference); }

}  // namespace

BENCHMARK(BM_GroundTickSpans)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroundTickReference)->Unit(benchmark::kMillisecond);
