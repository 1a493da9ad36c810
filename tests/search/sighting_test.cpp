// The band loop: seen marks, outlines, the sighting box, the aerial and ground
// rules and the shift, on the real canvas through the fake search controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "search/Sighting.h"
#include "support/SearchSetup.h"

using namespace dorvak;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// A field of n scattered band rows, seen from a range of 100.
struct Field : test::BandView {
    explicit Field(int n) : BandView(n) {
        q.NumBndScat = static_cast<int16_t>(n);
        q.VisRange = 100;
    }
    int viewX(int i) const { return q.BndX[static_cast<std::size_t>(i)] - q.StartEast + 270; }
    int viewY(int i) const { return q.BndY[static_cast<std::size_t>(i)] - q.StartSouth + 270; }
    void loop(Step shift = {}) { bandLoop(q, ctl, shift); }
};

// A surface that only remembers which pixels were set, with the canvas's rule
// that pixels off the surface are ignored.
class PixelSet final : public Surface {
public:
    PixelSet(int w, int h) : w_(w), h_(h) {}
    void cls() override { set_.clear(); }
    void line(int, int, int, int) override {}
    void circle(int, int, int) override {}
    void pset(int x, int y, int) override {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        set_.push_back(y * w_ + x);
    }
    int width() const override { return w_; }
    int height() const override { return h_; }
    // The pixels set, each once, in order.
    std::vector<int> pixels() const {
        std::vector<int> s = set_;
        std::sort(s.begin(), s.end());
        s.erase(std::unique(s.begin(), s.end()), s.end());
        return s;
    }

private:
    int w_, h_;
    std::vector<int> set_;
};

}  // namespace

// --- Sighting box and seen marks --------------------------------------------

TEST(SightingBox, EdgesAreRPlusREitherSideOfTheSearcher) {
    struct Case { int x, y; bool passes; };
    // r 10, R 100: the box runs from 160 to 380 on each axis, bounds included.
    for (auto c : {Case{160, 270, true}, Case{380, 270, true}, Case{159, 270, false}, Case{381, 270, false},
                   Case{270, 160, true}, Case{270, 380, true}, Case{270, 159, false}, Case{270, 381, false},
                   Case{380, 380, true}, Case{381, 160, false}}) {
        Field f(1);
        f.q.RetainBnd = 1;
        f.q.AirSearch = 1;
        f.q.RadVis = 20;  // nothing shown: only the seen mark tells the box was passed
        f.place(1, c.x, c.y, 10);
        f.loop();
        EXPECT_EQ(f.q.BndSeen[1] != 0, c.passes) << c.x << "," << c.y;
        EXPECT_EQ(inSightingBox(c.x, c.y, 10, 100), c.passes) << c.x << "," << c.y;
    }
}

TEST(SeenMark, RadiusFollowsTheBandsSizeClass) {
    struct Case { int r; int mark; };
    for (auto c : {Case{3, 3}, Case{6, 3}, Case{7, 6}, Case{10, 6}, Case{11, 9}, Case{18, 9}}) {
        Field f(1);
        f.q.RetainBnd = 1;
        f.place(1, 300, 300, c.r);
        f.loop();
        EXPECT_EQ(f.q.BndSeen[1], c.mark) << "r " << c.r;
        EXPECT_EQ(seenMarkRadius(c.r), c.mark) << "r " << c.r;
    }
}

TEST(SeenMark, SetEvenWhenNotShownAndDrawnFromTheNextTick) {
    Field f(1);
    f.q.RetainBnd = 1;
    f.q.AirSearch = 1;
    f.q.RadVis = 13;  // a band of radius 12 is never shown from the air
    f.place(1, 300, 300, 12);
    f.loop();
    EXPECT_EQ(f.q.BndSeen[1], 9);
    EXPECT_EQ(f.count(kPalette[LightRed]), 0) << "the mark is drawn from the next tick on";
    EXPECT_EQ(f.count(kPalette[Yellow]), 0);

    f.ctl.canvas().cls();
    f.loop();
    EXPECT_EQ(f.at(300, 300), kPalette[LightRed]);
    EXPECT_EQ(f.at(309, 300), 0u) << "black rim at radius 9";
    EXPECT_EQ(f.at(310, 300), kWhite);
}

