/*
 * Pins down how doubles become 16- and 32-bit integers or lose decimals, and what two random
 * sources promise: the scripted one replays its values and then throws, the clock one stays from 0
 * up to but not including 1.
 */
#include <gtest/gtest.h>

#include "state/Convert.h"
#include "state/Random.h"

using namespace dorvak;

TEST(Convert, RoundsHalvesToEven) {
    struct Case { double in; int16_t out; };
    // A tie goes to the even neighbour, so 62.5 falls to 62 while 87.5 rises to 88.
    for (auto c : {Case{62.5, 62}, Case{87.5, 88}, Case{237.5, 238}, Case{312.5, 312}, Case{1606.5, 1606},
                   Case{1507.5, 1508}, Case{-0.5, 0}, Case{-1.5, -2}, Case{2.4999, 2}}) {
        EXPECT_EQ(round16(c.in), c.out) << c.in;
    }
}

TEST(Convert, HoldsValuesInsideTheirWidth) {
    EXPECT_EQ(round16(40000.0), 32767);
    EXPECT_EQ(round16(-40000.0), -32768);
    EXPECT_EQ(clamp16(70000), 32767);
    // Floor goes down, not toward zero; a plain cast would give 0 here.
    EXPECT_EQ(floor16(-0.25), -1);
    EXPECT_EQ(floor32(1e12), 2147483647);
}

TEST(Convert, CutsDecimals) {
    EXPECT_DOUBLE_EQ(cutDecimals(2.5756, 2), 2.57);
    EXPECT_DOUBLE_EQ(cutDecimals(1.118, 0), 1.0);
    EXPECT_DOUBLE_EQ(cutDecimals(19.2, 0) / 10, 1.9);
}

TEST(Random, ScriptedSourceFailsLoudlyWhenDry) {
    ScriptedRandom r{0.25f};
    EXPECT_EQ(r.next(), 0.25f);
    EXPECT_THROW(r.next(), std::runtime_error);
}

TEST(Random, ClockSourceStaysInUnitInterval) {
    ClockRandom r;
    for (int i = 0; i < 100000; ++i) {
        const float u = r.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}
