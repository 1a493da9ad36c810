// One moving tick of the search screen with no band in reach: scene window
// cut from a full-size scene picture, dot, range rings, flags, clock, move and
// a band loop over a full field. Target: under 1 ms per tick.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <array>

#include "search/Tick.h"
#include "ui/Canvas.h"

using namespace dorvak;

namespace {

// The search screen's controls reduced to plain values over a real canvas and
// a 2800 x 2800 scene picture.
class BenchControls final : public SearchControls {
public:
    BenchControls() : canvas_(540, 540, QColor(255, 255, 255)), scene_(2800, 2800, QImage::Format_RGB32) {
        for (int y = 0; y < scene_.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(scene_.scanLine(y));
            for (int x = 0; x < scene_.width(); ++x) row[x] = qRgb(200 + (x / 7) % 40, 180 + (y / 5) % 50, 140);
        }
    }

    Heading selected() const override { return selected_; }
    void select(Heading h) override { selected_ = h; }
    void clearSelection() override { selected_ = Heading::None; }
    bool ticked(Box b) const override { return ticks_[static_cast<std::size_t>(b)]; }
    void setTicked(Box b, bool on) override { ticks_[static_cast<std::size_t>(b)] = on; }
    void setVisible(Ctl, bool) override {}
    bool isVisible(Ctl) const override { return false; }
    void setNumber(ReadOut, double value) override { shown_ += value; }
    Surface& view() override { return canvas_; }
    void showSceneWindow(int clipX, int clipY) override {
        QPainter p(&canvas_.image());
        p.drawImage(QRect(0, 0, 540, 540), scene_, QRect(clipX, clipY, 540, 540));
    }

private:
    Heading selected_ = Heading::None;
    std::array<bool, 8> ticks_{};
    double shown_ = 0;
    ui::Canvas canvas_;
    QImage scene_;
};

// A full field whose bands all lie far west and north of the searcher.
BasQor farField() {
    BasQor q;
    const int n = 2806;
    q.NumBnd = n;
    q.NumBndScat = 400;
    for (List16* list : {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize, &q.BndVis, &q.BndSeen, &q.BlockFound})
        createList(*list, n);
    for (int i = 1; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        q.BndX[r] = static_cast<int16_t>(20 + i % 300);
        q.BndY[r] = static_cast<int16_t>(20 + i / 10);
        q.BndRad[r] = static_cast<int16_t>(3 + i % 16);
        q.BndSize[r] = static_cast<int16_t>(1 + i % 50);
        q.BndVis[r] = static_cast<int16_t>(5 + i % 20);
    }
    q.StartEast = q.StartSouth = 1250;
    q.PosEast = q.PosSouth = 1250;
    q.VisRange = 100;
    q.VRange = 1;
    q.RetainBnd = 1;
    q.SearchHr = 10;
    q.TransStep = 33;
    q.CntTarg = 1;
    for (auto& rows : q.FlagScrX) rows.fill(kNotPlanted);
    for (auto& rows : q.FlagScrY) rows.fill(kNotPlanted);
    return q;
}

void BM_MovingTickNoBandInReach(benchmark::State& state) {
    BasQor q = farField();
    BenchControls ctl;
    bool east = true;
    for (auto _ : state) {
        // East and west in turn, so neither the searcher nor the bands drift.
        ctl.select(east ? Heading::E : Heading::W);
        east = !east;
        searchTick(q, ctl);
        benchmark::ClobberMemory();
    }
    state.SetLabel("target: under 1 ms per moving tick");
}
BENCHMARK(BM_MovingTickNoBandInReach)->Unit(benchmark::kMicrosecond);

}  // namespace
