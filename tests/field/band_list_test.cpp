// The band list: assembly, overlap removal (fast method against the plain
// double loop), spray and map copies, start position, and the invariants of
// whole generated fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "field/Generator.h"

using namespace dorvak;

namespace {

// Members stand in the order of the brace lists below, so {1000, 1000, 6, 4} is centre (1000,
// 1000), radius 6, size 4.
struct Band {
    int16_t x, y, rad, size;
};

// A band list of n rows, all removed (zero) except the given ones.
BasQor listOf(int n, const std::vector<std::pair<int, Band>>& bands) {
    BasQor q;
    q.NumBnd = static_cast<int16_t>(n);
    // Rows count from 1 and entry 0 stays zero, so a list for n rows has to hold n + 1 entries.
    // The list comparisons further down rely on createList giving that same length everywhere.
    for (List16* l : {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize}) createList(*l, n);
    for (const auto& [row, b] : bands) {
        q.BndX[row] = b.x;
        q.BndY[row] = b.y;
        q.BndRad[row] = b.rad;
        q.BndSize[row] = b.size;
    }
    return q;
}

// The radius alone decides. A band centred at (0, 0) is still live, so the coordinates cannot tell
// a removed row from a real one.
bool live(const BasQor& q, int row) { return q.BndRad[row] != 0; }

// Whole lists are compared, entry 0 and removed rows included, so a row that was dropped but not
// fully zeroed counts as a difference. NumBnd is not compared.
bool sameBands(const BasQor& a, const BasQor& b) {
    return a.BndX == b.BndX && a.BndY == b.BndY && a.BndRad == b.BndRad && a.BndSize == b.BndSize;
}

// The band list as merged, before any overlap is removed.
BasQor mergedInputs(const BasQor& q) {
    BasQor m;
    int n = q.NumBndScat;
    // Rows already thinned out are counted as well, because they keep their place in the merged
    // list. The largest total is 400 + 6 * 401 = 2806, which fits the int16_t count.
    for (int k = 1; k <= 6; ++k) n += q.Blk[static_cast<size_t>(k)].NumBnd;
    m.NumBnd = static_cast<int16_t>(n);
    for (List16* l : {&m.BndX, &m.BndY, &m.BndRad, &m.BndSize}) createList(*l, n);
    int row = 0;
    // The order is part of the result: overlap removal keeps the earlier row, so the scattered
    // rows must come first and blocks 1 to 6 after them. Another order would leave different
    // survivors.
    for (int i = 1; i <= q.NumBndScat; ++i) {
        ++row;
        m.BndX[row] = q.ScatX[i];
        m.BndY[row] = q.ScatY[i];
        m.BndRad[row] = q.ScatRad[i];
        m.BndSize[row] = q.ScatSize[i];
    }
    for (int k = 1; k <= 6; ++k) {
        const BlockBands& blk = q.Blk[static_cast<size_t>(k)];
        // Row runs on from the previous block without gaps. With 3 scattered rows and 2 bands in
        // block 1, the first band of block 2 lands in row 6.
        for (int i = 1; i <= blk.NumBnd; ++i) {
            ++row;
            m.BndX[row] = blk.X[i];
            m.BndY[row] = blk.Y[i];
            m.BndRad[row] = blk.Rad[i];
            m.BndSize[row] = blk.Size[i];
        }
    }
    return m;
}

}  // namespace

