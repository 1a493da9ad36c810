// The generation stages before the band list: cluster level, scattered bands,
// thinning, block layout and block fill, each driven by scripted draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/Generator.h"

using namespace dorvak;

namespace {

constexpr float kAlmostOne = 0.99999994f;  // largest float below 1

// A draw that makes round(u * scale + 1) come out as class number c.
float classDraw(int c, double scale) { return static_cast<float>(std::max(0.0, (c - 1.4) / scale)); }

}  // namespace

TEST(ClusterLevel, DrawsTheLevelThenAppliesTheTickedChoice) {
    struct Case {
        const char* what;
        float u;
        ClusterChoice choice;
        int16_t level, base, factor;
    };
    // The literal 0.3333333f is just below one third and 1.0f / 3.0f just above it, so the two
    // rows stand on either side of the first level boundary. The rows with a choice use draws of
    // another level where the result must show which one won.
    const Case cases[] = {
        {"drawn 0 -> High", 0.0f, {}, 1, 50, 5},
        {"drawn just under 1/3 -> High", 0.3333333f, {}, 1, 50, 5},
        {"drawn 1/3 -> Medium", 1.0f / 3.0f, {}, 2, 125, 3},
        {"drawn near 1 -> Low", kAlmostOne, {}, 3, 200, 1},
        {"ticked with Medium", 0.0f, {true, false, true, false}, 2, 125, 3},
        {"ticked with Medium over a drawn Low", 0.9f, {true, false, true, false}, 2, 125, 3},
        {"ticked with High", 0.9f, {true, true, false, false}, 1, 50, 5},
        {"ticked with Low", 0.0f, {true, false, false, true}, 3, 200, 1},
        {"clear with High: drawn level stands", 0.9f, {false, true, false, false}, 3, 200, 1},
        {"clear with Low: drawn level stands", 0.5f, {false, false, false, true}, 2, 125, 3},
        {"ticked with none: drawn level stands", 0.9f, {true, false, false, false}, 3, 200, 1},
    };
    for (const Case& c : cases) {
        BasQor q;
        ScriptedRandom rng{c.u};
        fixClusterLevel(q, rng, c.choice);
        EXPECT_EQ(q.ClustLevel, c.level) << c.what;
        EXPECT_EQ(q.NumBndBase, c.base) << c.what;
        EXPECT_EQ(q.ClustFactor, c.factor) << c.what;
        // The draw is taken even when a ticked choice replaces it. Skipping it would shift all
        // later draws of the field.
        EXPECT_EQ(rng.remaining(), 0u) << c.what << ": the level is always drawn";
    }
}

// The count is the base plus a drawn share of it: 50 + 0.25 * 50 = 62.5 gives 62, and 50 + 0.75 *
// 50 = 87.5 gives 88. Rounding halves upwards would give 63 for the first.
TEST(ScatteredBands, CountRoundsHalvesToEven) {
    struct Case {
        int16_t base;
        float u;
        int16_t count;
    };
    for (const Case& c : {Case{50, 0.25f, 62}, Case{50, 0.75f, 88}, Case{50, 0.0f, 50}, Case{125, 0.0f, 125},
                          Case{125, kAlmostOne, 250}, Case{200, 0.9975f, 400}, Case{200, 0.99f, 398}}) {
        BasQor q;
        q.NumBndBase = c.base;
        ScriptedRandom rng{c.u};
        // The script holds just enough draws for the expected count. A larger count would run out
        // of numbers and a smaller one would leave some over.
        rng.pushRepeat(0.5f, 3u * static_cast<size_t>(c.count));
        drawScatteredBands(q, rng);
        EXPECT_EQ(q.NumBndScat, c.count) << c.base << " " << c.u;
        EXPECT_EQ(rng.remaining(), 0u) << "three draws per band";
    }
}

