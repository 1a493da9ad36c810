// One small field made by the title button's whole generation from a script in
// which no two draws are equal, with every row the generation writes worked out
// here from those draws. Two draws of a stage used the other way round, a size
// table read for the wrong block, a floor where a value is rounded (or the
// reverse), a bound moved by one or a stage run out of turn changes some row.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "field/Generator.h"

using namespace dorvak;

namespace {

// A draw u with u x scale = v, near enough that floor(v) and round(v) hold.
// Every v below has a fraction of at least one half, so a floor and a rounding
// of it differ.
float at(double v, double scale) { return static_cast<float>(v / scale); }

// Rows 1 to 6 of the scattered bands lie in the middle of the field, where the
// thinning squares reach: u x 2500 for east and south, then 143u + 1 for the class.
struct Scattered {
    double east, south, cls;
};
const Scattered kMiddle[] = {
    {1234.6, 1347.7, 86.6},   // (1234, 1347), class 87: radius 7, size 6
    {1601.6, 1560.7, 10.6},   // (1601, 1560), class 11: 4, 2
    {1850.6, 1111.7, 140.6},  // (1850, 1111), class 141: 11, 16
    {1003.6, 1034.7, 36.6},   // (1003, 1034), class 37: 6, 4
    {700.6, 1642.7, 114.6},   // (700, 1642), class 115: 8, 8
    {1483.6, 768.7, 132.6},   // (1483, 768), class 133: 10, 12
};

// Rows 7 to 51 lie along the north margin, which no square reaches: row i at
// (53 (i - 6), 106 - i), 53 apart, its class the first of row (i - 7) mod 7 of
// the scattered table. Each row has a fraction of its own, so no draw repeats.
constexpr int kFirstMargin = 7, kScat = 51;
double marginFraction(int i) { return 0.51 + 0.008 * (i - kFirstMargin); }
struct ScatRow {
    int16_t firstClass, rad, size;
};
const ScatRow kScatTable[] = {{2, 3, 1}, {11, 4, 2}, {37, 6, 4}, {87, 7, 6}, {115, 8, 8}, {133, 10, 12}, {141, 11, 16}};
const ScatRow& marginRow(int i) { return kScatTable[(i - kFirstMargin) % 7]; }

// Thinning squares: u x 1500 for the centre east and south (floor + 500), then
// u x 300 for the half side (floor + 100).
struct Square {
    double east, south, half;
};
const Square kPass1[] = {
    {900.6, 800.6, 66.7},    // row 1: (1400, 1300), half 166: west edge 1234, the band's east: removed
    {950.6, 1150.6, 50.7},   // row 2: (1450, 1650), 150: east 1300..1600 and the band at 1601: stays
                             //   (east and south the other way round, 1500..1800 and 1300..1600: removed)
    {1400.6, 800.7, 89.7},   // row 3: (1900, 1300), 189: north edge 1111, the band's south: removed
    {700.6, 600.7, 96.6},    // row 4: (1200, 1100), 196: east 1004..1396 misses 1003 by one
                             //   (a rounded half, 197, reaches it)
    {250.6, 1020.7, 20.8},   // row 5: (750, 1520), 120: south 1400..1640 misses 1642
    {600.6, 300.7, 120.8},   // row 6: (1100, 800), 220: east 880..1320 misses 1483
};
const Square kPass2[] = {
    {95.6, 130.7, 3.8},         // row 1, removed already: (595, 630), 103
    {901.6, 1200.7, 100.8},     // row 2: (1401, 1700), 200: east edge 1601, the band's east: removed
    {160.6, 170.7, 5.8},        // row 3, removed already: (660, 670), 105
    {1200.6, 200.7, 110.6},     // row 4: (1700, 700), 210: east 1490..1910 misses 1003
    {300.6, 1000.7, 42.8},      // row 5: (800, 1500), 142: south edge 1642, the band's south: removed
    {400.65, 1300.65, 150.65},  // row 6: (900, 1800), 250: east 650..1150 misses 1483
};
// A margin row's square in pass p: centre (1800 + i + 60 (p - 1), 500 + i + 60 (p - 1)),
// half side 100 + i + 60 (p - 1); south of 822 at most, it misses the margin.
Square marginSquare(int i, int pass) {
    const double step = i + 60.0 * (pass - 1) + marginFraction(i);
    return {1300.0 + step, step, step};
}

// Block layout: u x 2000 for the corner (floor + 20), u x 300 + 200 for the
// layout width and height (rounded), u x width and u x height for the
// information point's offsets from the corner (floor).
struct Layout {
    double east, south, w, h, locEast, locSouth;
};
const Layout kLayout[] = {
    {880.6, 930.7, 6.6, 32.7, 103.6, 184.7},     // 1: (900, 950), 207 x 233, point (1003, 1134)
    {1040.6, 1055.7, 28.6, 16.7, 200.6, 12.7},   // 2: (1060, 1075), 229 x 217, (1260, 1087)
    {1380.6, 680.7, 30.6, 1.7, 55.6, 190.7},     // 3: (1400, 700), 231 x 202, (1455, 890)
    {1230.6, 1480.7, 117.6, 75.7, 300.6, 7.7},   // 4: (1250, 1500), 318 x 276, (1550, 1507)
    {450.6, 440.7, 254.6, 188.7, 444.6, 380.7},  // 5: (470, 460), 455 x 389, (914, 840)
    {1830.6, 1800.7, 59.6, 104.7, 3.6, 255.7},   // 6: (1850, 1820), 260 x 305, (1853, 2075)
};
const int32_t kLayoutW[] = {0, 207, 229, 231, 318, 455, 260};
const int32_t kLayoutH[] = {0, 233, 217, 202, 276, 389, 305};

// Block fill: blocks 4 to 6 draw their own width and height first (u x 300 + 200,
// rounded); then 2u for the percentage (floor + 3); then per band u x width and
// u x height for the offsets from the corner (floor) and 172u + 1 for the class
// (rounded).
struct BandDraws {
    double east, south, cls;
};
struct Fill {
    double w, h;  // blocks 4 to 6 only
    double perc;
    std::vector<BandDraws> bands;
};
const Fill kFill[] = {
    {0, 0, 0.6, {{123.6, 65.6, 171.6}, {153.6, 154.7, 36.6}, {204.6, 223.6, 143.6}}},
    {0, 0, 0.7, {{13.6, 9.6, 171.65}, {149.6, 179.6, 157.6}}},
    {0, 0, 0.65, {{104.6, 73.6, 143.65}, {158.6, 154.6, 171.7}, {213.6, 24.6, 10.6}}},
    {42.6, 2.7, 0.8, {{13.6, 14.6, 171.75}, {28.6, 21.6, 10.65}, {43.6, 28.6, 143.7}}},
    {2.6, 6.7, 1.6, {{18.6, 174.6, 157.65}, {143.6, 98.6, 36.65}, {30.6, 40.6, 171.8}}},
    {16.6, 36.7, 0.75, {{151.6, 83.6, 10.7}, {143.7, 74.7, 171.85}, {150.7, 181.6, 157.7}}},
};
const int32_t kFilledW[] = {0, 207, 229, 231, 243, 203, 217};
const int32_t kFilledH[] = {0, 233, 217, 202, 203, 207, 237};

// The whole script, in the order the stages draw.
std::vector<float> script() {
    std::vector<float> d;
    d.push_back(at(0.6, 3));  // floor(3u) + 1 = 1: High, base 50, factor 5
    d.push_back(at(0.7, 50)); // round(50 + 50.7) = 51 scattered bands (a floor gives 50)
    for (const Scattered& s : kMiddle) d.insert(d.end(), {at(s.east, 2500), at(s.south, 2500), at(s.cls - 1, 143)});
    for (int i = kFirstMargin; i <= kScat; ++i) {
        const double f = marginFraction(i);
        d.insert(d.end(), {at(53.0 * (i - 6) + f, 2500), at(106.0 - i + f, 2500),
                           at(marginRow(i).firstClass - 2 + f, 143)});
    }
    d.push_back(at(0.6, 5));  // floor(5u) + 2 = 2 passes (a rounding gives 3)
    for (int pass = 1; pass <= 2; ++pass) {
        for (int i = 1; i <= kScat; ++i) {
            const Square sq = i <= 6 ? (pass == 1 ? kPass1 : kPass2)[i - 1] : marginSquare(i, pass);
            d.insert(d.end(), {at(sq.east, 1500), at(sq.south, 1500), at(sq.half, 300)});
        }
    }
    for (int k = 1; k <= 6; ++k) {
        const Layout& l = kLayout[k - 1];
        d.insert(d.end(), {at(l.east, 2000), at(l.south, 2000), at(l.w, 300), at(l.h, 300), at(l.locEast, kLayoutW[k]),
                           at(l.locSouth, kLayoutH[k])});
    }
    for (int k = 1; k <= 6; ++k) {
        const Fill& f = kFill[k - 1];
        if (k >= 4) d.insert(d.end(), {at(f.w, 300), at(f.h, 300)});
        d.push_back(at(f.perc, 2));
        for (const BandDraws& b : f.bands) {
            d.insert(d.end(), {at(b.east, kFilledW[k]), at(b.south, kFilledH[k]), at(b.cls - 1, 172)});
        }
    }
    return d;
}

struct Band {
    int16_t x, y, rad, size;
};

struct Block {
    int16_t x, y;
    int32_t w, h;  // layout
    int16_t locEast, locNorth;
    int32_t filledW, filledH, area, budget;
    std::vector<Band> bands;
};
const Block kBlocks[] = {
    // 207 x 233 = 48231 at 3 per cent: 1446.93, budget 1447. Table A: +1000, +100 = 1100, +400 = 1500: three.
    {900, 950, 207, 233, 1003, 1134, 207, 233, 48231, 1447, {{1023, 1015, 18, 40}, {1053, 1104, 6, 4}, {1104, 1173, 11, 16}}},
    // 229 x 217 = 49693 at 3: 1490.79, 1491. +1000, +600 = 1600: two.
    {1060, 1075, 229, 217, 1260, 1087, 229, 217, 49693, 1491, {{1073, 1084, 18, 40}, {1209, 1254, 14, 24}}},
    // 231 x 202 = 46662 at 3: 1399.86, 1400. +400, +1000 = 1400, the budget exactly, which admits a third (+50).
    {1400, 700, 231, 202, 1455, 890, 231, 202, 46662, 1400, {{1504, 773, 11, 16}, {1558, 854, 18, 40}, {1613, 724, 4, 2}}},
    // Filled 243 x 203 (242.6, 202.7 rounded) = 49329 at 3: 1479.87, 1480. Table B: +1000, +50, +500 = 1550:
    // three (table A's +400 would leave 1450 and admit a fourth). The point lies east of the filled part.
    {1250, 1500, 318, 276, 1550, 1507, 243, 203, 49329, 1480, {{1263, 1514, 18, 50}, {1278, 1521, 5, 2}, {1293, 1528, 11, 16}}},
    // Filled 203 x 207 = 42021 at 4 per cent (2u = 1.6): 1680.84, 1681. +600, +100, +1000 = 1700: three.
    {470, 460, 455, 389, 914, 840, 203, 207, 42021, 1681, {{488, 634, 14, 25}, {613, 558, 6, 5}, {500, 500, 18, 50}}},
    // Filled 217 x 237 = 51429 at 3: 1542.87, 1543. +50, +1000, +600 = 1650: three.
    {1850, 1820, 260, 305, 1853, 2075, 217, 237, 51429, 1543, {{2001, 1903, 5, 2}, {1993, 1894, 18, 50}, {2000, 2001, 14, 25}}},
};

// Rows of the band list with their map rows, after the overlap removal.
struct Row {
    int row;
    Band band;
    int16_t mapX, mapY, mapRad;
};
const Row kMiddleRows[] = {
    {1, {0, 0, 0, 0}, 0, 0, 0},                // thinned in pass 1
    {2, {0, 0, 0, 0}, 0, 0, 0},                // thinned in pass 2
    {3, {0, 0, 0, 0}, 0, 0, 0},                // thinned in pass 1
    {4, {1003, 1034, 6, 4}, 200, 206, 1},      // 200.6, 206.8, radius 1.2
    {5, {0, 0, 0, 0}, 0, 0, 0},                // thinned in pass 2
    {6, {1483, 768, 10, 12}, 296, 153, 2},     // 296.6, 153.6
};
const Row kBlockRows[] = {
    {52, {0, 0, 0, 0}, 0, 0, 0},               // block 1 band 1, 20 east and 19 north of row 4: removed
    {53, {1053, 1104, 6, 4}, 210, 220, 1},     // 210.6, 220.8
    {54, {1104, 1173, 11, 16}, 220, 234, 2},   // 220.8, 234.6, 2.2
    {55, {0, 0, 0, 0}, 0, 0, 0},               // block 2 band 1, 20 east and 20 north of row 53: removed
    {56, {1209, 1254, 14, 24}, 241, 250, 2},   // 241.8, 250.8, 2.8
    {57, {1504, 773, 11, 16}, 300, 154, 2},    // 21 east of row 6: stays
    {58, {1558, 854, 18, 40}, 311, 170, 3},    // 311.6, 170.8, 3.6
    {59, {1613, 724, 4, 2}, 322, 144, 1},      // radius 0.8, raised to 1
    {60, {1263, 1514, 18, 50}, 252, 302, 3},
    {61, {0, 0, 0, 0}, 0, 0, 0},               // block 4 band 2, 15 and 7 from row 60: removed
    {62, {1293, 1528, 11, 16}, 258, 305, 2},   // near row 61 only, which went before its turn; 30 from row 60
    {63, {488, 634, 14, 25}, 97, 126, 2},
    {64, {613, 558, 6, 5}, 122, 111, 1},
    {65, {500, 500, 18, 50}, 100, 100, 3},
    {66, {2001, 1903, 5, 2}, 400, 380, 1},
    {67, {0, 0, 0, 0}, 0, 0, 0},               // block 6 band 2, 8 and 9 from row 66: removed
    {68, {2000, 2001, 14, 25}, 400, 400, 2},
};
constexpr int kRows = 68;  // 51 scattered + 3 + 2 + 3 + 3 + 3 + 3

struct ScriptedField : ::testing::Test {
    BasQor q;
    std::vector<float> draws = script();
    ScriptedRandom rng{draws};

