/*
 * Whole search ticks, and single steps of one, run here against fake controls, and the tests check
 * the searcher's position, the clock, the read-outs and the pixels of the view. A tick runs
 * visibility, block search and marking first; unless Pause is selected after those, it goes on to
 * the scene window, the flags, the clock, the move and the bands. BasQor carries the state from
 * one step and one tick to the next, so most cases build a fresh Screen. The searcher stands at
 * pixel (270, 270), and bands and flags are shifted against the move that was really made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/Tick.h"
#include "support/SearchSetup.h"

using namespace dorvak;
using dorvak::test::FakeSearchControls;

namespace {

constexpr uint32_t kBlackPx = 0x000000;
constexpr uint32_t kWhitePx = 0xFFFFFF;

using Screen = dorvak::test::LoadedSearch;

// Stands in for the other rule groups' steps: records the calls, the shifts
// handed on and what the frame had done by then.
struct Recorder {
    // Names of the steps in the order they ran; comparing the whole list catches a step that is
    // missing, repeated or out of place.
    std::vector<std::string> calls;
    std::vector<Step> flagShifts, bandShifts;
    // A snapshot taken inside a step. Position, clock and number of scene windows together tell
    // which parts of the tick had already run.
    struct Seen {
        int32_t east, south;
        double lapse;
        std::size_t windows;
    };
    std::vector<Seen> atFlags, atBands;

    // Builds steps that only record. The lambdas keep this recorder, q and fake by reference, so
    // all three must outlive the returned TickSteps, and q and fake must be the same objects that
    // are passed to searchTick.
    TickSteps steps(const BasQor& q, const FakeSearchControls& fake) {
        TickSteps s;
        s.visibility = [this](BasQor&, SearchControls&) { calls.push_back("visibility"); };
        s.blockSearch = [this](BasQor&, SearchControls&) { calls.push_back("block"); };
        s.marking = [this](BasQor&, SearchControls&) { calls.push_back("marking"); };
        s.flagDrawing = [this, &q, &fake](BasQor&, SearchControls&, Step shift) {
            calls.push_back("flags");
            flagShifts.push_back(shift);
            atFlags.push_back({q.PosEast, q.PosSouth, q.LapseCnt, fake.sceneWindows.size()});
        };
        s.bandLoop = [this, &q, &fake](BasQor&, SearchControls&, Step shift) {
            calls.push_back("bands");
            bandShifts.push_back(shift);
            atBands.push_back({q.PosEast, q.PosSouth, q.LapseCnt, fake.sceneWindows.size()});
        };
        return s;
    }
};

bool sameStep(Step a, Step b) { return a.east == b.east && a.south == b.south; }

const char* captionOf(Heading h) {
    for (const auto& info : kHeadings)
        if (info.heading == h) return info.caption;
    // A heading absent from kHeadings still gives printable text for the trace.
    return "?";
}

}  // namespace

// ---- order of the tick ----

TEST(SearchTick, MovingTickRunsItsStepsInTheFixedOrder) {
    Screen s;
    Recorder rec;
    s.fake.select(Heading::E);
    searchTick(s.q, s.fake, rec.steps(s.q, s.fake));

    EXPECT_EQ(rec.calls, (std::vector<std::string>{"visibility", "block", "marking", "flags", "bands"}));
    ASSERT_EQ(rec.atFlags.size(), 1u);
    // Flags: after the scene window, before the clock and the move.
    EXPECT_EQ(rec.atFlags[0].windows, 1u);
    // The clock still at 0 and the position still at 1000 place the flags before both; the bands
    // below see 3 and 1003.
    EXPECT_EQ(rec.atFlags[0].lapse, 0);
    EXPECT_EQ(rec.atFlags[0].east, 1000);
    // Bands: after the clock and the move.
    EXPECT_EQ(rec.atBands[0].lapse, 3);
    EXPECT_EQ(rec.atBands[0].east, 1003);
    EXPECT_EQ(s.px(282, 270), kBlackPx);  // heading line
}

TEST(SearchTick, PausedTickDrawsNothingAndLeavesTheClock) {
    Screen s;
    Recorder rec;
    s.q.LapseCnt = 300;
    s.fake.select(Heading::Pause);
    // A yellow pixel that survives shows the view was not cleared, and a white centre further down
    // shows the searcher's dot was not drawn either.
    s.fake.view().pset(100, 100, Yellow);  // whatever the view shows stays
    searchTick(s.q, s.fake, rec.steps(s.q, s.fake));

    EXPECT_EQ(rec.calls, (std::vector<std::string>{"visibility", "block", "marking"}));
    EXPECT_TRUE(s.fake.sceneWindows.empty());
    EXPECT_EQ(s.px(100, 100), kPalette[Yellow]);
    EXPECT_EQ(s.px(270, 270), kWhitePx);
    EXPECT_EQ(s.q.LapseCnt, 300);
    // A paused tick must not write the read-outs at all, not even with unchanged values.
    EXPECT_FALSE(s.fake.hasNumber(ReadOut::LapseHr));
    EXPECT_FALSE(s.fake.hasNumber(ReadOut::East));
    EXPECT_EQ(s.q.PosEast, 1000);
}

TEST(SearchTick, PauseClearedByTheMarkingMakesAMovingTickWithoutAStep) {
    Screen s;
    Recorder rec;
    s.fake.select(Heading::Pause);
    TickSteps steps = rec.steps(s.q, s.fake);
    // This replaces the recorder's marking step and drops the selection in the middle of the tick.
    // Pause therefore has to be looked up after marking: a value read at the start of the tick
    // would still stop the drawing and the clock.
    steps.marking = [](BasQor&, SearchControls& ctl) { ctl.clearSelection(); };  // a fourth flag
    searchTick(s.q, s.fake, steps);

    EXPECT_EQ(s.fake.sceneWindows.size(), 1u);
    EXPECT_EQ(s.q.LapseCnt, 3);
    // With no option selected the step is (0, 0), so the clock gains its 3 while the position
    // stays.
    EXPECT_EQ(s.q.PosEast, 1000);
    EXPECT_EQ(s.q.PosSouth, 1200);
    ASSERT_EQ(rec.bandShifts.size(), 1u);
    EXPECT_TRUE(sameStep(rec.bandShifts[0], {0, 0}));
}

// ---- slow-search gate ----

TEST(SearchTick, SlowGateCountsFromZero) {
    BasQor q;
    FakeSearchControls fake;
    fake.setTicked(Box::Slow, true);
    // The gate's answer for one event, and the counter once slowReset has run after it.
    struct Event { bool passes; int16_t cntAfterReset; };
    const std::vector<Event> expected = {{true, 1}, {false, 2}, {false, 3}, {false, 0}, {true, 1}, {false, 2}};
    // Gate and reset work as a pair on every event, held back or not. From 0 the counter goes 1,
    // 2, 3 and then back to 0 on the fourth event, and only the event that brings it to 1 passes.
    for (std::size_t e = 0; e < expected.size(); ++e) {
        EXPECT_EQ(slowGate(q, fake), expected[e].passes) << "event " << e + 1;
        slowReset(q);
        EXPECT_EQ(q.CntSlow, expected[e].cntAfterReset) << "event " << e + 1;
    }
}

TEST(SearchTick, SlowSearchMovesOnOneEventInFour) {
    Screen s;
    s.fake.select(Heading::E);
    s.fake.setTicked(Box::Slow, true);
    std::vector<int> moved;
    for (int e = 1; e <= 9; ++e) {
        const int32_t before = s.q.PosEast;
        searchTick(s.q, s.fake);
        // A changed position is the sign that the tick passed the gate. The start at 1000 lies far
        // from the field's limits, so a passed tick cannot be mistaken for a held one.
        if (s.q.PosEast != before) moved.push_back(e);
    }
    EXPECT_EQ(moved, (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(s.q.LapseCnt, 9);  // the clock counts steps, not time
}

TEST(SearchTick, SlowSearchClearedAtTwoAndTickedAgain) {
    Screen s;
    s.fake.select(Heading::E);
    // With the Slow box clear, every event passes and the counter is left alone, so this 2 is
    // still there when the box is ticked later.
    s.q.CntSlow = 2;
    for (int e = 1; e <= 3; ++e) {
        searchTick(s.q, s.fake);
        EXPECT_EQ(s.q.PosEast, 1000 + 3 * e);  // every event a gated tick
        EXPECT_EQ(s.q.CntSlow, 2);
    }
    s.fake.setTicked(Box::Slow, true);
    std::vector<int> moved;
    for (int e = 1; e <= 7; ++e) {
        const int32_t before = s.q.PosEast;
        searchTick(s.q, s.fake);
        if (s.q.PosEast != before) moved.push_back(e);
    }
    EXPECT_EQ(moved, (std::vector<int>{3, 7}));  // 3 and 4 held back, then 1 passes
}

// ---- scene window ----

TEST(SearchTick, SceneWindowCornerStaysInsideThePicture) {
    // The searcher's position and the corner expected for it. Each axis is held to 4..2256 by
    // itself: (2300, 1000) gives (2256, 1000), and (40000, -40000) gives (2256, 4).
    struct Case { int east, south, clipX, clipY; };
    for (auto c : {Case{1000, 1200, 1000, 1200}, Case{2300, 1000, 2256, 1000}, Case{2256, 2257, 2256, 2256},
                   Case{3, 0, 4, 4}, Case{4, 5, 4, 5}, Case{40000, -40000, 2256, 4}}) {
        Screen s(c.east, c.south);
        sceneWindowStep(s.q, s.fake);
        ASSERT_EQ(s.fake.sceneWindows.size(), 1u);
        EXPECT_EQ(s.fake.sceneWindows[0], std::make_pair(c.clipX, c.clipY)) << c.east << ", " << c.south;
    }
}

TEST(SearchTick, SceneWindowHidesThePlantBoxAndUnticksConfirm) {
    Screen s;
    int confirmClicks = 0;
    s.fake.onConfirm = [&] { ++confirmClicks; };
    s.fake.setVisible(Ctl::Flag, true);
    s.fake.setTicked(Box::Confirm, true);
    // Ticking the box in the setup may count as a click too, so the count starts again here and
    // holds only what the step causes.
    confirmClicks = 0;

    sceneWindowStep(s.q, s.fake);
    EXPECT_FALSE(s.fake.isVisible(Ctl::Flag));
    EXPECT_FALSE(s.fake.ticked(Box::Confirm));
    // Unticking goes through the click handler once, so whatever hangs on that click runs as well.
    EXPECT_EQ(confirmClicks, 1);

    sceneWindowStep(s.q, s.fake);  // already unticked: no click
    EXPECT_EQ(confirmClicks, 1);
}

TEST(SearchTick, SceneWindowClearsTheViewAndDrawsTheDot) {
    Screen s;
    s.fake.view().pset(10, 10, Yellow);
    sceneWindowStep(s.q, s.fake);
    EXPECT_EQ(s.px(10, 10), kWhitePx);
    // These pixels lie within 3 of the centre and must be filled; (272, 271) is about 2.2 away and
    // off the axes. The next list starts at distance 4 and also covers 5 and 25, where the range
    // rings would be.
    for (auto [x, y] : {std::pair{270, 270}, {273, 270}, {267, 270}, {270, 273}, {270, 267}, {272, 271}})
        EXPECT_EQ(s.px(x, y), kBlackPx) << x << ", " << y;
    for (auto [x, y] : {std::pair{274, 270}, {266, 270}, {270, 274}, {270, 266}, {275, 270}, {295, 270}})
        EXPECT_EQ(s.px(x, y), kWhitePx) << x << ", " << y;
}

TEST(SearchTick, RangeRingsOnlyWithVariableRange) {
    Screen s;
    s.q.VRange = 1;
    // Drawing state left by an earlier figure must not reach the rings.
    Surface& view = s.fake.view();
    // Each leftover would show in its own way: the colour on the rings themselves, the solid fill
    // at (280, 270) between them, and the width of 5 at (276, 270), one pixel outside the inner
    // ring.
    view.foreColour = Yellow;
    view.fillColour = LightRed;
    view.fillSolid = true;
    view.drawWidth = 5;
    sceneWindowStep(s.q, s.fake);
    // Points on the two rings, at radius 5 and 25 around the centre.
    for (auto [x, y] : {std::pair{275, 270}, {265, 270}, {270, 275}, {295, 270}, {270, 245}})
        EXPECT_EQ(s.px(x, y), kBlackPx) << x << ", " << y;
    for (auto [x, y] : {std::pair{280, 270}, {276, 270}, {294, 270}, {296, 270}, {270, 281}})
        EXPECT_EQ(s.px(x, y), kWhitePx) << x << ", " << y;

    Screen none;
    none.q.VRange = 0;
    sceneWindowStep(none.q, none.fake);
    EXPECT_EQ(none.px(275, 270), kWhitePx);
    EXPECT_EQ(none.px(295, 270), kWhitePx);
}

// ---- clock ----

// Each read-out holds the double nearest its hundredths, not one a bit off.
TEST(SearchTick, ClockShowsHundredthsOfAnHour) {
    // On the ground 15 counts make a hundredth of an hour: 145 ticks are 435 counts, so 0.29. With
    // AirSearch 1 the hundredths are divided by ten and halves go to the even side: 75 ticks give
    // 225 counts, 15, then 1.5, shown as 0.02, while 125 ticks give 2.5, also shown as 0.02.
    struct Case { int16_t air; int ticks; double lapseHr, hrLeft; };
    for (auto c : {Case{0, 4, 0, 10}, Case{0, 5, 0.01, 9.99}, Case{0, 145, 0.29, 9.71}, Case{1, 25, 0, 10},
                   Case{1, 50, 0.01, 9.99}, Case{1, 75, 0.02, 9.98}, Case{1, 125, 0.02, 9.98}}) {
        Screen s;
        s.q.AirSearch = c.air;
        for (int t = 0; t < c.ticks; ++t) clockStep(s.q, s.fake);
        EXPECT_EQ(s.q.LapseCnt, 3.0 * c.ticks);
        // EXPECT_EQ asks for the exact double, where EXPECT_DOUBLE_EQ would let a result pass that
        // is a few bits away from 0.29 or 9.71.
        EXPECT_EQ(s.fake.number(ReadOut::LapseHr), c.lapseHr) << "air " << c.air << ", " << c.ticks << " ticks";
        EXPECT_EQ(s.fake.number(ReadOut::HrLeft), c.hrLeft) << "air " << c.air << ", " << c.ticks << " ticks";
    }
}

TEST(SearchTick, ClockGoesOnBelowZeroHoursLeft) {
    Screen s;
    s.q.SearchHr = 1;
    // 2250 / 15 is 150 hundredths, or 1.5 hours against the 1 hour allowed. The hours left go
    // negative instead of stopping at 0.
    s.q.LapseCnt = 2247;  // 2250 after the step: 150 hundredths
    clockStep(s.q, s.fake);
    EXPECT_EQ(s.fake.number(ReadOut::LapseHr), 1.5);
    EXPECT_EQ(s.fake.number(ReadOut::HrLeft), -0.5);
}

TEST(SearchTick, HoursLapsedAreExactForEveryWholeCount) {
    EXPECT_EQ(lapseHundredths(435, 0), 29);
    // 4403 / 15 is 293.5 and is cut to 293, not rounded. Only the air division on the next line
    // rounds, from 29.3 to 29.
    EXPECT_EQ(lapseHundredths(4403, 0), 293);   // a block search and a step
    EXPECT_EQ(lapseHundredths(4403, 1), 29);
    EXPECT_EQ(lapseHundredths(375, 1), 2);      // 25 tenths: halves to even
    EXPECT_EQ(lapseHundredths(2, 1), 0);        // only AirSearch 1 divides
    EXPECT_EQ(lapseHundredths(150, 2), 10);
    EXPECT_EQ(lapseHundredths(600000, 0), 40000);  // past a 16-bit count
    // The quotient, about 6.7e10, does not fit in 32 bits, so the result is held at the largest
    // value rather than converted out of range.
    EXPECT_EQ(lapseHundredths(1e12, 0), INT32_MAX);
    // Checks both ends of every 15-count stretch, 15k and 15k + 14. An inexact division that fell
    // just below k, or rounded up to k + 1, would show at one of them. ASSERT stops at the first
    // wrong k instead of reporting thousands.
    for (int k = 0; k <= 40000; ++k) {
        ASSERT_EQ(lapseHundredths(15.0 * k, 0), k) << 15 * k;
        ASSERT_EQ(lapseHundredths(15.0 * k + 14, 0), k) << 15 * k + 14;
    }
}

// ---- move ----

TEST(SearchTick, EachHeadingStepsDrawsItsLineAndShiftsTheView) {
    // The line ends four steps from the centre and the shift is the step negated. For NNE, (1, -3)
    // ends at (274, 258) and shifts the view by (-1, 3), because what lies around the searcher
    // slides the other way.
    struct Case { Heading h; Step step; int lineX, lineY; Step shift; };
    const std::vector<Case> table = {
        {Heading::N, {0, -3}, 270, 258, {0, 3}},     {Heading::NNE, {1, -3}, 274, 258, {-1, 3}},
        {Heading::NE, {2, -2}, 278, 262, {-2, 2}},   {Heading::ENE, {3, -1}, 282, 266, {-3, 1}},
        {Heading::E, {3, 0}, 282, 270, {-3, 0}},     {Heading::ESE, {3, 1}, 282, 274, {-3, -1}},
        {Heading::SE, {2, 2}, 278, 278, {-2, -2}},   {Heading::SSE, {1, 3}, 274, 282, {-1, -3}},
        {Heading::S, {0, 3}, 270, 282, {0, -3}},     {Heading::SSW, {-1, 3}, 266, 282, {1, -3}},
        {Heading::SW, {-2, 2}, 262, 278, {2, -2}},   {Heading::WSW, {-3, 1}, 258, 274, {3, -1}},
        {Heading::W, {-3, 0}, 258, 270, {3, 0}},     {Heading::WNW, {-3, -1}, 258, 266, {3, 1}},
        {Heading::NW, {-2, -2}, 262, 262, {2, 2}},   {Heading::NNW, {-1, -3}, 266, 258, {1, 3}},
    };
    for (const Case& c : table) {
        Screen s;
        Recorder rec;
        s.fake.select(c.h);
        searchTick(s.q, s.fake, rec.steps(s.q, s.fake));
        SCOPED_TRACE(captionOf(c.h));

        // From (1000, 1200) no heading reaches a limit, so the full step is always made here.
        EXPECT_EQ(s.q.PosEast, 1000 + c.step.east);
        EXPECT_EQ(s.q.PosSouth, 1200 + c.step.south);
        EXPECT_EQ(s.fake.number(ReadOut::East), 1000 + c.step.east);
        EXPECT_EQ(s.fake.number(ReadOut::South), 1200 + c.step.south);
        EXPECT_EQ(s.px(c.lineX, c.lineY), kBlackPx);
        EXPECT_EQ(s.px(270 + 5 * c.step.east, 270 + 5 * c.step.south), kWhitePx);  // the line stops at its end
        EXPECT_EQ(s.px(270 - 4 * c.step.east, 270 - 4 * c.step.south), kWhitePx);  // and points the right way
        ASSERT_EQ(rec.flagShifts.size(), 1u);
        ASSERT_EQ(rec.bandShifts.size(), 1u);
        EXPECT_TRUE(sameStep(rec.flagShifts[0], c.shift));
        EXPECT_TRUE(sameStep(rec.bandShifts[0], c.shift));
    }
}

TEST(SearchTick, HeadingLineIsThinAndBlackWhateverCameBefore) {
    Screen s;
    s.fake.select(Heading::E);
    Surface& view = s.fake.view();
    // moveStep is called without the scene window step before it, so it has to set the pen itself;
    // a width of 5 would blacken the rows at 269 and 271.
    view.foreColour = Yellow;
    view.drawWidth = 5;
    moveStep(s.q, s.fake);
    EXPECT_EQ(s.px(280, 270), kBlackPx);
    EXPECT_EQ(s.px(280, 271), kWhitePx);
    EXPECT_EQ(s.px(280, 269), kWhitePx);
}

TEST(SearchTick, AtTheFieldsEdgeBandsAndFlagsMoveOnlyAsFarAsTheSearcher) {
    // The position is held to 10..2520 on each axis separately. From 11 going west, 11 - 3 is held
    // at 10, so only 1 was walked and the shift is 1, not 3. From 2520 going ENE the east part is
    // lost, but the south part still moves by -1.
    struct Case { int east, south; Heading h; int endEast, endSouth; Step shift; };
    for (auto c : {Case{10, 1200, Heading::W, 10, 1200, {0, 0}}, Case{11, 1200, Heading::W, 10, 1200, {1, 0}},
                   Case{2519, 1200, Heading::E, 2520, 1200, {-1, 0}}, Case{1000, 10, Heading::N, 1000, 10, {0, 0}},
                   Case{2520, 2519, Heading::SE, 2520, 2520, {0, -1}}, Case{10, 11, Heading::NW, 10, 10, {0, 1}},
                   Case{2520, 1000, Heading::ENE, 2520, 999, {0, 1}}}) {
        Screen s(c.east, c.south);
        Recorder rec;
        s.fake.select(c.h);
        searchTick(s.q, s.fake, rec.steps(s.q, s.fake));
        SCOPED_TRACE(std::to_string(c.east) + ", " + std::to_string(c.south));
        EXPECT_EQ(s.q.PosEast, c.endEast);
        EXPECT_EQ(s.q.PosSouth, c.endSouth);
        EXPECT_EQ(s.fake.number(ReadOut::East), c.endEast);
        EXPECT_EQ(s.fake.number(ReadOut::South), c.endSouth);
        ASSERT_EQ(rec.flagShifts.size(), 1u);
        // Flags are drawn before the move yet must get the shortened shift, so it has to be known
        // ahead of the move. If flags and bands got different shifts they would drift apart on the
        // view.
        EXPECT_TRUE(sameStep(rec.flagShifts[0], c.shift));
        EXPECT_TRUE(sameStep(rec.bandShifts[0], c.shift));
        // The line is drawn from the full step of the heading, not from the distance walked, so it
        // is there even when the searcher cannot move at all.
        const Step step = headingStep(c.h);
        EXPECT_EQ(s.px(270 + 4 * step.east, 270 + 4 * step.south), kBlackPx);  // the heading still shows
    }
}

TEST(SearchTick, NoOptionSelectedMovesNothingButRunsTheClock) {
    Screen s;
    Recorder rec;
    s.fake.clearSelection();
    searchTick(s.q, s.fake, rec.steps(s.q, s.fake));
    EXPECT_EQ(s.q.PosEast, 1000);
    EXPECT_EQ(s.q.PosSouth, 1200);
    EXPECT_EQ(s.q.LapseCnt, 3);
    // 3 counts are less than the 15 of one hundredth, so the hours left still read 10.
    EXPECT_DOUBLE_EQ(s.fake.number(ReadOut::HrLeft), 10);
    EXPECT_EQ(s.fake.number(ReadOut::East), 1000);
    EXPECT_EQ(s.fake.sceneWindows.size(), 1u);
    ASSERT_EQ(rec.bandShifts.size(), 1u);
    EXPECT_TRUE(sameStep(rec.flagShifts[0], {0, 0}));
    EXPECT_TRUE(sameStep(rec.bandShifts[0], {0, 0}));
    // Looks at the line end of every heading, since a line in any direction would be wrong when
    // none is selected.
    for (const auto& info : kHeadings)
        EXPECT_EQ(s.px(270 + 4 * info.step.east, 270 + 4 * info.step.south), kWhitePx) << info.caption;
}

TEST(SearchTick, FirstMovingTickShowsTheWindowBeforeTheMoveAndTheReadOutsAfter) {
    Screen s(812, 1500);
    s.fake.select(Heading::SW);
    searchTick(s.q, s.fake);
    // The window takes the position as it was before the step, (812, 1500). The read-outs come
    // after the step of (-2, 2) and show (810, 1502).
    EXPECT_EQ(s.fake.sceneWindows.at(0), std::make_pair(812, 1500));
    EXPECT_EQ(s.fake.number(ReadOut::East), 810);
    EXPECT_EQ(s.fake.number(ReadOut::South), 1502);
}

TEST(SearchTick, BandHeldAtTheEdgeStaysInItsTruePlace) {
    // One band 50 units east of a searcher standing at the west edge.
    Screen s(10, 1200);
    // A band's place on the view is BndX - StartEast + 270. With StartEast equal to the searcher's
    // own east, the band at 60 stands at 320, which is 50 to the right of the centre.
    s.q.StartEast = 10;
    s.q.StartSouth = 1200;
    s.q.NumBnd = 1;
    // Rows count from 1, and every list is given the row that NumBnd announces, as the real band
    // steps run here instead of the recorder's.
    for (List16* list : {&s.q.BndX, &s.q.BndY, &s.q.BndRad, &s.q.BndSize, &s.q.BndVis, &s.q.BndSeen, &s.q.BlockFound})
        createList(*list, 1);
    s.q.BndX[1] = 60;
    s.q.BndY[1] = 1200;
    s.q.BndRad[1] = 5;
    s.fake.select(Heading::W);
    // Five blocked ticks must add nothing. Shifting by the full step of 3 each time would carry
    // the band to 75 although the searcher never left 10.
    for (int e = 0; e < 5; ++e) searchTick(s.q, s.fake);
    EXPECT_EQ(s.q.PosEast, 10);
    EXPECT_EQ(s.q.BndX[1], 60);  // place on the view still 50 east of the searcher

    s.fake.select(Heading::E);
    searchTick(s.q, s.fake);
    EXPECT_EQ(s.q.PosEast, 13);
    // A free step east moves the searcher from 10 to 13 and the band from 60 to 57, so the gap on
    // the view shrinks from 50 to 47, the true distance.
    EXPECT_EQ(s.q.BndX[1], 57);
    EXPECT_EQ(s.q.BndY[1], 1200);
}
