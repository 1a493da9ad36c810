/*
 * Checks the drawing of the distribution map straight on a canvas, without its screen. The fixture
 * lays down bands, one row of them empty, and the flags of two targets; each test then picks
 * TargNo, calls drawDistribution() and reads pixels back. TargNo must be set before the call,
 * since it limits how many targets are outlined.
 */
#include <gtest/gtest.h>

#include "results/DistributionMap.h"
#include "state/MapDrawing.h"
#include "support/FieldSetup.h"
#include "support/ViewFixture.h"
#include "ui/Canvas.h"

using namespace dorvak;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

class Distribution : public test::ViewFixture {
protected:
    void SetUp() override {
        test::setMapBands(q, {{50, 60, 1}, {0, 0, 0}, {300, 310, 3}, {120, 400, 2}});
        test::setFlags(q, 1, {{1003, 1200, 1200, 1003}, {1000, 1000, 1203, 1203}});
        test::setFlags(q, 2, {{2400, 2520, 2520, 2400}, {2400, 2400, 2520, 2520}});
    }
};

}  // namespace

TEST_F(Distribution, BandsAsDiscsOfTheirMapRadius) {
    drawDistribution(q, canvas);
    // A disc reaches its radius exactly: centre 50 and radius 1 blacken 51 but not 52.
    EXPECT_EQ(px(51, 60), kBlack);
    EXPECT_EQ(px(52, 60), kWhite);
    EXPECT_EQ(px(303, 310), kBlack);
    EXPECT_EQ(px(304, 310), kWhite);
    EXPECT_EQ(px(120, 402), kBlack);
    EXPECT_EQ(px(120, 403), kWhite);
    EXPECT_EQ(px(0, 0), kWhite);  // a removed band draws nothing
}

TEST_F(Distribution, OutlinesThroughTheFlagsRoundedDown) {
    q.TargNo = 2;
    canvas.foreColour = LightRed;  // whatever the surface held, outlines are black
    drawDistribution(q, canvas);

    for (auto [x, y] : {std::pair{200, 200}, {240, 200}, {240, 240}, {200, 240}, {220, 200}, {240, 220}})
        EXPECT_EQ(px(x, y), kBlack) << x << "," << y;
    // One pixel outside each side of target 1, then its unfilled middle.
    for (auto [x, y] : {std::pair{199, 200}, {200, 199}, {241, 240}, {240, 241}, {220, 220}})
        EXPECT_EQ(px(x, y), kWhite) << x << "," << y;

    // Flags at the edge of the searcher's range, 2520, land on pixel 504.
    EXPECT_EQ(px(504, 504), kBlack);
    EXPECT_EQ(px(504, 480), kBlack);
    EXPECT_EQ(px(505, 504), kWhite);
    EXPECT_EQ(px(504, 505), kWhite);
}

TEST_F(Distribution, OnlyTargetsReviewedAreOutlined) {
    ui::Canvas bandsOnly{792, 573, Qt::white};
    // The reference picture: with no target reviewed, the whole map must match the bands drawn
    // alone, pixel for pixel.
    drawMapBands(q, bandsOnly);

    q.TargNo = 0;
    drawDistribution(q, canvas);
    EXPECT_EQ(canvas.image(), bandsOnly.image());

    q.TargNo = 1;
    canvas.cls();
    drawDistribution(q, canvas);
    EXPECT_EQ(px(200, 200), kBlack);
    // Target 2 has flags, but its corner stays white while TargNo is 1.
    EXPECT_EQ(px(504, 504), kWhite);
}