    void SetUp() override {
        for (auto& list : q.FlagScrX) list.fill(270);
        for (auto& list : q.FlagScrY) list.fill(271);
        q.StartEast = 1;
        q.StartSouth = 2;
        // The box clear: the option chosen has no effect and the drawn level stands.
        ASSERT_NO_THROW(startRun(q, rng, {false, false, false, true}));
    }

    static Band bandAt(const List16& x, const List16& y, const List16& rad, const List16& size, int row) {
        const auto r = static_cast<size_t>(row);
        return {x[r], y[r], rad[r], size[r]};
    }
};

void expectBand(const Band& got, const Band& want, const std::string& what) {
    EXPECT_EQ(got.x, want.x) << what;
    EXPECT_EQ(got.y, want.y) << what;
    EXPECT_EQ(got.rad, want.rad) << what;
    EXPECT_EQ(got.size, want.size) << what;
}

}  // namespace

TEST_F(ScriptedField, EveryDrawDiffersAndAllAreUsed) {
    EXPECT_EQ(std::set<float>(draws.begin(), draws.end()).size(), draws.size());
    EXPECT_EQ(rng.used(), draws.size());
    EXPECT_EQ(rng.reseeds(), 1);
    for (int flag = 1; flag <= 4; ++flag) {
        for (int t = 1; t <= 20; ++t) {
            EXPECT_EQ(q.FlagScrX[flag][t], 5000);
            EXPECT_EQ(q.FlagScrY[flag][t], 5000);
        }
    }
}