TEST(ScatteredBands, CentresAndClassesAtTheTableEdges) {
    struct Case {
        int c;
        int16_t rad, size;
    };
    // The first and last class number of each table row are tried, so a boundary moved by one
    // shows up. Class 144 is the largest that a draw just below 1 can give: 143 * u + 1 rounds to
    // 144.
    const Case cases[] = {{1, 3, 1},    {10, 3, 1},    {11, 4, 2},    {36, 4, 2},    {37, 6, 4},
                          {86, 6, 4},   {87, 7, 6},    {114, 7, 6},   {115, 8, 8},   {132, 8, 8},
                          {133, 10, 12}, {140, 10, 12}, {141, 11, 16}, {144, 11, 16}};
    const int n = static_cast<int>(std::size(cases));

    BasQor q;
    q.NumBndBase = 50;
    ScriptedRandom rng{0.0f};  // 50 bands
    for (int i = 1; i <= 50; ++i) {
        // The centre is the draw times 2500 with the fraction dropped: 0 gives 0, 0.5 gives 1250,
        // and the largest draw gives 2499 and never 2500.
        const float x = i == 1 ? 0.0f : i == 2 ? kAlmostOne : 0.5f;
        // The draws are taken in the order x, y, class. Bands past the table get a middle class
        // only to complete the script.
        rng.push({x, 0.1f, i <= n ? classDraw(cases[i - 1].c, 143.0) : 0.5f});
    }
    drawScatteredBands(q, rng);
    ASSERT_EQ(q.NumBndScat, 50);
    EXPECT_EQ(rng.remaining(), 0u);
    EXPECT_EQ(q.ScatX[1], 0);
    EXPECT_EQ(q.ScatX[2], 2499);
    EXPECT_EQ(q.ScatX[3], 1250);
    EXPECT_EQ(q.ScatY[3], 250);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(q.ScatRad[i], cases[i - 1].rad) << "class " << cases[i - 1].c;
        EXPECT_EQ(q.ScatSize[i], cases[i - 1].size) << "class " << cases[i - 1].c;
    }
}

// The passes are 2 plus the whole part of factor times draw. Factor 5 with a draw just below 1
// gives 2 + 4 = 6, and factor 1 gives 2 whatever is drawn.
TEST(Thinning, PassCountPerLevel) {
    struct Case {
        int16_t factor;
        float u;
        int16_t passes;
    };
    for (const Case& c : {Case{5, 0.0f, 2}, Case{5, kAlmostOne, 6}, Case{3, kAlmostOne, 4}, Case{1, 0.0f, 2},
                          Case{1, kAlmostOne, 2}}) {
        BasQor q;
        q.ClustFactor = c.factor;
        // Without rows the passes draw nothing, so the one scripted number is enough.
        q.NumBndScat = 0;
        ScriptedRandom rng{c.u};
        thinScatteredBands(q, rng);
        EXPECT_EQ(q.NumClustPass, c.passes) << c.factor << " " << c.u;
    }
}

