/*
 * Checks the steps that prepare a field for a search: drawing sighting distances, clearing the
 * list of found blocks, listing blocks as local information and thinning bands for an aerial
 * search. The tests build a small field in a BasQor, run one step on it and compare the lists with
 * values worked out by hand. Rows count from 1 and entry 0 is unused. Two steps keep a running
 * counter in the BasQor, LocalCnt and CntPerVis, so their result depends on earlier loads as well
 * as on the current settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "search/SearchLoad.h"
#include "state/Random.h"

using namespace dorvak;

namespace {

// A field of n rows whose values tell the rows apart.
BasQor field(int n) {
    BasQor q;
    q.NumBnd = static_cast<int16_t>(n);
    for (List16* list : {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize, &q.BndVis, &q.BndSeen}) createList(*list, n);
    for (int i = 1; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        q.BndX[r] = static_cast<int16_t>(100 + i);
        q.BndY[r] = static_cast<int16_t>(200 + i);
        // The radius runs from 3 to 18 and is never 0, so a zero radius can only come from a
        // removal.
        q.BndRad[r] = static_cast<int16_t>(3 + i % 16);
        q.BndSize[r] = static_cast<int16_t>(1 + i % 50);
    }
    return q;
}

// A removed row has radius and both coordinates at zero. Its size is left out because removal
// keeps it.
bool removed(const BasQor& q, int i) {
    const auto r = static_cast<std::size_t>(i);
    return q.BndRad[r] == 0 && q.BndX[r] == 0 && q.BndY[r] == 0;
}

// Checks that exactly the rows in `kept` keep their band, and that every row keeps its size.
void expectKept(const BasQor& q, const std::set<int>& kept) {
    // field() depends on the row count alone, so a second call gives the values from before the
    // step under test.
    const BasQor fresh = field(q.NumBnd);
    for (int i = 1; i <= q.NumBnd; ++i) {
        const auto r = static_cast<std::size_t>(i);
        EXPECT_EQ(q.BndSize[r], fresh.BndSize[r]) << "row " << i;
        if (kept.count(i)) {
            EXPECT_EQ(q.BndRad[r], fresh.BndRad[r]) << "row " << i;
            EXPECT_EQ(q.BndX[r], fresh.BndX[r]) << "row " << i;
            EXPECT_EQ(q.BndY[r], fresh.BndY[r]) << "row " << i;
        } else {
            EXPECT_TRUE(removed(q, i)) << "row " << i;
        }
    }
}

std::set<int> rowsWhere(int n, bool (*keep)(int)) {
    std::set<int> s;
    for (int i = 1; i <= n; ++i)
        if (keep(i)) s.insert(i);
    return s;
}

}  // namespace

TEST(SearchLoad, SightingDistanceIsTwentyTimesTheDrawPlusFive) {
    BasQor q = field(6);
    const float belowTwentieth = std::nextafter(0.05f, 0.0f);
    const float belowOne = std::nextafter(1.0f, 0.0f);
    ScriptedRandom rnd{0.0f, belowTwentieth, 0.05f, 0.5f, 0.95f, belowOne};
    fillSightingDistances(q, rnd);
    EXPECT_EQ(rnd.remaining(), 0u);  // one draw per row
    // Fractions are cut off, not rounded: 0.5 gives 10 + 5 = 15. As a float, 0.95 is slightly too
    // small, so twenty times it stays under 19 and the result is 18 + 5 = 23. The largest draw
    // below 1 gives 19 + 5 = 24.
    EXPECT_EQ(q.BndVis, (List16{0, 5, 5, 6, 15, 23, 24}));
}

TEST(SearchLoad, EveryRowGetsASightingDistanceFrom5To24) {
    BasQor q = field(2806);
    q.BndRad[7] = 0;  // removed rows get one too
    SeededRandom rnd(11);
    fillSightingDistances(q, rnd);
    EXPECT_EQ(q.BndVis[0], 0);
    std::set<int16_t> seen;
    for (int i = 1; i <= q.NumBnd; ++i) {
        const int16_t v = q.BndVis[static_cast<std::size_t>(i)];
        ASSERT_GE(v, 5) << "row " << i;
        ASSERT_LE(v, 24) << "row " << i;
        seen.insert(v);
    }
    // Twenty different values within 5 to 24 mean that each of them occurred.
    EXPECT_EQ(seen.size(), 20u);
}

TEST(SearchLoad, NoBandsDrawNothing) {
    BasQor q;
    ScriptedRandom rnd;  // throws on any draw
    EXPECT_NO_THROW(fillSightingDistances(q, rnd));
}

TEST(SearchLoad, BlockFoundIsCreatedZeroForTheCurrentRows) {
    BasQor q = field(10);
    // Old contents of another length, with values other than zero, show that the list is replaced
    // and not just extended.
    q.BlockFound = {0, 7, 8, 9};
    createBlockFound(q);
    EXPECT_EQ(q.BlockFound, List16(11, 0));
}

TEST(SearchLoad, SomeListsEveryOtherBlockAndCountsOnAcrossLoads) {
    BasQor q;
    q.NumBlk = 6;
    for (int k = 1; k <= 6; ++k) {
        q.LocEast[static_cast<std::size_t>(k)] = static_cast<int16_t>(100 * k);
        q.LocNorth[static_cast<std::size_t>(k)] = static_cast<int16_t>(100 * k + 5);
    }
    q.LocalInfo = 2;

    // LocalCnt goes up by one per block, listed or not. The first load counts 1 to 6 and leaves
    // out 1, 3 and 5.
    const ClusterLists first = clusterLists(q);
    EXPECT_EQ(first.east, (std::vector<int16_t>{200, 400, 600}));
    EXPECT_EQ(first.north, (std::vector<int16_t>{205, 405, 605}));

    const ClusterLists second = clusterLists(q);  // LocalCnt 7 to 12: only 7 and 9 are left out
    // Block 5 has count 11 and is listed now, although it was left out at count 5.
    EXPECT_EQ(second.east, (std::vector<int16_t>{200, 400, 500, 600}));
    EXPECT_EQ(second.north, (std::vector<int16_t>{205, 405, 505, 605}));

    EXPECT_EQ(clusterLists(q).east.size(), 6u);
    EXPECT_EQ(q.LocalCnt, 18);
}

TEST(SearchLoad, AllAndNoneListEveryBlockAndStillCount) {
    for (int16_t mode : {int16_t{0}, int16_t{1}}) {
        BasQor q;
        q.NumBlk = 6;
        q.LocEast = {0, 1, 2, 3, 4, 5, 6};
        q.LocalInfo = mode;
        EXPECT_EQ(clusterLists(q).east, (std::vector<int16_t>{1, 2, 3, 4, 5, 6})) << "mode " << mode;
        EXPECT_EQ(q.LocalCnt, 6);
    }
}

TEST(SearchLoad, ThinningKeepsTheFirstPerVisRowsOfEveryTwenty) {
    BasQor q = field(45);
    q.AirSearch = 1;
    q.PerVis = 3;
    thinByShareSeen(q);
    // A run of twenty starts at rows 1, 21 and 41, and the first three rows of each run stay.
    expectKept(q, {1, 2, 3, 21, 22, 23, 41, 42, 43});
    EXPECT_EQ(q.CntPerVis, 5);  // 45 rows into runs of twenty
}

TEST(SearchLoad, ThinningAtTheEndsOfTheShare) {
    BasQor none = field(45);
    none.AirSearch = 1;
    none.PerVis = 0;
    thinByShareSeen(none);
    expectKept(none, {});

    BasQor all = field(45);
    all.AirSearch = 1;
    all.PerVis = 20;
    thinByShareSeen(all);
    expectKept(all, rowsWhere(45, [](int) { return true; }));

    BasQor half = field(45);
    half.AirSearch = 1;
    half.PerVis = 10;
    thinByShareSeen(half);
    expectKept(half, rowsWhere(45, [](int i) { return (i - 1) % 20 < 10; }));
}

TEST(SearchLoad, ThinningCarriesItsRunOverToTheNextLoad) {
    BasQor q = field(25);
    q.AirSearch = 1;
    q.PerVis = 3;
    thinByShareSeen(q);
    EXPECT_EQ(q.CntPerVis, 5);

    // A fresh load on a new field of the same size continues the run at 6.
    BasQor next = field(25);
    next.AirSearch = 1;
    next.PerVis = 3;
    next.CntPerVis = q.CntPerVis;
    // Row 1 has count 6, so row 15 completes the run at 20 and row 16 starts a new one. Rows 16 to
    // 18 are therefore the ones kept, and the counter ends at 5 + 25 - 20 = 10.
    thinByShareSeen(next);
    expectKept(next, {16, 17, 18});
    EXPECT_EQ(next.CntPerVis, 10);
}

TEST(SearchLoad, GroundSearchIsNotThinned) {
    BasQor q = field(30);
    q.AirSearch = 0;
    // In an aerial search a share of 0 would remove every row, so full rows here prove that the
    // step was skipped. The counter must also stay where it was.
    q.PerVis = 0;
    q.CntPerVis = 4;
    thinByShareSeen(q);
    expectKept(q, rowsWhere(30, [](int) { return true; }));
    EXPECT_EQ(q.CntPerVis, 4);
}
