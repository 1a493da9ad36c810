#include <gtest/gtest.h>

#include <memory>

#include "results/DistributionMap.h"
#include "state/MapDrawing.h"
#include "ui/Canvas.h"

using namespace dorvak;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

class Distribution : public ::testing::Test {
protected:
    std::unique_ptr<BasQor> owned = std::make_unique<BasQor>();
    BasQor& q = *owned;
    ui::Canvas canvas{792, 573, Qt::white};

    void SetUp() override {
        struct Row {
            int16_t x, y, r;
        };
        const Row rows[] = {{50, 60, 1}, {0, 0, 0}, {300, 310, 3}, {120, 400, 2}};
        q.NumBnd = 4;
        createList(q.MapX, 4);
        createList(q.MapY, 4);
        createList(q.MapRad, 4);
        for (std::size_t i = 0; i < 4; ++i) {
            q.MapX[i + 1] = rows[i].x;
            q.MapY[i + 1] = rows[i].y;
            q.MapRad[i + 1] = rows[i].r;
        }
        setFlags(1, {1003, 1200, 1200, 1003}, {1000, 1000, 1203, 1203});
        setFlags(2, {2400, 2520, 2520, 2400}, {2400, 2400, 2520, 2520});
    }

    void setFlags(std::size_t t, std::array<int16_t, 4> x, std::array<int16_t, 4> y) {
        for (std::size_t k = 0; k < 4; ++k) {
            q.FlagX[k + 1][t] = x[k];
            q.FlagY[k + 1][t] = y[k];
        }
    }

    uint32_t px(int x, int y) const { return canvas.rgbAt(x, y); }
};

}  // namespace

TEST_F(Distribution, BandsAsDiscsOfTheirMapRadius) {
    drawDistribution(q, canvas);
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
    drawMapBands(q, bandsOnly);

    q.TargNo = 0;
    drawDistribution(q, canvas);
    EXPECT_EQ(canvas.image(), bandsOnly.image());

    q.TargNo = 1;
    canvas.cls();
    drawDistribution(q, canvas);
    EXPECT_EQ(px(200, 200), kBlack);
    EXPECT_EQ(px(504, 504), kWhite);
}