TEST(Thinning, SquareEdgesRemoveAndTheFieldMarginNeverDoes) {
    // These are draws, not coordinates. mid gives centre 1250 and half side 250, low gives centre
    // 500 and half side 399, and high gives centre 1999 and half side 399.
    struct Square {
        float east, south, half;
    };
    const Square mid{0.5f, 0.5f, 0.5f};                   // 1000..1500 on both axes
    const Square low{0.0f, 0.0f, kAlmostOne};             // 101..899
    const Square high{kAlmostOne, kAlmostOne, kAlmostOne};  // 1600..2398
    struct Case {
        int16_t x, y;
        Square square;
        bool removed;
    };
    // Edges belong to the square, so 1500 is removed and 1501 is not. The outermost squares reach
    // only from 101 to 2398, which leaves bands at 100 or 2399 and beyond untouched by any draw.
    const Case cases[] = {
        {1500, 1250, mid, true},  {1000, 1000, mid, true},  {1250, 1500, mid, true},   {1501, 1250, mid, false},
        {1250, 999, mid, false},  {101, 500, low, true},    {100, 500, low, false},    {500, 100, low, false},
        {2398, 2000, high, true}, {2399, 2000, high, false}, {2000, 2399, high, false}, {2398, 2398, high, true},
    };
    const int n = static_cast<int>(std::size(cases));

    BasQor q;
    q.ClustFactor = 1;
    q.NumBndScat = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        q.ScatX[i] = cases[i - 1].x;
        q.ScatY[i] = cases[i - 1].y;
        q.ScatRad[i] = 6;
        q.ScatSize[i] = 4;
    }
    ScriptedRandom rng{0.5f};  // Low: two passes
    for (int pass = 1; pass <= 2; ++pass) {
        // Both passes get the same squares, so the second must not remove a row that the first one
        // spared.
        for (const Case& c : cases) rng.push({c.square.east, c.square.south, c.square.half});
    }
    thinScatteredBands(q, rng);
    EXPECT_EQ(q.NumClustPass, 2);
    EXPECT_EQ(rng.remaining(), 0u) << "three draws per row and pass, removed rows included";
    // Thinning zeroes rows but does not close the gaps, so the count and the row numbers stay as
    // they were.
    EXPECT_EQ(q.NumBndScat, n);
    for (int i = 1; i <= n; ++i) {
        const Case& c = cases[i - 1];
        if (c.removed) {
            EXPECT_EQ(q.ScatX[i] | q.ScatY[i] | q.ScatRad[i] | q.ScatSize[i], 0) << c.x << "," << c.y;
        } else {
            EXPECT_EQ(q.ScatX[i], c.x);
            EXPECT_EQ(q.ScatY[i], c.y);
            EXPECT_EQ(q.ScatRad[i], 6) << c.x << "," << c.y;
            EXPECT_EQ(q.ScatSize[i], 4);
        }
    }
}

TEST(BlockLayout, SixDrawsPerBlockWithWidthsRoundedHalfToEven) {
    BasQor q;
    // The draws are corner x, corner y, width, height, and then the information point east and
    // north. Draws 0.125 and 0.375 put width and height exactly on a half: 200 + 37.5 rounds to
    // 238 and 200 + 112.5 to 312.
    ScriptedRandom rng{0.0f, kAlmostOne, 0.125f, 0.375f, kAlmostOne, 0.0f};
    for (int k = 2; k <= 6; ++k) rng.push({0.5f, 0.25f, 0.0f, kAlmostOne, 0.5f, 0.5f});
    layOutBlocks(q, rng);
    EXPECT_EQ(rng.remaining(), 0u);
    EXPECT_EQ(q.NumBlk, 6);
    EXPECT_EQ(q.BlkX[1], 20);
    EXPECT_EQ(q.BlkY[1], 2019);
    EXPECT_EQ(q.BlkW[1], 238);  // 237.5
    EXPECT_EQ(q.BlkH[1], 312);  // 312.5
    // The largest offset is the width less one, 237 here, so the point stays inside the block.
    EXPECT_EQ(q.LocEast[1], 20 + 237);
    EXPECT_EQ(q.LocNorth[1], 2019);
    for (int k = 2; k <= 6; ++k) {
        // Traced for these draws: 20 + 0.5 * 2000 = 1020 and 20 + 0.25 * 2000 = 520. The point is
        // then half of the 200 by 500 block further on, at 1020 + 100 and 520 + 250.
        EXPECT_EQ(q.BlkX[k], 1020);
        EXPECT_EQ(q.BlkY[k], 520);
        EXPECT_EQ(q.BlkW[k], 200);
        EXPECT_EQ(q.BlkH[k], 500);
        EXPECT_EQ(q.LocEast[k], 1120);
        EXPECT_EQ(q.LocNorth[k], 770);
    }
}

namespace {

// Pushes one block band: centre draws at the middle of the block, then its class.
void pushBand(ScriptedRandom& rng, int c) { rng.push({0.5f, 0.5f, classDraw(c, 172.0)}); }

}  // namespace

