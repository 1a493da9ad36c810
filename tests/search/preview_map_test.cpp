#include <gtest/gtest.h>

#include "search/PreviewMap.h"
#include "support/FieldSetup.h"
#include "support/ViewFixture.h"
#include "ui/Canvas.h"

using namespace dorvak;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;

class Preview : public test::ViewFixture {
protected:
    void SetUp() override {
        // Map copy rows as the generator leaves them: a band at east 1003 is at x = 200.
        test::setMapBands(q, {{20, 30, 1}, {80, 30, 2}, {130, 30, 3}, {0, 0, 0}, {200, 226, 1}});
        struct Point {
            int16_t east, south;
        };
        // Rows 1..6 are the blocks; row 7 holds a value no block owns.
        const Point points[] = {{1003, 1230}, {2518, 2518}, {20, 20}, {1501, 601},
                                {600, 1800}, {2200, 900}, {1800, 1800}};
        q.NumBlk = 6;
        for (std::size_t n = 0; n < 7; ++n) {
            q.LocEast[n + 1] = points[n].east;
            q.LocNorth[n + 1] = points[n].south;
        }
        drawPreview(q, canvas);
    }
};

}  // namespace

TEST_F(Preview, BandsAsDiscsOfRadiusOneToThree) {
    struct Case {
        int x, y, r;
    };
    for (const Case c : {Case{20, 30, 1}, Case{80, 30, 2}, Case{130, 30, 3}}) {
        EXPECT_EQ(px(c.x + c.r, c.y), kBlack) << c.r;
        EXPECT_EQ(px(c.x + c.r + 1, c.y), kWhite) << c.r;
        EXPECT_EQ(px(c.x, c.y - c.r), kBlack) << c.r;
        EXPECT_EQ(px(c.x, c.y - c.r - 1), kWhite) << c.r;
    }
    EXPECT_EQ(px(0, 0), kWhite);  // a removed band draws nothing
}

TEST_F(Preview, CrossesRoundToNearestWhileBandsRoundDown) {
    // Band at east 1003: disc about x = 200.
    EXPECT_EQ(px(199, 226), kBlack);
    EXPECT_EQ(px(201, 226), kBlack);
    EXPECT_EQ(px(198, 226), kWhite);
    EXPECT_EQ(px(202, 226), kWhite);
    // Information point at east 1003: cross about x = 201, beside the grid line x = 200.
    EXPECT_EQ(px(201, 243), kRed);
    EXPECT_EQ(px(200, 243), kBlack);
    EXPECT_EQ(px(202, 243), kWhite);
    EXPECT_EQ(px(198, 246), kRed);
    EXPECT_EQ(px(204, 246), kRed);
    EXPECT_EQ(px(205, 246), kWhite);
}

TEST_F(Preview, CrossArmsReachThreePixels) {
    // (2518, 2518) -> centre 504, arms to 507.
    EXPECT_EQ(px(507, 504), kRed);
    EXPECT_EQ(px(508, 504), kWhite);
    EXPECT_EQ(px(504, 507), kRed);
    EXPECT_EQ(px(504, 508), kWhite);
    // (20, 20) -> centre 4, arms from 1 to 7.
    EXPECT_EQ(px(1, 4), kRed);
    EXPECT_EQ(px(0, 4), kWhite);
    EXPECT_EQ(px(4, 7), kRed);
    EXPECT_EQ(px(4, 8), kWhite);
    // A cross lies over the grid line x = 300.
    EXPECT_EQ(px(300, 118), kRed);
}

TEST_F(Preview, ExactlySixCrosses) {
    int red = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (px(x, y) == kRed) ++red;
    EXPECT_EQ(red, 6 * 13);
    EXPECT_EQ(px(360, 360), kWhite);  // row 7 belongs to no block
}

TEST_F(Preview, GridEveryFiftyPixelsToFiveHundredFortyAndNoneAtZero) {
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(px(50 * k, 10), kBlack) << k;
        EXPECT_EQ(px(50 * k, 540), kBlack) << k;
        EXPECT_EQ(px(50 * k, 541), kWhite) << k;
        EXPECT_EQ(px(10, 50 * k), kBlack) << k;
        EXPECT_EQ(px(540, 50 * k), kBlack) << k;
        EXPECT_EQ(px(541, 50 * k), kWhite) << k;
    }
    EXPECT_EQ(px(51, 10), kWhite);
    for (int v : {25, 275, 525}) {
        EXPECT_EQ(px(0, v), kWhite) << v;
        EXPECT_EQ(px(v, 0), kWhite) << v;
    }
}