TEST_F(ScriptedField, LevelScatteredBandsAndThinning) {
    EXPECT_EQ(q.ClustLevel, 1);
    EXPECT_EQ(q.NumBndBase, 50);
    EXPECT_EQ(q.ClustFactor, 5);
    EXPECT_EQ(q.NumBndScat, kScat);
    EXPECT_EQ(q.NumClustPass, 2);
    for (const Row& r : kMiddleRows) {
        const auto i = static_cast<size_t>(r.row);
        expectBand({q.ScatX[i], q.ScatY[i], q.ScatRad[i], q.ScatSize[i]}, r.band, "scattered row " + std::to_string(i));
    }
    for (int i = kFirstMargin; i <= kScat; ++i) {
        const Band want{static_cast<int16_t>(53 * (i - 6)), static_cast<int16_t>(106 - i), marginRow(i).rad,
                        marginRow(i).size};
        expectBand({q.ScatX[i], q.ScatY[i], q.ScatRad[i], q.ScatSize[i]}, want, "scattered row " + std::to_string(i));
    }
}

TEST_F(ScriptedField, BlockLayoutAndFill) {
    EXPECT_EQ(q.NumBlk, 6);
    for (int k = 1; k <= 6; ++k) {
        const Block& b = kBlocks[k - 1];
        const BlockBands& blk = q.Blk[static_cast<size_t>(k)];
        const std::string where = "block " + std::to_string(k);
        EXPECT_EQ(q.BlkX[k], b.x) << where;
        EXPECT_EQ(q.BlkY[k], b.y) << where;
        EXPECT_EQ(q.BlkW[k], b.w) << where;
        EXPECT_EQ(q.BlkH[k], b.h) << where;
        EXPECT_EQ(q.LocEast[k], b.locEast) << where;
        EXPECT_EQ(q.LocNorth[k], b.locNorth) << where;
        EXPECT_EQ(blk.W, b.filledW) << where;
        EXPECT_EQ(blk.H, b.filledH) << where;
        EXPECT_EQ(q.BlkArea[k], b.area) << where;
        EXPECT_EQ(q.BlkBndArea[k], b.budget) << where;
        ASSERT_EQ(blk.NumBnd, static_cast<int16_t>(b.bands.size())) << where;
        for (size_t i = 1; i <= b.bands.size(); ++i) {
            expectBand({blk.X[i], blk.Y[i], blk.Rad[i], blk.Size[i]}, b.bands[i - 1],
                       where + " band " + std::to_string(i));
        }
    }
}