TEST(SeenMark, OnlyForPlacesInsideTheView) {
    struct Case { int x, y; bool drawn; };
    for (auto c : {Case{270, 540, true}, Case{270, 541, false}, Case{0, 270, true}, Case{-1, 270, false},
                   Case{540, 0, true}, Case{541, 541, false}}) {
        Field f(1);
        f.q.RetainBnd = 1;
        f.q.VisRange = 0;
        f.place(1, c.x, c.y, 5);
        f.q.BndSeen[1] = 3;
        f.q.BlockFound[1] = 5;
        f.loop({-3, 1});
        EXPECT_EQ(f.count(kPalette[LightRed]) > 0, c.drawn) << c.x << "," << c.y;
        EXPECT_GT(f.count(kPalette[LightMagenta]), 0) << "the other outlines are drawn as usual";
        EXPECT_EQ(f.viewX(1), c.x - 3) << "the shift happens";
        EXPECT_EQ(f.viewY(1), c.y + 1);
    }
}

// --- Outlines -----------------------------------------------------------------

TEST(Outlines, ShowAllTakesTheRowClassColourAndBlockFoundIsMagenta) {
    Field f(5);
    f.q.NumBndScat = 1;
    f.q.Blk[1].NumBnd = 1;
    f.q.Blk[2].NumBnd = 1;  // rows 4 and 5 belong to later blocks
    f.q.VisRange = 0;
    for (int i = 1; i <= 5; ++i) f.place(i, 40 + 80 * i, 30, 8);
    f.q.BlockFound[5] = 8;
    f.ctl.setTicked(Box::ShowAll, true);
    f.loop();
    const int colours[] = {Blue, LightGreen, LightCyan, LightRed, LightRed};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(f.at(40 + 80 * i + 8, 30), kPalette[colours[i - 1]]) << "row " << i;
        EXPECT_EQ(f.at(40 + 80 * i, 30), kWhite) << "not filled, row " << i;
    }
    // Row 5's block-found outline lies under its show-all outline of the same radius.
    f.ctl.setTicked(Box::ShowAll, false);
    f.ctl.canvas().cls();
    f.loop();
    EXPECT_EQ(f.at(440 + 8, 30), kPalette[LightMagenta]);
    EXPECT_EQ(f.at(440, 30), kWhite);
    EXPECT_EQ(f.count(kPalette[Blue]), 0);
}

TEST(Outlines, RowsPastTheEndOfBlockFoundAreNotRead) {
    Field f(3);
    createList(f.q.BlockFound, 1);  // an earlier, shorter field
    f.q.BlockFound[1] = 4;
    f.q.VisRange = 0;
    for (int i = 1; i <= 3; ++i) f.place(i, 100 * i, 50, 4);
    f.loop({1, 0});
    EXPECT_EQ(f.at(104, 50), kPalette[LightMagenta]);
    EXPECT_EQ(f.at(204, 50), kWhite);
    EXPECT_EQ(f.at(304, 50), kWhite);
    EXPECT_EQ(f.viewX(3), 301) << "the rows past its end still shift";
}

// --- Removed rows ---------------------------------------------------------------

