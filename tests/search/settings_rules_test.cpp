// The settings screen's rules: the scroll bars' conversions and Continue.
#include <gtest/gtest.h>

#include <cmath>

#include "search/SettingsRules.h"
#include "state/BasQor.h"

using namespace dorvak;

namespace {
// One bar position with the hectares it must show and the radius it must store. The table lists
// all 21 positions, so a ladder step that begins one position early or late fails on its own row.
struct SizeCase {
    int v;
    double shownHa;
    int16_t radVis;
};

// Every position of hsbSizeVis: v / 4 hectares and the radius ladder.
const SizeCase kSizeCases[] = {
    {0, 0.0, 0},   {1, 0.25, 3},  {2, 0.5, 4},   {3, 0.75, 6},  {4, 1.0, 6},   {5, 1.25, 7},  {6, 1.5, 7},
    {7, 1.75, 8},  {8, 2.0, 8},   {9, 2.25, 10}, {10, 2.5, 10}, {11, 2.75, 10}, {12, 3.0, 10}, {13, 3.25, 11},
    {14, 3.5, 11}, {15, 3.75, 11}, {16, 4.0, 11}, {17, 4.25, 13}, {18, 4.5, 13}, {19, 4.75, 13}, {20, 5.0, 13},
};
}  // namespace

TEST(SettingsRules, SizeBarFollowsTheRadiusLadderAtEveryPosition) {
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(c.v);
        BasQor q;
        // 99 is on no step of the ladder, so a call that forgets to store is caught even at
        // position 0, where the right answer is 0.
        q.RadVis = 99;
        EXPECT_EQ(radiusForBarValue(c.v), c.radVis);
        EXPECT_DOUBLE_EQ(sizeVisScrolled(q, c.v), c.shownHa);
        EXPECT_EQ(q.RadVis, c.radVis);
    }
}

TEST(SettingsRules, EachLadderRadiusIsTheCircleOfItsUpperArea) {
    // sqrt(area * 10000 / pi) / 10 rounded, at the top bar value of each step.
    const struct {
        // The last bar position of a step, where the area v / 4 equals upperHa: position 12 is 3
        // ha.
        int topV;
        double upperHa;
    } steps[] = {{1, 0.25}, {2, 0.5}, {4, 1}, {6, 1.5}, {8, 2}, {12, 3}, {16, 4}, {20, 5}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.topV);
        // The inner root gives metres and the last division tens of metres. For 1 ha, sqrt(10000 /
        // pi) is 56.4 m, so 5.64, which rounds to the radius 6 stored at position 4.
        const double r = std::sqrt(s.upperHa * 10000.0 / 3.14159265358979) / 10.0;
        EXPECT_EQ(radiusForBarValue(s.topV), static_cast<int16_t>(std::lround(r)));
    }
}

TEST(SettingsRules, MetresRoundDownToFieldUnits) {
    const struct {
        int metres;
        int16_t units;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {237, 23}, {239, 23}, {240, 24}, {499, 49}, {500, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(metresToUnits(c.metres), c.units);
        BasQor q;
        // The bar shows the metres unrounded while the setting keeps whole tens: 237 is shown as
        // 237 but stored as 23.
        EXPECT_DOUBLE_EQ(rangeScrolled(q, c.metres), c.metres);
        EXPECT_EQ(q.VisRange, c.units);
    }
}

TEST(SettingsRules, EachBarWritesItsOwnSettingAndShowsItsUnits) {
    BasQor q;
    // Starting values differ from those scrolled to below, so each write shows, the one to 0
    // included.
    q.VisRange = 100;
    q.SearchHr = 10;

    EXPECT_DOUBLE_EQ(flyHrScrolled(q, 0), 0);
    EXPECT_EQ(q.SearchHr, 0);
    EXPECT_DOUBLE_EQ(flyHrScrolled(q, 6), 6);
    EXPECT_EQ(q.SearchHr, 6);

    EXPECT_DOUBLE_EQ(perVisScrolled(q, 4), 20);  // shows 5 x v, keeps v
    EXPECT_EQ(q.PerVis, 4);
    EXPECT_DOUBLE_EQ(perVisScrolled(q, 20), 100);
    EXPECT_EQ(q.PerVis, 20);

    // One position is a quarter on the read-out and 25 units in VisRange, so position 10 shows 2.5
    // and stores 250.
    EXPECT_DOUBLE_EQ(visAirScrolled(q, 1), 0.25);
    EXPECT_EQ(q.VisRange, 25);
    EXPECT_DOUBLE_EQ(visAirScrolled(q, 10), 2.5);
    EXPECT_EQ(q.VisRange, 250);

    // This bar shares SearchHr with flyHrScrolled, so it replaces the 6 stored above.
    EXPECT_DOUBLE_EQ(timeScrolled(q, 40), 40);
    EXPECT_EQ(q.SearchHr, 40);

    // Nothing else moved.
    EXPECT_EQ(q.RadVis, 0);
    EXPECT_EQ(q.AirSearch, 0);
    EXPECT_EQ(q.VRange, 0);
}

TEST(SettingsRules, ClusterLevelNames) {
    EXPECT_STREQ(clusterLevelName(1), "High");
    EXPECT_STREQ(clusterLevelName(2), "Medium");
    EXPECT_STREQ(clusterLevelName(3), "Low");
    // Numbers outside 1 to 3 give a null pointer, not an empty string, so a caller must test the
    // result before using it as text.
    EXPECT_EQ(clusterLevelName(0), nullptr);
    EXPECT_EQ(clusterLevelName(4), nullptr);
}

TEST(SettingsRules, ContinueStoresRetainAndCoordinatesFromTheBoxes) {
    const struct {
        bool show, coord, fly;
        int16_t retain, showCoord;
    } cases[] = {
        {false, false, false, 0, 0}, {true, false, false, 1, 0}, {false, true, false, 0, 1},
        {false, false, true, 0, 1},  {true, true, false, 1, 1},
    };
    for (const auto& c : cases) {
        BasQor q;
        // 7 is neither 0 nor 1, so a RetainBnd left unwritten fails in every case.
        q.RetainBnd = 7;
        q.ShowCoord = 1;  // a click on a coordinate box set it; Continue decides again
        storeContinueSettings(q, c.show, c.coord, c.fly);
        EXPECT_EQ(q.RetainBnd, c.retain);
        EXPECT_EQ(q.ShowCoord, c.showCoord);
    }
}