TEST_F(ScriptedField, BandListCopiesAndStart) {
    ASSERT_EQ(q.NumBnd, kRows);
    const size_t rows = kRows + 1;
    for (const List16* l : {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize, &q.BndVis, &q.BndSeen, &q.BlockFound,
                            &q.SprayX, &q.SprayY, &q.SprayRad, &q.SpraySize, &q.MapX, &q.MapY, &q.MapRad}) {
        ASSERT_EQ(l->size(), rows);
        EXPECT_EQ((*l)[0], 0);
    }
    for (const List16* l : {&q.BndVis, &q.BndSeen, &q.BlockFound}) EXPECT_EQ(*l, List16(rows, 0));

    std::vector<Row> want(std::begin(kMiddleRows), std::end(kMiddleRows));
    for (int i = kFirstMargin; i <= kScat; ++i) {
        const int16_t x = static_cast<int16_t>(53 * (i - 6)), y = static_cast<int16_t>(106 - i);
        // Radii 3 to 9 map to 1 pixel, 10 and 11 to 2.
        want.push_back({i, {x, y, marginRow(i).rad, marginRow(i).size}, static_cast<int16_t>(x / 5),
                        static_cast<int16_t>(y / 5), static_cast<int16_t>(marginRow(i).rad >= 10 ? 2 : 1)});
    }
    want.insert(want.end(), std::begin(kBlockRows), std::end(kBlockRows));
    ASSERT_EQ(want.size(), static_cast<size_t>(kRows));
    for (const Row& r : want) {
        const std::string where = "row " + std::to_string(r.row);
        expectBand(bandAt(q.BndX, q.BndY, q.BndRad, q.BndSize, r.row), r.band, where);
        expectBand(bandAt(q.SprayX, q.SprayY, q.SprayRad, q.SpraySize, r.row), r.band, "spray " + where);
        const auto i = static_cast<size_t>(r.row);
        EXPECT_EQ(q.MapX[i], r.mapX) << where;
        EXPECT_EQ(q.MapY[i], r.mapY) << where;
        EXPECT_EQ(q.MapRad[i], r.mapRad) << where;
    }

    // Rows 4, 6, 53 to 62 (live), 64 and 65 lie within 500..2000 on both axes;
    // 63 (east 488), 66 (east 2001) and 68 (south 2001) do not, nor 67 since its
    // removal (it stood at (1993, 1894)). The last is row 65, on both lower bounds.
    EXPECT_EQ(q.StartEast, 500);
    EXPECT_EQ(q.StartSouth, 500);
}