// Two rows overlap when their centres are at most 20 apart on both axes, and the later one is then
// zeroed. In the chain, row 1 at 100 removes row 2 at 115; row 3 at 130 is 30 from row 1, and row
// 2 is already gone, so row 3 stays and in turn removes row 4.
TEST(OverlapRemoval, WorkedExamplesByBothMethods) {
    struct Case {
        const char* what;
        int n;
        std::vector<std::pair<int, Band>> bands;
        // Row numbers that must stay live. A row given in bands but absent here must come back
        // with all four values zero.
        std::set<int> survivors;
    };
    const Case cases[] = {
        {"the later of two close rows goes", 12, {{5, {1000, 1000, 6, 4}}, {9, {1020, 980, 6, 4}}}, {5}},
        {"21 apart on one axis: both stay", 12, {{5, {1000, 1000, 6, 4}}, {9, {1021, 1000, 6, 4}}}, {5, 9}},
        {"bounds inclusive the other way", 12, {{2, {1000, 1000, 6, 4}}, {6, {980, 1020, 6, 4}}}, {2}},
        {"a removed row removes nothing", 10,
         {{3, {600, 600, 6, 4}}, {4, {615, 600, 6, 4}}, {7, {630, 600, 6, 4}}}, {3, 7}},
        {"a corner band stays among removed rows", 8, {{2, {15, 8, 4, 2}}, {6, {400, 400, 4, 2}}}, {2, 6}},
        {"a corner band at the origin itself stays", 5, {{4, {0, 0, 4, 2}}}, {4}},
        {"a chain: every second row survives", 6,
         {{1, {100, 100, 3, 1}}, {2, {115, 100, 3, 1}}, {3, {130, 100, 3, 1}}, {4, {145, 100, 3, 1}},
          {5, {160, 100, 3, 1}}, {6, {175, 100, 3, 1}}},
         {1, 3, 5}},
        {"same centre: the first row stays", 3, {{1, {800, 900, 7, 6}}, {2, {800, 900, 8, 8}}, {3, {800, 900, 3, 1}}},
         {1}},
    };
    for (const Case& c : cases) {
        BasQor fast = listOf(c.n, c.bands);
        // The copy has to be taken before either call, since both methods change the list in
        // place.
        BasQor ref = fast;
        removeOverlaps(fast);
        removeOverlapsReference(ref);
        EXPECT_TRUE(sameBands(fast, ref)) << c.what;
        for (const auto& [row, b] : c.bands) {
            // The expected survivors are written out by hand and checked against both methods, so
            // an error shared by the two would still show.
            const bool stays = c.survivors.count(row) != 0;
            EXPECT_EQ(live(ref, row), stays) << c.what << ": row " << row << " by the reference";
            EXPECT_EQ(live(fast, row), stays) << c.what << ": row " << row;
            if (stays) {
                // Survivors must keep their own values, as removal may zero a row but not move or
                // renumber it.
                EXPECT_EQ(fast.BndX[row], b.x);
                EXPECT_EQ(fast.BndY[row], b.y);
                EXPECT_EQ(fast.BndSize[row], b.size);
            } else {
                // The bitwise OR is zero only if all three values are zero, so one comparison
                // covers the row, whatever the signs.
                EXPECT_EQ(fast.BndX[row] | fast.BndY[row] | fast.BndSize[row], 0) << c.what << ": row " << row;
            }
        }
    }
}

TEST(OverlapRemoval, MatchesTheReferenceOnDenseAndSparseLists) {
    // Crowded squares make long chains and many near misses on cell edges;
    // a wide spread makes the grid coarsen. Removed rows are mixed in.
    struct Spread {
        int lo, hi, n;
    };
    // The fixed seed makes the lists the same on every run, so a failure named by spread and list
    // number can be repeated.
    SeededRandom rng(20240611);
    // The spreads range from 40 rows in a 61 by 61 square to 1000 rows over -32000..32000, where
    // two coordinates can differ by 64000, more than int16_t holds. {0, 2518, 2806} has the row
    // count and coordinate range of the largest possible field, and two spreads include negative
    // coordinates.
    for (const Spread& s : {Spread{0, 60, 40}, Spread{0, 200, 300}, Spread{500, 700, 800}, Spread{0, 2518, 2806},
                            Spread{-32000, 32000, 1000}, Spread{-20, 20, 50}}) {
        for (int rep = 0; rep < 25; ++rep) {
            BasQor q;
            q.NumBnd = static_cast<int16_t>(s.n);
            for (List16* l : {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize}) createList(*l, s.n);
            const int span = s.hi - s.lo + 1;
            for (int i = 1; i <= s.n; ++i) {
                // The row keeps the zeros from createList, so it has to be passed over by both
                // methods and must remove nothing, even from live rows near the origin.
                if (rng.next() < 0.2f) continue;  // a removed row
                // Snap some centres to multiples of 21 and 20 apart, the edges of the method's cells and of the rule.
                int x = s.lo + static_cast<int>(rng.next() * static_cast<float>(span));
                int y = s.lo + static_cast<int>(rng.next() * static_cast<float>(span));
                // With lo 500, an x of 547 becomes 500 + 47 / 21 * 21 = 542, or 562 with the 20
                // added. Centres at 542 and 562 are just close enough to overlap in x, while 542
                // and 563 are just too far apart. The min keeps the added 20 from leaving the
                // spread.
                if (rng.next() < 0.3f) x = std::min(s.hi, s.lo + (x - s.lo) / 21 * 21 + (rng.next() < 0.5f ? 20 : 0));
                q.BndX[i] = static_cast<int16_t>(x);
                q.BndY[i] = static_cast<int16_t>(y);
                // Radii run from 3 to 18 and sizes from 1 to 50, so a drawn row never has the
                // radius 0 of a removed one. Both vary with the row number, which lets the
                // comparison notice values that end up in the wrong row.
                q.BndRad[i] = static_cast<int16_t>(3 + i % 16);
                q.BndSize[i] = static_cast<int16_t>(1 + i % 50);
            }
            BasQor ref = q;
            removeOverlaps(q);
            removeOverlapsReference(ref);
            ASSERT_TRUE(sameBands(q, ref)) << "spread " << s.lo << ".." << s.hi << " list " << rep;
        }
    }
}