TEST(RemovedRows, AreNeverDrawnMarkedOrSighted) {
    for (int air : {0, 1}) {
        Field f(1);
        f.q.AirSearch = static_cast<int16_t>(air);
        f.q.RetainBnd = 1;
        f.q.RadVis = 0;
        f.place(1, 270, 270, 0);
        f.q.BndSeen[1] = 3;  // left from a band that stood in this row
        f.q.BlockFound[1] = 6;
        f.ctl.setTicked(Box::ShowAll, true);
        f.loop({2, -2});
        EXPECT_EQ(f.count(kWhite), 540 * 540) << "air " << air;
        EXPECT_EQ(f.q.BndSeen[1], 3) << "no new seen mark, air " << air;
        EXPECT_EQ(f.viewX(1), 272);
        EXPECT_EQ(f.viewY(1), 268);
    }
}

// --- Aerial rule ---------------------------------------------------------------

TEST(AerialRule, CellsRoundTowardsTheNorthWest) {
    struct Case { int dx, dy; bool shown; };
    // R 100, r 10: up to R + 4 east or south, but only R west or north.
    for (auto c : {Case{104, 0, true}, Case{105, 0, false}, Case{-100, 0, true}, Case{-101, 0, false},
                   Case{0, 104, true}, Case{0, 105, false}, Case{0, -100, true}, Case{0, -101, false},
                   Case{-70, -70, true}, Case{-75, -75, false}}) {
        Field f(1);
        f.q.AirSearch = 1;
        f.place(1, 270 + c.dx, 270 + c.dy, 10);
        f.loop();
        EXPECT_EQ(f.at(270 + c.dx, 270 + c.dy) == kPalette[Yellow], c.shown) << c.dx << "," << c.dy;
        if (c.shown) {
            EXPECT_EQ(f.at(270 + c.dx + 10, 270 + c.dy), kPalette[Yellow]) << "the whole band, rim included";
            EXPECT_EQ(f.at(270 + c.dx + 11, 270 + c.dy), kWhite);
        }
    }
}

TEST(AerialRule, RadVisHidesSmallBands) {
    struct Case { int r, radVis; bool shown; };
    for (auto c : {Case{4, 6, false}, Case{5, 6, false}, Case{6, 6, true}, Case{3, 0, true}}) {
        Field f(1);
        f.q.AirSearch = 1;
        f.q.RadVis = static_cast<int16_t>(c.radVis);
        f.place(1, 270, 270, c.r);
        f.loop();
        EXPECT_EQ(f.count(kPalette[Yellow]) > 0, c.shown) << "r " << c.r << " RadVis " << c.radVis;
    }
}

// --- Ground rule -----------------------------------------------------------------

namespace {
// Compares the view with a picture: '#' yellow, '.' untouched.
void expectPicture(Field& f, int left, int top, const std::vector<std::string>& rows) {
    for (std::size_t j = 0; j < rows.size(); ++j)
        for (std::size_t i = 0; i < rows[j].size(); ++i) {
            const int x = left + static_cast<int>(i);
            const int y = top + static_cast<int>(j);
            EXPECT_EQ(f.at(x, y), rows[j][i] == '#' ? kPalette[Yellow] : kWhite) << x << "," << y;
        }
}
}  // namespace

TEST(GroundRule, PaintsTheBandOnlyInsideTheDisc) {
    // R 4; a band of radius 3 centred at (275, 270), outside the disc, reaches into it.
    Field f(1);
    f.q.VisRange = 4;
    f.place(1, 275, 270, 3);
    f.loop();
    expectPicture(f, 265, 266,
                  {
                      "...............",  // 266
                      ".........ooo...",  // 267: the band outside the disc stays unseen
                      "........#oooo..",  // 268
                      ".......##ooooo.",  // 269
                      ".......###oooo.",  // 270: (274, 270) lies at distance exactly R
                      ".......##ooooo.",  // 271
                      "........#oooo..",  // 272
                      ".........ooo...",  // 273
                      "...............",  // 274
                  });
    EXPECT_EQ(f.count(kPalette[Yellow]), 9);
}

