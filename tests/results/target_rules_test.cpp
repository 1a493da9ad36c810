#include <gtest/gtest.h>

#include <array>

#include "results/TargetRules.h"
#include "support/FieldSetup.h"
#include "support/ViewFixture.h"
#include "ui/Canvas.h"

using namespace dorvak;
using test::Flags;
using test::kSquare;

namespace {

// Corner pixels of a target on the targets view, centred on the floor of the
// flags' mean as the marking leaves it.
void corners(const Flags& f, std::array<int32_t, 4>& x, std::array<int32_t, 4>& y) {
    const int cx = (f.x[0] + f.x[1] + f.x[2] + f.x[3]) / 4;  // all positive: division rounds down
    const int cy = (f.y[0] + f.y[1] + f.y[2] + f.y[3]) / 4;
    for (std::size_t k = 0; k < 4; ++k) {
        x[k] = f.x[k] - cx + 270;
        y[k] = f.y[k] - cy + 270;
    }
}

class Targets : public test::ViewFixture {
protected:
    void setBands(std::initializer_list<test::SprayBand> bands) { test::setSprayBands(q, bands); }
    void setTarget(int t, const test::Flags& f) { test::setTarget(q, t, f); }
};

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kCyan = 0x00FFFF;
constexpr uint32_t kRed = 0xFF0000;

}  // namespace

TEST(TargetArea, FromFlags) {
    struct Case {
        const char* name;
        Flags flags;
        int32_t area;
    };
    const Case cases[] = {
        {"square, slanted diagonal", kSquare, 398},
        {"diamond, vertical diagonal", {{1000, 1100, 1000, 900}, {900, 1000, 1100, 1000}}, 200},
        {"vertical diagonal with halves", {{1000, 1085, 1000, 915}, {901, 1000, 1100, 1000}}, 169},
        {"horizontal diagonal", {{900, 1000, 1100, 1000}, {1000, 1100, 1000, 900}}, 200},
        {"narrow slanted", {{1000, 1200, 1400, 1200}, {1040, 1000, 1060, 1100}}, 200},
        {"one point", {{1234, 1234, 1234, 1234}, {777, 777, 777, 777}}, 0},
        {"one line", {{1000, 1100, 1200, 1300}, {1000, 1100, 1200, 1300}}, 0},
        // Corners (271, 186), (352, 256), (271, 385), (186, 256): on the diagonal 1-3,
        // 199 x 81 / 2 = 8059.5 px² gives 80 ha and -199 x 85 / 2 = -8457.5 px² gives 85.
        // Split on 2-4 instead, 129 x 166 / 2 = 10707 and 70 x 166 / 2 = 5810 px² give 166.
        {"kite, the diagonals split it differently", {{1000, 1081, 1000, 915}, {901, 971, 1100, 971}}, 165},
    };
    for (const Case& c : cases) {
        std::array<int32_t, 4> x{}, y{};
        corners(c.flags, x, y);
        EXPECT_EQ(targetArea(x, y), c.area) << c.name;
    }
}

TEST(TargetArea, FloorsEachTriangleBeforeItsSize) {
    // Vertical diagonal of 30 px: a corner 10 px to the side is a triangle of 150 px².
    struct Case {
        int32_t x2, x4, area;
    };
    for (const Case c : {Case{10, 0, 1}, Case{0, -10, 2}, Case{10, -10, 3}, Case{-10, 10, 3}}) {
        EXPECT_EQ(targetArea({100, 100 + c.x2, 100, 100 + c.x4}, {100, 115, 130, 115}), c.area)
            << c.x2 << " " << c.x4;
    }
}