namespace {

// Inputs of the assembly: scattered rows and block bands set directly.
struct AssemblyFixture : ::testing::Test {
    BasQor q;
    void scattered(std::vector<Band> bands) {
        // The count limits what the assembly reads. Entries past it are not cleared here, so a
        // test that reuses q for a shorter list has to reset q first.
        q.NumBndScat = static_cast<int16_t>(bands.size());
        for (size_t i = 0; i < bands.size(); ++i) {
            q.ScatX[i + 1] = bands[i].x;
            q.ScatY[i + 1] = bands[i].y;
            q.ScatRad[i + 1] = bands[i].rad;
            q.ScatSize[i + 1] = bands[i].size;
        }
    }
    // Blocks that a test does not set keep a count of 0 and add no rows. Bands are stored from
    // index 1, as in the scattered lists.
    void block(int k, std::vector<Band> bands) {
        BlockBands& blk = q.Blk[static_cast<size_t>(k)];
        blk.NumBnd = static_cast<int16_t>(bands.size());
        for (size_t i = 0; i < bands.size(); ++i) {
            blk.X[i + 1] = bands[i].x;
            blk.Y[i + 1] = bands[i].y;
            blk.Rad[i + 1] = bands[i].rad;
            blk.Size[i + 1] = bands[i].size;
        }
    }
};

}  // namespace

TEST_F(AssemblyFixture, RowsInClassOrderWithFreshCompanionLists) {
    scattered({{100, 100, 4, 2}, {0, 0, 0, 0}, {300, 300, 6, 4}});
    block(1, {{1000, 1000, 10, 12}, {1200, 1000, 3, 1}});
    block(3, {{1900, 1900, 18, 40}});
    block(6, {{310, 290, 8, 8}});  // within 20 of scattered row 3: removed
    // An earlier field with more rows, marks and sprays of its own.
    for (List16* l : {&q.BndVis, &q.BndSeen, &q.BlockFound, &q.SprayX, &q.MapRad}) l->assign(40, 7);
    q.BndShiftEast = -300;  // the earlier field's bands had been moved by a search
    q.BndShiftSouth = 90;
    assembleBandList(q);
    EXPECT_EQ(q.BndShiftEast, 0);
    EXPECT_EQ(q.BndShiftSouth, 0);

    ASSERT_EQ(q.NumBnd, 7);
    // Index 0 is the unused entry, rows 1 to 3 are the scattered bands, 4 and 5 come from block 1,
    // 6 from block 3 and 7 from block 6. Rows 2 and 7 are zero but still hold their places.
    const int16_t x[] = {0, 100, 0, 300, 1000, 1200, 1900, 0};
    const int16_t rad[] = {0, 4, 0, 6, 10, 3, 18, 0};
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(q.BndX[i], x[i]) << i;
        EXPECT_EQ(q.BndRad[i], rad[i]) << i;
    }
    EXPECT_EQ(q.BndY[7], 0);
    EXPECT_EQ(q.BndSize[7], 0);
    for (const List16* l : {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize, &q.BndVis, &q.BndSeen, &q.BlockFound,
                            &q.SprayX, &q.SprayY, &q.SprayRad, &q.SpraySize, &q.MapX, &q.MapY, &q.MapRad}) {
        // Seven rows and the unused entry 0 make eight, also for the lists that held forty entries
        // before.
        EXPECT_EQ(l->size(), 8u);
    }
    for (const List16* l : {&q.BndVis, &q.BndSeen, &q.BlockFound}) EXPECT_EQ(*l, List16(8, 0));
    // The spray lists must be copied after overlap removal. An earlier copy would still have x 310
    // in row 7, where the band list has 0.
    EXPECT_EQ(q.SprayX, q.BndX);
    EXPECT_EQ(q.SprayY, q.BndY);
    EXPECT_EQ(q.SprayRad, q.BndRad);
    EXPECT_EQ(q.SpraySize, q.BndSize);
    // Row 2 came in empty and row 7 was removed by overlap. Both need map radius 0, although
    // radius 0 would also pass the r <= 9 test that gives live bands a map radius of 1.
    for (int i : {2, 7}) EXPECT_EQ(q.MapX[i] | q.MapY[i] | q.MapRad[i], 0) << i;
}