TEST(GroundRule, TheScanLeavesOutTheWestAndNorthEdges) {
    // R 3 under a band larger than the disc: the disc itself, with its east and
    // south points at distance R but not its west and north ones.
    Field f(1);
    f.q.VisRange = 3;
    f.place(1, 270, 270, 18);
    f.loop();
    expectPicture(f, 265, 266,
                  {
                      "...........",  // 266
                      "...........",  // 267
                      "...#####...",  // 268
                      "...#####...",  // 269
                      "...######..",  // 270
                      "...#####...",  // 271
                      "...#####...",  // 272
                      ".....#.....",  // 273
                      "...........",  // 274
                  });
}

TEST(GroundRule, RangeZeroPaintsNothingButStillMarks) {
    Field f(2);
    f.q.VisRange = 0;
    f.q.RetainBnd = 1;
    f.place(1, 270, 270, 18);
    f.place(2, 279, 270, 9);  // the edge of the box at R 0
    f.loop();
    EXPECT_EQ(f.count(kPalette[Yellow]), 0);
    EXPECT_EQ(f.q.BndSeen[1], 9);
    EXPECT_EQ(f.q.BndSeen[2], 6);
}

TEST(GroundRule, FastSpansPaintExactlyTheReferencePixels) {
    std::mt19937 gen(20240607);
    auto uniform = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    PixelSet fast(560, 560), ref(560, 560);
    long paintedCases = 0;
    int cases = 0;
    auto check = [&](int x, int y, int r, int R) {
        fast.cls();
        ref.cls();
        groundRule(fast, x, y, r, R);
        groundRuleReference(ref, x, y, r, R);
        ++cases;
        paintedCases += !ref.pixels().empty();
        ASSERT_EQ(fast.pixels(), ref.pixels()) << "band (" << x << "," << y << ") r " << r << " R " << R;
    };
    // Bands near the searcher, straddling the disc's edge, far away; R 0 to beyond the view.
    for (int n = 0; n < 1500 && !HasFatalFailure(); ++n) {
        const int R = n % 50 == 0 ? uniform(100, 290) : uniform(0, 60);
        const int r = n % 7 == 0 ? 18 : uniform(0, 18);
        int x = 0, y = 0;
        switch (n % 4) {
        case 0:  // anywhere in or near the sighting box
            x = 270 + uniform(-(R + r) - 5, R + r + 5);
            y = 270 + uniform(-(R + r) - 5, R + r + 5);
            break;
        case 1: {  // centre near the disc's rim
            const double a = std::uniform_real_distribution<double>(0, 2 * std::numbers::pi)(gen);
            const double d = R + uniform(-r - 1, r + 1);
            x = 270 + static_cast<int>(std::lround(d * std::cos(a)));
            y = 270 + static_cast<int>(std::lround(d * std::sin(a)));
            break;
        }
        case 2:  // on the axes through the searcher, where the scan is lopsided
            x = 270 + (n % 8 == 2 ? R + uniform(-2, 2) : -R + uniform(-2, 2));
            y = 270 + uniform(-3, 3);
            break;
        default:  // far outside
            x = uniform(-32768, 32767);
            y = uniform(-32768, 32767);
            break;
        }
        check(x, y, r, R);
    }
    for (int R : {0, 1, 2, 50, 100}) {
        check(270, 270, 18, R);
        check(270 + R, 270, 0, R);
        check(270 - R, 270, 0, R);
    }
    EXPECT_GT(paintedCases, cases / 2) << "most cases must paint something";
}

// --- Paint order -------------------------------------------------------------------

