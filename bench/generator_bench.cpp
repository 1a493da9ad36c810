// One whole field generation (the title button's run) at the largest field the
// rules allow and at typical ones. Target: the largest under 2 ms.
//
// The largest field: 400 scattered bands and six blocks of 401 bands each
// (500 x 500 at 4 per cent, every band of increment 25), NumBnd 2806. It is
// produced by the real stages from a replayed list of draws: the draws that
// decide the sizes are fixed, all others (centres, squares, points) are seeded
// random values.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "field/Generator.h"

using namespace dorvak;

namespace {

constexpr float kAlmostOne = 0.99999994f;

// Replays a fixed list of draws; rewind() starts it over.
class ReplayRandom final : public Random {
public:
    explicit ReplayRandom(std::vector<float> draws) : draws_(std::move(draws)) {}
    float next() override {
        if (pos_ >= draws_.size()) throw std::runtime_error("replay ran dry");
        return draws_[pos_++];
    }
    void reseed() override {}
    void rewind() { pos_ = 0; }
    bool usedUp() const { return pos_ == draws_.size(); }

private:
    std::vector<float> draws_;
    size_t pos_ = 0;
};

// The draws of one largest field, in the generator's order.
std::vector<float> largestFieldDraws(uint32_t seed) {
    SeededRandom r(seed);
    std::vector<float> d;
    d.push_back(0.9f);     // cluster level: Low
    d.push_back(0.9975f);  // 200 + 199.5 rounds to 400 scattered bands
    for (int i = 0; i < 400 * 3; ++i) d.push_back(r.next());
    d.push_back(r.next());  // passes: always 2 at Low
    for (int i = 0; i < 2 * 400 * 3; ++i) d.push_back(r.next());
    for (int k = 1; k <= 6; ++k) {
        d.insert(d.end(), {r.next(), r.next(), kAlmostOne, kAlmostOne, r.next(), r.next()});  // 500 x 500
    }
    for (int k = 1; k <= 6; ++k) {
        if (k >= 4) d.insert(d.end(), {kAlmostOne, kAlmostOne});  // filled 500 x 500
        d.push_back(0.75f);  // 4 per cent: budget 10,000
        for (int i = 0; i < 401; ++i) d.insert(d.end(), {r.next(), r.next(), 0.0f});  // class 1, increment 25
    }
    return d;
}

void labelTarget(benchmark::State& state) {
    state.SetLabel("target < 2 ms");
    state.counters["target_ms"] = 2;
}

void BM_LargestFieldGeneration(benchmark::State& state) {
    ReplayRandom rng(largestFieldDraws(1));
    auto q = std::make_unique<BasQor>();
    const ClusterChoice choice{};
    for (auto _ : state) {
        rng.rewind();
        startRun(*q, rng, choice);
        benchmark::DoNotOptimize(q->StartEast);
    }
    if (q->NumBnd != 2806 || !rng.usedUp()) state.SkipWithError("not the largest field");
    state.counters["NumBnd"] = q->NumBnd;
    labelTarget(state);
}
BENCHMARK(BM_LargestFieldGeneration)->Unit(benchmark::kMicrosecond);

// The band list alone at the largest field, its inputs made once.
void BM_LargestFieldAssembly(benchmark::State& state) {
    ReplayRandom rng(largestFieldDraws(2));
    auto q = std::make_unique<BasQor>();
    startRun(*q, rng, {});
    for (auto _ : state) {
        assembleBandList(*q);
        benchmark::DoNotOptimize(q->StartEast);
    }
    if (q->NumBnd != 2806) state.SkipWithError("not the largest field");
    state.counters["NumBnd"] = q->NumBnd;
    labelTarget(state);
}
BENCHMARK(BM_LargestFieldAssembly)->Unit(benchmark::kMicrosecond);

// The plain double loop over every ordered pair, for comparison.
void BM_LargestFieldOverlapReference(benchmark::State& state) {
    ReplayRandom rng(largestFieldDraws(3));
    auto field = std::make_unique<BasQor>();
    startRun(*field, rng, {});
    // The merged list before removal: rebuild it from the stage outputs.
    auto merged = std::make_unique<BasQor>();
    merged->NumBnd = field->NumBnd;
    for (List16* l : {&merged->BndX, &merged->BndY, &merged->BndRad, &merged->BndSize}) createList(*l, field->NumBnd);
    int row = 0;
    for (int i = 1; i <= field->NumBndScat; ++i, ++row) {
        merged->BndX[row + 1] = field->ScatX[i];
        merged->BndY[row + 1] = field->ScatY[i];
        merged->BndRad[row + 1] = field->ScatRad[i];
        merged->BndSize[row + 1] = field->ScatSize[i];
    }
    for (int k = 1; k <= 6; ++k) {
        const BlockBands& blk = field->Blk[static_cast<size_t>(k)];
        for (int i = 1; i <= blk.NumBnd; ++i, ++row) {
            merged->BndX[row + 1] = blk.X[i];
            merged->BndY[row + 1] = blk.Y[i];
            merged->BndRad[row + 1] = blk.Rad[i];
            merged->BndSize[row + 1] = blk.Size[i];
        }
    }
    auto work = std::make_unique<BasQor>();
    for (auto _ : state) {
        work->NumBnd = merged->NumBnd;
        work->BndX = merged->BndX;
        work->BndY = merged->BndY;
        work->BndRad = merged->BndRad;
        work->BndSize = merged->BndSize;
        removeOverlapsReference(*work);
        benchmark::DoNotOptimize(work->BndX.data());
    }
    if (work->BndRad != field->BndRad) state.SkipWithError("reference and fast method differ");
    state.counters["NumBnd"] = work->NumBnd;
    state.SetLabel("reference double loop, no target");
}
BENCHMARK(BM_LargestFieldOverlapReference)->Unit(benchmark::kMicrosecond);

// Typical fields: every level, drawn at random by a seeded source.
void BM_TypicalFieldGeneration(benchmark::State& state) {
    SeededRandom rng(12345);
    auto q = std::make_unique<BasQor>();
    long long rows = 0, fields = 0;
    for (auto _ : state) {
        startRun(*q, rng, {});
        rows += q->NumBnd;
        ++fields;
    }
    state.counters["mean_NumBnd"] = fields ? static_cast<double>(rows) / static_cast<double>(fields) : 0.0;
    labelTarget(state);
}
BENCHMARK(BM_TypicalFieldGeneration)->Unit(benchmark::kMicrosecond);

}  // namespace