TEST(BlockFill, BudgetsRoundHalfToEvenAndAnExactSumAdmitsOneMore) {
    struct Case {
        int k;
        int32_t w, h;
        float wDraw, hDraw, pDraw;  // the size draws are made for blocks 4 to 6 only
        int32_t budget;
    };
    // A percentage draw of 0.4 still counts as 3 per cent and 0.5 already as 4, so 500 * 500 gives
    // 10000 in both of the last two rows. In the first, 210 * 255 * 0.03 = 1606.5 goes to the even
    // 1606.
    const Case cases[] = {
        {1, 210, 255, 0, 0, 0.0f, 1606},                        // 1606.5
        {4, 201, 250, 1.0f / 300.0f, 1.0f / 6.0f, 0.4f, 1508},  // 1507.5
        {2, 200, 200, 0, 0, 0.0f, 1200},
        {5, 500, 500, kAlmostOne, kAlmostOne, 0.5f, 10000},
        {3, 500, 500, 0, 0, kAlmostOne, 10000},
    };
    for (const Case& c : cases) {
        BasQor q;
        q.BlkX[c.k] = 100;
        q.BlkY[c.k] = 300;
        ScriptedRandom rng;
        if (c.k >= 4) {
            // The size draws come before the percentage, because the budget is worked out from the
            // new area.
            rng.push({c.wDraw, c.hDraw});
        } else {
            q.BlkW[c.k] = c.w;
            q.BlkH[c.k] = c.h;
        }
        rng.push(c.pDraw);
        // Bands of increment 1000: a sum equal to the budget admits one more.
        const int count = c.budget / 1000 + 1;
        for (int i = 0; i < count; ++i) pushBand(rng, 173);
        fillBlock(q, rng, c.k);
        const BlockBands& blk = q.Blk[static_cast<size_t>(c.k)];
        EXPECT_EQ(blk.W, c.w) << "block " << c.k;
        EXPECT_EQ(blk.H, c.h) << "block " << c.k;
        EXPECT_EQ(q.BlkArea[c.k], c.w * c.h);
        EXPECT_EQ(q.BlkBndArea[c.k], c.budget) << "block " << c.k;
        EXPECT_EQ(blk.NumBnd, count) << "block " << c.k;
        EXPECT_EQ(rng.remaining(), 0u) << "block " << c.k;
        // The middle draw puts the centre half the filled width past the corner, fraction dropped:
        // with width 201 this is 100 + 100 = 200.
        EXPECT_EQ(blk.X[1], 100 + c.w / 2);
        EXPECT_EQ(blk.Y[1], 300 + c.h / 2);
    }
}

// Filling goes on while the sum has not passed the budget, so the last band may overshoot it. Here
// the sum ends at 1225 for a budget of 1200.
TEST(BlockFill, SumExactlyAtTheBudgetAdmitsOneMoreBand) {
    BasQor q;
    q.BlkX[1] = 20;
    q.BlkY[1] = 20;
    q.BlkW[1] = 200;
    q.BlkH[1] = 200;
    ScriptedRandom rng{0.0f};  // 3 per cent: budget 1200
    pushBand(rng, 173);        // 1000
    pushBand(rng, 120);        // 200: sum 1200, the budget exactly
    pushBand(rng, 1);          // admitted: sum 1225
    fillBlock(q, rng, 1);
    EXPECT_EQ(q.BlkBndArea[1], 1200);
    EXPECT_EQ(q.Blk[1].NumBnd, 3);
    EXPECT_EQ(rng.remaining(), 0u);
}