TEST(TargetArea, SlantedDiagonalRoundsEachStepToNearest) {
    // Diagonal from (170, 220) to (370, 320): s = 0.5, p = -2, D = sqrt(50000) = 223.6 -> 224.
    // Corner 2 (330, 152): fx = (85 - 68 + 660) / 2.5 = 270.8 -> 271, fy = 0.5 x 101 + 220 = 270.5
    //   -> 270 (halves to even); h = sqrt(118² + 59²) = sqrt(17405) = 131.9 -> 132;
    //   132 x 224 / 2 = 14784 px² -> 147 ha.
    // Corner 4 (200, 380): fx = (85 + 160 + 400) / 2.5 = 258, fy = 0.5 x 88 + 220 = 264;
    //   h = sqrt(116² + 58²) = sqrt(16820) = 129.7 -> 130; 130 x 224 / 2 = 14560 px² -> 145 ha.
    EXPECT_EQ(targetArea({170, 330, 370, 200}, {220, 152, 320, 380}), 292);
    // Corner 2 at (322, 150) instead: fx = (85 - 70 + 644) / 2.5 = 263.6 -> 264, fy = 267,
    //   h = sqrt(117² + 58²) = sqrt(17053) = 130.6 -> 131; 131 x 224 / 2 = 14672 px² -> 146 ha.
    //   (A foot cut to 263 gives fy 266, h = sqrt(16937) -> 130 and 145 ha.)
    EXPECT_EQ(targetArea({170, 322, 370, 200}, {220, 150, 320, 380}), 291);
    // A square of side 1500: D = 2121.3 -> 2121, heights 1060.7 -> 1061, and
    // 1061 x 2121 / 2 = 1125190.5 px² -> 11251 ha a triangle.
    EXPECT_EQ(targetArea({-480, 1020, 1020, -480}, {-480, -480, 1020, 1020}), 22502);
}

TEST(TargetArea, FarCornersDoNotOverflow) {
    // Corners far apart: the squares and products need more than 32 bits.
    // D = 113137 and heights 56569 after rounding: 2 x floor(3,200,023,476.5 / 100).
    EXPECT_EQ(targetArea({-40000, 40000, 40000, -40000}, {-40000, -40000, 40000, 40000}), 64000468);
    EXPECT_EQ(targetArea({0, 60000, 0, -60000}, {-60000, 0, 60000, 0}), 72000000);
}

TEST_F(Targets, PressShowsTheNextTargetWithItsBandsAndArea) {
    setBands({{1100, 1100, 5, 6}, {1150, 1040, 18, 50}});
    setTarget(1, kSquare);
    q.ATreat = 100;
    q.TotSpray = 12;
    canvas.pset(5, 5, LightRed);

    const TargetView v = showNextTarget(q, canvas);

    EXPECT_TRUE(v.shown);
    EXPECT_EQ(v.targNo, 1);
    EXPECT_EQ(q.TargNo, 1);
    EXPECT_EQ(v.area, 398);
    EXPECT_EQ(q.TargArea[1], 398);
    EXPECT_EQ(q.ATreat, 498);
    EXPECT_EQ(q.TotSpray, 0);
    EXPECT_EQ(px(5, 5), kWhite);  // cleared

    // Bands as black discs about the view centre (270, 270) = target centre.
    EXPECT_EQ(px(270, 270), kBlack);
    EXPECT_EQ(px(275, 270), kBlack);
    EXPECT_EQ(px(276, 270), kWhite);
    EXPECT_EQ(px(320, 210), kBlack);
    EXPECT_EQ(px(320 + 18, 210), kBlack);
    EXPECT_EQ(px(320 + 19, 210), kWhite);

    // Outline through the flags in light cyan, corners (170,170) .. (370,370).
    for (auto [x, y] : {std::pair{170, 170}, {370, 170}, {370, 370}, {170, 370}, {270, 170}, {370, 270}})
        EXPECT_EQ(px(x, y), kCyan) << x << "," << y;
    EXPECT_EQ(px(169, 170), kWhite);
    EXPECT_EQ(px(270, 169), kWhite);

    // The spraying draws with what the press leaves.
    EXPECT_TRUE(canvas.fillSolid);
    EXPECT_EQ(canvas.foreColour, LightCyan);
    EXPECT_EQ(canvas.drawWidth, 1);
}

TEST_F(Targets, PressesAddUpAndStopAtTheLastRow) {
    setBands({});
    setTarget(1, kSquare);
    setTarget(2, {{1000, 1100, 1000, 900}, {900, 1000, 1100, 1000}});
    showNextTarget(q, canvas);
    const TargetView second = showNextTarget(q, canvas);
    EXPECT_EQ(second.targNo, 2);
    EXPECT_EQ(q.ATreat, 598);

    // A row never marked: centred on the origin, area 0.
    const TargetView third = showNextTarget(q, canvas);
    EXPECT_TRUE(third.shown);
    EXPECT_EQ(third.area, 0);
    EXPECT_EQ(q.ATreat, 598);
    EXPECT_EQ(px(270, 270), kCyan);

    // With target 20 on show a press changes nothing at all.
    q.TargNo = 20;
    q.TotSpray = 8;
    canvas.pset(5, 5, LightRed);
    const TargetView past = showNextTarget(q, canvas);
    EXPECT_FALSE(past.shown);
    EXPECT_EQ(q.TargNo, 20);
    EXPECT_EQ(q.ATreat, 598);
    EXPECT_EQ(q.TotSpray, 8);
    EXPECT_EQ(px(5, 5), kRed);
}