TEST_F(AssemblyFixture, MapRadiusByBandRadiusAndMapPixels) {
    std::vector<Band> bands;
    // The bands stand 100 apart, so none is lost to overlap and radius r is found in row r - 2.
    for (int16_t r = 3; r <= 18; ++r) bands.push_back({static_cast<int16_t>(100 * r), 100, r, 1});
    scattered(bands);
    block(6, {{2518, 2503, 12, 20}, {4, 999, 3, 1}});
    assembleBandList(q);
    for (int16_t r = 3; r <= 18; ++r) {
        const int row = r - 2;
        EXPECT_EQ(q.MapRad[row], r <= 9 ? 1 : r <= 14 ? 2 : 3) << "radius " << r;
        EXPECT_EQ(q.MapX[row], 20 * r);
        EXPECT_EQ(q.MapY[row], 20);
    }
    // Map pixels are the field coordinates divided by 5 with the fraction dropped: 2518 / 5 =
    // 503.6 gives 503 and 999 / 5 = 199.8 gives 199. Rounding to nearest would give 504 and 200.
    EXPECT_EQ(q.MapX[17], 503);
    EXPECT_EQ(q.MapY[17], 500);
    EXPECT_EQ(q.MapRad[17], 2);
    EXPECT_EQ(q.MapX[18], 0);
    EXPECT_EQ(q.MapY[18], 199);
    EXPECT_EQ(q.MapRad[18], 1);
}

// Row order settles the start, not distance or size: each qualifying row replaces the one before.
// East 500 and south 2000 are still accepted, while 499 and 2001 are not.
TEST_F(AssemblyFixture, StartPositionIsTheLastQualifyingRow) {
    struct Case {
        const char* what;
        std::vector<Band> bands;
        int16_t east, south;
    };
    const Case cases[] = {
        {"last of two qualifying rows wins", {{600, 700, 4, 2}, {1500, 1600, 4, 2}, {100, 100, 4, 2}}, 1500, 1600},
        {"(500, 2000) qualifies", {{1000, 1000, 4, 2}, {500, 2000, 4, 2}, {499, 1000, 4, 2}}, 500, 2000},
        {"(499, 1000) and (1000, 2001) do not", {{1200, 800, 4, 2}, {499, 1000, 4, 2}, {1000, 2001, 4, 2}}, 1200, 800},
        {"none qualifies: the old start stays", {{499, 1000, 4, 2}, {1000, 2001, 4, 2}, {0, 0, 0, 0}}, 777, 888},
    };
    for (const Case& c : cases) {
        // A fresh object drops the rows and the start position of the previous case, which would
        // otherwise carry over.
        q = BasQor{};
        // No band in the cases lies at 777 or 888, so finding these values afterwards proves that
        // the start was left alone.
        q.StartEast = 777;
        q.StartSouth = 888;
        scattered(c.bands);
        assembleBandList(q);
        EXPECT_EQ(q.StartEast, c.east) << c.what;
        EXPECT_EQ(q.StartSouth, c.south) << c.what;
    }
}