// Within a row the seen mark, the block-found outline, the show-all outline and
// the sighting are drawn in that order, and each row over the rows before it.
TEST(PaintOrder, LaterFiguresCoverEarlierOnes) {
    struct Probe { int x, y; int air, ground; const char* what; };
    const std::vector<Probe> probes = {
        {305, 270, Yellow, Yellow, "row 1's seen mark under row 2's sighting"},
        {308, 270, Yellow, Yellow, "row 1's outlines under row 2's sighting"},
        {300, 270, Yellow, Yellow, "row 2's seen mark under its own sighting"},
        {312, 270, Yellow, Yellow, "row 2's outlines under its own sighting"},
        {292, 270, LightRed, Yellow, "row 3's seen mark over row 2's sighting (air), under its own (ground)"},
        {295, 270, Blue, Yellow, "row 3's show-all outline over row 2's sighting (air), under its own (ground)"},
        {100, 60, LightRed, LightRed, "row 4's seen mark"},
        {103, 60, Blue, Blue, "row 4's show-all outline over its block-found outline and its seen mark's rim"},
    };
    for (int air : {1, 0}) {
        SCOPED_TRACE(air == 1 ? "aerial rule" : "ground rule");
        Field f(4);
        f.q.AirSearch = static_cast<int16_t>(air);
        f.q.RetainBnd = 1;
        f.q.RadVis = 4;  // the small bands are never shown from the air
        f.ctl.setTicked(Box::ShowAll, true);
        // Every band seen before and found by a block search; row 4 lies beyond the sighting box.
        const struct { int x, y, r, seen; } bands[] = {
            {305, 270, 3, 3}, {300, 270, 12, 9}, {292, 270, 3, 3}, {100, 60, 3, 3}};
        for (int i = 1; i <= 4; ++i) {
            const auto& b = bands[i - 1];
            f.place(i, b.x, b.y, b.r);
            f.q.BndSeen[static_cast<std::size_t>(i)] = static_cast<int16_t>(b.seen);
            f.q.BlockFound[static_cast<std::size_t>(i)] = static_cast<int16_t>(b.r);
        }
        f.loop();
        for (const Probe& p : probes)
            EXPECT_EQ(f.at(p.x, p.y), kPalette[air == 1 ? p.air : p.ground]) << p.what << " at " << p.x << "," << p.y;

        // Without "Show  all" the block-found outline lies over the seen mark's rim.
        f.ctl.setTicked(Box::ShowAll, false);
        f.ctl.canvas().cls();
        f.loop();
        EXPECT_EQ(f.at(103, 60), kPalette[LightMagenta]);
        EXPECT_EQ(f.at(100, 60), kPalette[LightRed]);
    }
}

// --- Variable range, shift -----------------------------------------------------------

TEST(VariableRange, EachBandIsSightedAtItsOwnDistance) {
    Field f(3);
    f.q.VRange = 1;
    f.q.RetainBnd = 1;
    f.place(1, 297, 270, 3);  // reach 24 + 3 = 27: passes
    f.place(2, 297, 270, 3);  // reach 23 + 3 = 26: does not
    f.place(3, 0, 0, 0);      // a removed row still sets the range
    f.q.BndVis[1] = 24;
    f.q.BndVis[2] = 23;
    f.q.BndVis[3] = 7;
    f.loop();
    EXPECT_EQ(f.q.BndSeen[1], 3);
    EXPECT_EQ(f.q.BndSeen[2], 0);
    EXPECT_EQ(f.q.VisRange, 7);
}

TEST(Shift, MovesEveryRowAndHoldsAtTheSixteenBitLimits) {
    Field f(3);
    f.q.VisRange = 0;
    f.q.BndX[1] = 32766;
    f.q.BndY[1] = -32767;
    f.q.BndX[2] = 500;
    f.q.BndY[2] = 600;
    f.loop({3, -3});
    EXPECT_EQ(f.q.BndX[1], 32767);
    EXPECT_EQ(f.q.BndY[1], -32768);
    EXPECT_EQ(f.q.BndX[2], 503);
    EXPECT_EQ(f.q.BndY[2], 597);
    EXPECT_EQ(f.q.BndX[3], 3) << "removed rows shift too";
    f.loop({});
    EXPECT_EQ(f.q.BndX[2], 503) << "no heading, no shift";
    EXPECT_EQ(f.q.BndY[2], 597);
}