TEST(BlockFill, SizeTablesAtTheirEdges) {
    struct Row {
        int16_t rad, size;
        int32_t increment;
    };
    struct Case {
        int lo, hi;
        // Row a holds for blocks 1 to 3 and row b for blocks 4 to 6. They differ in places, for
        // example radius 4 against 5 in classes 11 to 36, and increment 400 against 500 in classes
        // 144 to 151.
        Row a, b;
    };
    const Case cases[] = {
        {1, 10, {3, 1, 25}, {3, 1, 25}},           {11, 36, {4, 2, 50}, {5, 2, 50}},
        {37, 86, {6, 4, 100}, {6, 5, 100}},        {87, 114, {7, 6, 150}, {7, 6, 150}},
        {115, 132, {8, 8, 200}, {8, 8, 200}},      {133, 143, {10, 12, 300}, {10, 12, 300}},
        {144, 151, {11, 16, 400}, {11, 16, 500}},  {152, 157, {13, 20, 500}, {13, 20, 500}},
        {158, 162, {14, 24, 600}, {14, 25, 600}},  {163, 166, {15, 28, 700}, {15, 28, 700}},
        {167, 169, {16, 32, 800}, {16, 32, 800}},  {170, 171, {17, 36, 900}, {17, 36, 900}},
        {172, 173, {18, 40, 1000}, {18, 50, 1000}},
    };
    for (const Case& c : cases) {
        for (int cls : {c.lo, c.hi}) {
            for (int k : {1, 4}) {
                const Row& want = k >= 4 ? c.b : c.a;
                BasQor q;
                q.BlkX[k] = 20;
                q.BlkY[k] = 20;
                q.BlkW[k] = 200;
                q.BlkH[k] = 200;
                ScriptedRandom rng;
                if (k >= 4) rng.pushRepeat(0.0f, 2);  // 200 x 200
                rng.push(0.0f);                      // 3 per cent: budget 1200
                // The first band's increment, then bands of 25 until the sum
                // passes 1200: the count tells the increment exactly.
                pushBand(rng, cls);
                // With an increment of 300, 36 fillers bring the sum to exactly 1200 and one more
                // is admitted: 900 / 25 + 1 = 37. An increment wrong by 25 would change the count
                // by one.
                const int fillers = (1200 - want.increment) / 25 + 1;
                for (int i = 0; i < fillers; ++i) pushBand(rng, 1);
                fillBlock(q, rng, k);
                const BlockBands& blk = q.Blk[static_cast<size_t>(k)];
                EXPECT_EQ(blk.Rad[1], want.rad) << "class " << cls << " block " << k;
                EXPECT_EQ(blk.Size[1], want.size) << "class " << cls << " block " << k;
                EXPECT_EQ(blk.NumBnd, 1 + fillers) << "increment of class " << cls << " block " << k;
                EXPECT_EQ(rng.remaining(), 0u) << "class " << cls << " block " << k;
            }
        }
    }
}

TEST(BlockFill, BlocksOneToThreeKeepTheLayoutSizeAndLaterBlocksDrawTheirOwn) {
    BasQor q;
    ScriptedRandom layout;
    // The largest size draws make each layout 500 by 500, so a block filled at 200 by 200 clearly
    // differs from its layout.
    for (int k = 1; k <= 6; ++k) layout.push({0.5f, 0.5f, kAlmostOne, kAlmostOne, kAlmostOne, kAlmostOne});
    layOutBlocks(q, layout);

    ScriptedRandom rng;
    // The script runs through the blocks in the order 1 to 6, which fillBlocks has to follow for
    // each to get its own draws.
    for (int k = 1; k <= 6; ++k) {
        if (k >= 4) rng.push({0.0f, 0.0f});  // filled 200 x 200 inside a 500 x 500 layout
        rng.push(0.0f);
        pushBand(rng, 173);
        // Two bands are enough for the later blocks: 200 * 200 at 3 per cent gives 1200, and the
        // second band brings the sum to 2000.
        pushBand(rng, 173);
        if (k <= 3) {
            // 500 x 500 at 3 per cent: budget 7500, eight bands of 1000
            for (int i = 0; i < 6; ++i) pushBand(rng, 173);
        }
    }
    fillBlocks(q, rng);
    EXPECT_EQ(rng.remaining(), 0u);
    for (int k = 1; k <= 6; ++k) {
        const BlockBands& blk = q.Blk[static_cast<size_t>(k)];
        EXPECT_EQ(blk.W, k <= 3 ? 500 : 200) << k;
        EXPECT_EQ(blk.NumBnd, k <= 3 ? 8 : 2) << k;
        // The information point stays where the layout put it, outside a
        // smaller filled rectangle of the later blocks.
        EXPECT_EQ(q.LocEast[k], 1020 + 499) << k;
        // The centre follows the filled width: 1020 + 250 in blocks 1 to 3 and 1020 + 100 in the
        // later ones.
        EXPECT_EQ(blk.X[1], 1020 + blk.W / 2) << k;
    }
}