TEST(FieldGeneration, StartRunClearsFlagsAndRunsTheStagesInOrder) {
    BasQor q;
    // Values other than 5000 go in first, so finding 5000 afterwards shows that the run wrote
    // them.
    for (auto& list : q.FlagScrX) list.fill(270);
    for (auto& list : q.FlagScrY) list.fill(-3);
    q.StartEast = 1;
    ClockRandom clock;
    startRun(q, clock, {});
    for (int flag = 1; flag <= 4; ++flag) {
        for (int t = 1; t <= 20; ++t) {
            EXPECT_EQ(q.FlagScrX[flag][t], 5000);
            EXPECT_EQ(q.FlagScrY[flag][t], 5000);
        }
    }

    // The stages one by one from the same draws give the same field.
    const ClusterChoice low{true, false, false, true};
    BasQor run, byStage;
    // Two generators with the same seed give both sides the same numbers. The stages share one
    // stream of draws, so swapping two of them, or one extra draw in any stage, would change what
    // follows.
    SeededRandom a(99), b(99);
    startRun(run, a, low);
    fixClusterLevel(byStage, b, low);
    drawScatteredBands(byStage, b);
    thinScatteredBands(byStage, b);
    layOutBlocks(byStage, b);
    fillBlocks(byStage, b);
    assembleBandList(byStage);
    EXPECT_TRUE(sameBands(run, byStage));
    EXPECT_EQ(run.NumBndScat, byStage.NumBndScat);
    EXPECT_EQ(run.LocEast, byStage.LocEast);
    // Equal next draws show that both ways used the same number of draws, which equal bands alone
    // would not prove.
    EXPECT_EQ(a.next(), b.next());

    // An empty script fails at the first draw. The reseed is counted all the same, so it must
    // happen before anything is drawn.
    ScriptedRandom dry;
    EXPECT_THROW(startRun(q, dry, {}), std::runtime_error);
    EXPECT_EQ(dry.reseeds(), 1);
}

TEST(FieldGeneration, TitleDefaults) {
    BasQor q;
    ScriptedRandom rng;
    titleDefaults(q, rng);
    // The script is empty and nothing is thrown, so setting the defaults reseeds the generator
    // without taking a draw.
    EXPECT_EQ(rng.reseeds(), 1);
    EXPECT_EQ(q.VisRange, 100);
    EXPECT_EQ(q.SearchHr, 10);
}