TEST_F(Targets, SprayedAndEmptyRowsAreNotDrawn) {
    // Target centred near the field origin, which is then at pixel (170, 170).
    setBands({{0, 0, 0, 0}, {0, 0, 10, 0}, {120, 100, 4, 3}});
    q.TargX[1] = 100;
    q.TargY[1] = 100;
    for (std::size_t k = 1; k <= 4; ++k) {
        q.FlagX[k][1] = 300;
        q.FlagY[k][1] = 300;
    }
    showNextTarget(q, canvas);
    for (int d = -10; d <= 10; ++d) {
        EXPECT_EQ(px(170 + d, 170), kWhite) << d;
        EXPECT_EQ(px(170, 170 + d), kWhite) << d;
    }
    EXPECT_EQ(px(290, 270), kBlack);  // the live band still shows
}

class Spraying : public Targets {
protected:
    void SetUp() override {
        // Row 1 at the target's centre, 1.5 ha; row 2 within 3 px of it; row 3 outside the outline.
        setBands({{1100, 1100, 5, 6}, {1102, 1101, 4, 10}, {1350, 1050, 3, 20}, {1200, 1200, 3, 4}});
        setTarget(1, kSquare);
    }
};

TEST_F(Spraying, HitSquareReachesThreePixelsOnBothAxes) {
    struct Case {
        float x, y;
        bool hit;
    };
    // Band of row 4 sits alone at pixel (370, 370).
    const Case cases[] = {{373, 373, true}, {367, 367, true}, {373, 367, true}, {374, 370, false},
                          {370, 374, false}, {366, 370, false}, {370, 366, false}, {373.5f, 370, false}};
    for (const Case& c : cases) {
        setBands({{1100, 1100, 5, 6}, {1102, 1101, 4, 10}, {1350, 1050, 3, 20}, {1200, 1200, 3, 4}});
        q.TargNo = 0;
        showNextTarget(q, canvas);
        const SprayResult r = spray(q, canvas, c.x, c.y);
        EXPECT_EQ(r.hits, c.hit ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(q.SpraySize[4], c.hit ? 0 : 4) << c.x << "," << c.y;
    }
}

TEST_F(Spraying, OneBandShowsItsAreaAndTheTargetsPercentage) {
    setBands({{1100, 1100, 5, 6}});
    showNextTarget(q, canvas);
    q.ABndTreat = 10;
    q.NumBndTreat = 2;

    const SprayResult r = spray(q, canvas, 271, 269);

    EXPECT_EQ(r.hits, 1);
    EXPECT_DOUBLE_EQ(r.lastSize / 4, 1.5);
    EXPECT_DOUBLE_EQ(r.totSpray / 4, 1.5);
    ASSERT_TRUE(r.perc.has_value());
    EXPECT_DOUBLE_EQ(*r.perc, 0.3);  // 6 * 250 / 398 = 3.77, cut to 3
    EXPECT_EQ(q.ABndTreat, 16);
    EXPECT_EQ(q.NumBndTreat, 3);
    EXPECT_EQ(q.SprayX[1], 0);
    EXPECT_EQ(q.SprayY[1], 0);
    EXPECT_EQ(q.SpraySize[1], 0);
    EXPECT_EQ(q.SprayRad[1], 5);
    // Light red disc, rim in the fore colour the press left.
    EXPECT_EQ(px(270, 270), kRed);
    EXPECT_EQ(px(274, 270), kRed);
    EXPECT_EQ(px(275, 270), kCyan);
}

TEST_F(Spraying, OnePressSpraysEveryBandUnderIt) {
    showNextTarget(q, canvas);
    const SprayResult r = spray(q, canvas, 271, 270);
    EXPECT_EQ(r.hits, 2);
    EXPECT_EQ(r.lastSize, 10);  // the later row
    EXPECT_EQ(r.totSpray, 16);
    EXPECT_EQ(q.ABndTreat, 16);
    EXPECT_EQ(q.NumBndTreat, 2);

    // The place is empty now.
    const SprayResult again = spray(q, canvas, 271, 270);
    EXPECT_EQ(again.hits, 0);
    EXPECT_EQ(again.totSpray, 16);
    EXPECT_EQ(q.ABndTreat, 16);
    EXPECT_EQ(q.NumBndTreat, 2);
}

TEST_F(Spraying, BandOutsideTheOutlineCountsForTheTarget) {
    showNextTarget(q, canvas);
    const SprayResult r = spray(q, canvas, 520, 220);
    EXPECT_EQ(r.hits, 1);
    ASSERT_TRUE(r.perc.has_value());
    EXPECT_DOUBLE_EQ(*r.perc, 1.2);  // 20 * 250 / 398 = 12.56
    EXPECT_EQ(q.NumBndTreat, 1);
}

TEST_F(Spraying, TallyOfTheTargetRestartsWhileRunTotalsCarryOn) {
    setTarget(2, kSquare);
    showNextTarget(q, canvas);
    spray(q, canvas, 270, 270);
    showNextTarget(q, canvas);
    EXPECT_EQ(q.TotSpray, 0);
    const SprayResult r = spray(q, canvas, 370, 370);
    EXPECT_EQ(r.totSpray, 4);
    EXPECT_EQ(q.ABndTreat, 20);
    EXPECT_EQ(q.NumBndTreat, 3);
    // Bands sprayed under target 1 are gone from target 2's view.
    EXPECT_EQ(px(270, 270), kWhite);
}

TEST_F(Spraying, NothingBeforeTheFirstTarget) {
    setBands({{0, 0, 5, 6}, {5, 5, 5, 4}});  // target row 0 would centre the view on the origin
    canvas.pset(270, 270, LightGreen);
    const SprayResult r = spray(q, canvas, 272, 272);
    EXPECT_EQ(r.hits, 0);
    EXPECT_FALSE(r.perc.has_value());
    EXPECT_EQ(q.TotSpray, 0);
    EXPECT_EQ(q.NumBndTreat, 0);
    EXPECT_EQ(q.SpraySize[1], 6);
    EXPECT_EQ(q.SpraySize[2], 4);
    EXPECT_EQ(px(272, 272), kWhite);
    EXPECT_EQ(px(270, 270), 0x00FF00u);
}

TEST_F(Spraying, TargetOfNoAreaCountsTheHitButHasNoPercentage) {
    setTarget(1, {{1100, 1100, 1100, 1100}, {1100, 1100, 1100, 1100}});
    const TargetView v = showNextTarget(q, canvas);
    ASSERT_EQ(v.area, 0);
    const SprayResult r = spray(q, canvas, 370, 370);
    EXPECT_EQ(r.hits, 1);
    EXPECT_FALSE(r.perc.has_value());
    EXPECT_EQ(r.totSpray, 4);
    EXPECT_EQ(q.ABndTreat, 4);
    EXPECT_EQ(q.NumBndTreat, 1);
}

TEST_F(Spraying, SprayedAndEmptyRowsAreNeverHit) {
    // Origin on the view at (170, 170): an empty row and a sprayed row sit there.
    setBands({{0, 0, 0, 0}, {0, 0, 10, 0}, {1, 1, 3, 5}});
    q.TargX[1] = 100;
    q.TargY[1] = 100;
    showNextTarget(q, canvas);
    const SprayResult r = spray(q, canvas, 170, 170);
    EXPECT_EQ(r.hits, 1);  // only the live band at (1, 1)
    EXPECT_EQ(r.totSpray, 5);
    EXPECT_EQ(q.NumBndTreat, 1);

    const SprayResult again = spray(q, canvas, 170, 170);
    EXPECT_EQ(again.hits, 0);
    EXPECT_EQ(q.NumBndTreat, 1);
}

TEST_F(Spraying, RunTotalsStayInTheirWidth) {
    showNextTarget(q, canvas);
    q.ABndTreat = 32760;
    q.NumBndTreat = 32767;
    spray(q, canvas, 271, 270);
    EXPECT_EQ(q.ABndTreat, 32767);
    EXPECT_EQ(q.NumBndTreat, 32767);
}