TEST(FieldGeneration, InvariantsOfManyFields) {
    struct Case {
        const char* what;
        ClusterChoice choice;
        int16_t level;  // 0: drawn
        bool clock;
        int fields;
    };
    const Case cases[] = {
        {"High", {true, true, false, false}, 1, false, 40},
        {"Medium", {true, false, true, false}, 2, false, 40},
        {"Low", {true, false, false, true}, 3, false, 40},
        {"drawn level", {}, 0, false, 60},
        {"clock, drawn level", {}, 0, true, 30},
    };
    // Indexed by cluster level, with row 0 as filler. The scattered count runs from the level's
    // base to twice that base, so 50 gives 50..100. The passes run from 2 to the cluster factor
    // plus 1, so factor 5 gives 2..6.
    const int16_t scatRange[4][2] = {{0, 0}, {50, 100}, {125, 250}, {200, 400}};
    const int16_t passRange[4][2] = {{0, 0}, {2, 6}, {2, 4}, {2, 2}};
    const std::set<int16_t> scatRads = {3, 4, 6, 7, 8, 10, 11};
    const std::set<int16_t> scatSizes = {1, 2, 4, 6, 8, 12, 16};

    for (const Case& c : cases) {
        for (int f = 0; f < c.fields; ++f) {
            // Each case starts at its own multiple of 1000 and has fewer than 1000 fields, so no
            // seed is used twice. Field 3 of "Low", the case at index 2, has seed 2003.
            SeededRandom seeded(static_cast<uint32_t>(1000 * (&c - cases) + f));
            ClockRandom clock;
            // The cast gives the conditional a common base type; two unrelated derived classes
            // would not compile here.
            Random& rng = c.clock ? static_cast<Random&>(clock) : seeded;
            BasQor q;
            startRun(q, rng, c.choice);
            const std::string at = std::string(c.what) + " field " + std::to_string(f);

            // Cluster parameters and scattered bands.
            if (c.level != 0) {
                ASSERT_EQ(q.ClustLevel, c.level) << at;
            }
            ASSERT_GE(q.ClustLevel, 1) << at;
            ASSERT_LE(q.ClustLevel, 3) << at;
            EXPECT_GE(q.NumBndScat, scatRange[q.ClustLevel][0]) << at;
            EXPECT_LE(q.NumBndScat, scatRange[q.ClustLevel][1]) << at;
            EXPECT_GE(q.NumClustPass, passRange[q.ClustLevel][0]) << at;
            EXPECT_LE(q.NumClustPass, passRange[q.ClustLevel][1]) << at;
            for (int i = 1; i <= q.NumBndScat; ++i) {
                // Thinned rows stay inside NumBndScat, so the loop must expect zero rows between
                // live ones.
                if (q.ScatRad[i] == 0) {
                    ASSERT_EQ(q.ScatX[i] | q.ScatY[i] | q.ScatSize[i], 0) << at;
                    continue;
                }
                ASSERT_TRUE(q.ScatX[i] >= 0 && q.ScatX[i] <= 2499 && q.ScatY[i] >= 0 && q.ScatY[i] <= 2499) << at;
                ASSERT_TRUE(scatRads.count(q.ScatRad[i]) && scatSizes.count(q.ScatSize[i])) << at;
            }

            // Six blocks of 2..401 bands inside their rectangles.
            ASSERT_EQ(q.NumBlk, 6) << at;
            int total = q.NumBndScat;
            for (int k = 1; k <= 6; ++k) {
                const BlockBands& blk = q.Blk[static_cast<size_t>(k)];
                total += blk.NumBnd;
                // The budget is at least 1200 and one band takes at most 1000, so a second always
                // follows. At the other end, 400 bands of 25 reach the largest budget of 10000
                // exactly, and an exact sum admits one more, hence 401.
                EXPECT_TRUE(blk.NumBnd >= 2 && blk.NumBnd <= 401) << at << " block " << k;
                EXPECT_TRUE(q.BlkX[k] >= 20 && q.BlkX[k] <= 2019 && q.BlkY[k] >= 20 && q.BlkY[k] <= 2019) << at;
                EXPECT_TRUE(q.BlkW[k] >= 200 && q.BlkW[k] <= 500 && q.BlkH[k] >= 200 && q.BlkH[k] <= 500) << at;
                EXPECT_TRUE(blk.W >= 200 && blk.W <= 500 && blk.H >= 200 && blk.H <= 500) << at;
                // Blocks 4 to 6 draw their fill size anew, so only the first three must agree with
                // the layout.
                if (k <= 3) {
                    EXPECT_TRUE(blk.W == q.BlkW[k] && blk.H == q.BlkH[k]) << at;
                }
                // The bounds use the layout size BlkW and BlkH, not the filled size, because the
                // point is placed before the blocks are filled. In blocks 4 to 6 it may lie
                // outside the filled part.
                EXPECT_TRUE(q.LocEast[k] >= q.BlkX[k] && q.LocEast[k] <= q.BlkX[k] + q.BlkW[k] - 1) << at;
                EXPECT_TRUE(q.LocNorth[k] >= q.BlkY[k] && q.LocNorth[k] <= q.BlkY[k] + q.BlkH[k] - 1) << at;
                EXPECT_EQ(q.BlkArea[k], blk.W * blk.H) << at;
                // The ends are 3 per cent of 200 * 200, which is 1200, and 4 per cent of 500 *
                // 500, which is 10000.
                EXPECT_TRUE(q.BlkBndArea[k] >= 1200 && q.BlkBndArea[k] <= 10000) << at;
                for (int i = 1; i <= blk.NumBnd; ++i) {
                    ASSERT_TRUE(blk.X[i] >= q.BlkX[k] && blk.X[i] <= q.BlkX[k] + blk.W - 1) << at;
                    ASSERT_TRUE(blk.Y[i] >= q.BlkY[k] && blk.Y[i] <= q.BlkY[k] + blk.H - 1) << at;
                    ASSERT_TRUE(blk.Rad[i] >= 3 && blk.Rad[i] <= 18 && blk.Size[i] >= 1 && blk.Size[i] <= 50) << at;
                }
            }

            // The band list and its companions.
            ASSERT_EQ(q.NumBnd, total) << at;
            const size_t rows = static_cast<size_t>(q.NumBnd) + 1;
            for (const List16* l : {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize, &q.BndVis, &q.BndSeen, &q.BlockFound,
                                    &q.SprayX, &q.SprayY, &q.SprayRad, &q.SpraySize, &q.MapX, &q.MapY, &q.MapRad}) {
                ASSERT_EQ(l->size(), rows) << at;
                ASSERT_EQ((*l)[0], 0) << at;
            }
            for (const List16* l : {&q.BndVis, &q.BndSeen, &q.BlockFound}) ASSERT_EQ(*l, List16(rows, 0)) << at;
            ASSERT_EQ(q.SprayX, q.BndX) << at;
            ASSERT_EQ(q.SprayY, q.BndY) << at;
            ASSERT_EQ(q.SprayRad, q.BndRad) << at;
            ASSERT_EQ(q.SpraySize, q.BndSize) << at;

            // The scattered and block lists must come through the assembly unchanged, since the
            // unreduced band list is rebuilt from them here.
            BasQor ref = mergedInputs(q);
            removeOverlapsReference(ref);
            ASSERT_TRUE(sameBands(q, ref)) << at << ": differs from the reference";

            std::vector<int> liveRows;
            for (int i = 1; i <= q.NumBnd; ++i) {
                if (q.BndRad[i] == 0) {
                    ASSERT_EQ(q.BndX[i] | q.BndY[i] | q.BndSize[i], 0) << at << " row " << i;
                    ASSERT_EQ(q.MapX[i] | q.MapY[i] | q.MapRad[i], 0) << at << " row " << i;
                    continue;
                }
                liveRows.push_back(i);
                // The upper bound is the largest block corner plus the largest width less one:
                // 2019 + 500 - 1 = 2518.
                ASSERT_TRUE(q.BndX[i] >= 0 && q.BndX[i] <= 2518 && q.BndY[i] >= 0 && q.BndY[i] <= 2518) << at;
                ASSERT_TRUE(q.BndRad[i] >= 3 && q.BndRad[i] <= 18 && q.BndSize[i] >= 1 && q.BndSize[i] <= 50) << at;
                ASSERT_TRUE(q.MapRad[i] >= 1 && q.MapRad[i] <= 3) << at << " row " << i;
                ASSERT_EQ(q.MapX[i], q.BndX[i] / 5) << at;
                ASSERT_EQ(q.MapY[i], q.BndY[i] / 5) << at;
            }
            // Every pair of live rows is compared directly, so this check depends on neither
            // removal method.
            for (size_t a = 0; a < liveRows.size(); ++a) {
                for (size_t b = a + 1; b < liveRows.size(); ++b) {
                    const int i = liveRows[a], j = liveRows[b];
                    ASSERT_FALSE(std::abs(q.BndX[i] - q.BndX[j]) <= 20 && std::abs(q.BndY[i] - q.BndY[j]) <= 20)
                        << at << ": rows " << i << " and " << j;
                }
            }
            for (int flag = 1; flag <= 4; ++flag) {
                for (int t = 1; t <= 20; ++t) {
                    ASSERT_TRUE(q.FlagScrX[flag][t] == 5000 && q.FlagScrY[flag][t] == 5000) << at;
                }
            }
        }
    }
}

TEST(FieldGeneration, LargestFieldMatchesTheReference) {
    // 400 scattered bands and six full blocks of 401 bands, 2806 rows.
    SeededRandom rng(7);
    BasQor q;
    // The inputs are set by hand because random fields would hardly ever reach the maximum in
    // every block at once.
    q.NumBndScat = 400;
    for (int i = 1; i <= 400; ++i) {
        q.ScatX[i] = static_cast<int16_t>(rng.next() * 2500.0f);
        q.ScatY[i] = static_cast<int16_t>(rng.next() * 2500.0f);
        // Overlap depends on the centres alone, so one radius and one size do for all the
        // scattered rows.
        q.ScatRad[i] = 4;
        q.ScatSize[i] = 2;
    }
    for (int k = 1; k <= 6; ++k) {
        BlockBands& blk = q.Blk[static_cast<size_t>(k)];
        blk.NumBnd = 401;
        // A corner is at most 2019 and the offset at most 499, so centres reach 2518 at most.
        // Squeezing 401 bands into one 500 by 500 square makes many of them overlap.
        const int x0 = 20 + static_cast<int>(rng.next() * 2000.0f), y0 = 20 + static_cast<int>(rng.next() * 2000.0f);
        for (int i = 1; i <= 401; ++i) {
            blk.X[i] = static_cast<int16_t>(x0 + static_cast<int>(rng.next() * 500.0f));
            blk.Y[i] = static_cast<int16_t>(y0 + static_cast<int>(rng.next() * 500.0f));
            blk.Rad[i] = 3;
            blk.Size[i] = 1;
        }
    }
    assembleBandList(q);
    ASSERT_EQ(q.NumBnd, 2806);
    BasQor ref = mergedInputs(q);
    removeOverlapsReference(ref);
    EXPECT_TRUE(sameBands(q, ref));
}
