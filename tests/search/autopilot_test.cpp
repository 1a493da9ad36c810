/*
 * Checks the transect autopilot against a fake set of controls, partly by single calls of
 * autopilotStep and partly by whole timer events through searchTick. A pattern repeats the legs
 * north, east, south, east, and the ticked box together with CntTrans decides which leg an event
 * belongs to. North and south legs last 165 events in the local pattern and 750 in the general
 * one; cross legs last 33 in both. A steering event selects the leg's heading and raises the
 * counter. The event that finds the counter at the pattern's end pauses the search, clears counter
 * and boxes, and returns false, which ends that tick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "search/Autopilot.h"
#include "search/Tick.h"
#include "support/SearchSetup.h"

using namespace dorvak;

namespace {

using Screen = dorvak::test::LoadedSearch;

// Ticks until the autopilot pauses the search; returns the number of events.
int runPattern(Screen& s, int limit) {
    int events = 0;
    // The limit ends the loop when a pattern does not complete, so such a failure gives a wrong
    // count and not a hang. The completing event is counted as well.
    while (s.fake.selected() != Heading::Pause && events < limit) {
        searchTick(s.q, s.fake);
        ++events;
    }
    return events;
}

}  // namespace

TEST(Autopilot, LegsFollowThePatternsOrder) {
    // heading None: the event completes the pattern.
    struct Case { Box box; int c; Heading heading; };
    // One cycle takes 2 * 165 + 2 * 33 = 396 events locally and 2 * 750 + 2 * 33 = 1566 in
    // general. Both patterns stop after eleven and a half cycles: 11 * 396 + 198 = 4554 and 11 *
    // 1566 + 783 = 18009. Many rows sit on either side of a leg change; 4520 - 11 * 396 = 164, for
    // instance, is the last event of a north leg.
    const std::vector<Case> table = {
        {Box::Count, 0, Heading::N},         {Box::Count, 164, Heading::N},      {Box::Count, 165, Heading::E},
        {Box::Count, 197, Heading::E},       {Box::Count, 198, Heading::S},      {Box::Count, 362, Heading::S},
        {Box::Count, 363, Heading::E},       {Box::Count, 396, Heading::N},      {Box::Count, 4520, Heading::N},
        {Box::Count, 4553, Heading::E},      {Box::Count, 4554, Heading::None},  {Box::GenSpace, 0, Heading::N},
        {Box::GenSpace, 164, Heading::N},    {Box::GenSpace, 165, Heading::N},   {Box::GenSpace, 197, Heading::N},
        {Box::GenSpace, 198, Heading::N},    {Box::GenSpace, 749, Heading::N},   {Box::GenSpace, 750, Heading::E},
        {Box::GenSpace, 782, Heading::E},    {Box::GenSpace, 783, Heading::S},   {Box::GenSpace, 4553, Heading::S},
        {Box::GenSpace, 4554, Heading::S},   {Box::GenSpace, 5000, Heading::N},  {Box::GenSpace, 17975, Heading::N},
        {Box::GenSpace, 17976, Heading::E},  {Box::GenSpace, 18008, Heading::E}, {Box::GenSpace, 18009, Heading::None},
    };
    for (const Case& c : table) {
        Screen s;
        s.fake.setTicked(c.box, true);
        s.fake.select(Heading::W);  // the user's heading gives way to the leg's
        s.q.CntTrans = c.c;
        const bool carriesOn = autopilotStep(s.q, s.fake);
        SCOPED_TRACE((c.box == Box::Count ? "local c = " : "general c = ") + std::to_string(c.c));

        EXPECT_EQ(s.q.TransLeg, c.box == Box::Count ? 165 : 750);
        if (c.heading == Heading::None) {
            EXPECT_FALSE(carriesOn);
            EXPECT_EQ(s.fake.selected(), Heading::Pause);
            EXPECT_EQ(s.q.CntTrans, 0);
            EXPECT_FALSE(s.fake.ticked(Box::Count));
            EXPECT_FALSE(s.fake.ticked(Box::GenSpace));
            EXPECT_FALSE(s.fake.hasNumber(ReadOut::Count));  // still shows the last count
            continue;
        }
        EXPECT_TRUE(carriesOn);
        EXPECT_EQ(s.fake.selected(), c.heading);
        // The leg is chosen from the old count and the count raised afterwards: event 164 still
        // steers north and leaves 165.
        EXPECT_EQ(s.q.CntTrans, c.c + 1);
        EXPECT_EQ(s.fake.number(ReadOut::Count), c.c + 1);
        EXPECT_EQ(s.q.TransN, c.heading == Heading::N ? 1 : 0);
        EXPECT_EQ(s.q.TransS, c.heading == Heading::S ? 1 : 0);
        EXPECT_EQ(s.q.TransE, c.heading == Heading::E ? 1 : 0);
        EXPECT_TRUE(s.fake.ticked(c.box));
    }
}

TEST(Autopilot, IdleWhilePausedOrWithNoBoxTicked) {
    Screen paused;
    paused.fake.setTicked(Box::Count, true);
    paused.fake.select(Heading::Pause);
    paused.q.CntTrans = 0;
    // Idle still means true. A false result would skip the rest of the event, and steering by hand
    // would stop working.
    EXPECT_TRUE(autopilotStep(paused.q, paused.fake));
    EXPECT_EQ(paused.fake.selected(), Heading::Pause);
    EXPECT_EQ(paused.q.CntTrans, 0);
    EXPECT_FALSE(paused.fake.hasNumber(ReadOut::Count));

    Screen noBox;
    noBox.fake.select(Heading::W);
    noBox.q.CntTrans = 40;
    EXPECT_TRUE(autopilotStep(noBox.q, noBox.fake));
    EXPECT_EQ(noBox.fake.selected(), Heading::W);
    EXPECT_EQ(noBox.q.CntTrans, 40);
    EXPECT_FALSE(noBox.fake.hasNumber(ReadOut::Count));
}

TEST(Autopilot, BothBoxesTickedTheLocalPatternWins) {
    Screen s;
    s.fake.setTicked(Box::Count, true);
    s.fake.setTicked(Box::GenSpace, true);
    s.fake.select(Heading::N);
    s.q.CntTrans = 165;  // a cross leg for the local pattern, a north leg for the general one
    EXPECT_TRUE(autopilotStep(s.q, s.fake));
    EXPECT_TRUE(s.fake.ticked(Box::Count));
    // The step itself unticks the losing box, so the next event finds one pattern active.
    EXPECT_FALSE(s.fake.ticked(Box::GenSpace));
    EXPECT_EQ(s.q.TransLeg, 165);
    EXPECT_EQ(s.fake.selected(), Heading::E);
}

TEST(Autopilot, ChangingFromGeneralToLocalPastItsEndCompletesAtOnce) {
    Screen s;
    s.fake.setTicked(Box::Count, true);
    s.fake.select(Heading::N);
    // In the general pattern 5000 is in a north leg, but it is past the local end of 4554. The end
    // must be a range test; a test for equality would miss it.
    s.q.CntTrans = 5000;
    EXPECT_FALSE(autopilotStep(s.q, s.fake));
    EXPECT_EQ(s.fake.selected(), Heading::Pause);
    EXPECT_EQ(s.q.CntTrans, 0);
}

TEST(Autopilot, PauseClickStartsThePatternAgain) {
    Screen s;
    s.fake.setTicked(Box::Count, true);
    s.fake.select(Heading::N);
    for (int e = 0; e < 10; ++e) searchTick(s.q, s.fake);
    EXPECT_EQ(s.q.CntTrans, 10);
    // Ten events of 3 units each: 1200 - 30 = 1170. PosSouth grows southwards, so going north
    // lowers it.
    EXPECT_EQ(s.q.PosSouth, 1170);

    s.fake.select(Heading::Pause);  // the user's click
    EXPECT_EQ(s.q.CntTrans, 0);
    searchTick(s.q, s.fake);  // paused: nothing steers
    EXPECT_EQ(s.q.CntTrans, 0);
    // A paused event does not rewrite the read-out, which keeps the old 10 although the counter is
    // already 0.
    EXPECT_EQ(s.fake.number(ReadOut::Count), 10);

    s.fake.select(Heading::E);  // any heading, the box still ticked
    searchTick(s.q, s.fake);
    EXPECT_EQ(s.fake.selected(), Heading::N);
    EXPECT_EQ(s.fake.number(ReadOut::Count), 1);
    EXPECT_EQ(s.q.PosEast, 1000);
    EXPECT_EQ(s.q.PosSouth, 1167);
}

TEST(Autopilot, CompletionSkipsTheRestOfTheEvent) {
    Screen s;
    s.fake.setTicked(Box::Count, true);
    s.fake.setTicked(Box::Slow, true);
    s.fake.select(Heading::E);
    s.q.CntTrans = 4554;
    s.q.LapseCnt = 99;
    bool stepRan = false;
    TickSteps steps = TickSteps::standard();
    // A probe takes the place of one standard step; it must stay unreached when the autopilot
    // completes.
    steps.visibility = [&](BasQor&, SearchControls&) { stepRan = true; };
    searchTick(s.q, s.fake, steps);

    EXPECT_EQ(s.fake.selected(), Heading::Pause);
    EXPECT_FALSE(stepRan);
    EXPECT_EQ(s.q.CntSlow, 0);  // the gate did not count
    EXPECT_EQ(s.q.LapseCnt, 99);
    EXPECT_TRUE(s.fake.sceneWindows.empty());
    EXPECT_EQ(s.q.PosEast, 1000);
    EXPECT_FALSE(s.fake.hasNumber(ReadOut::LapseHr));
}

TEST(Autopilot, LocalPatternEndsNorthAndEastOfItsStart) {
    Screen s(100, 1000);
    s.fake.setTicked(Box::Count, true);
    s.fake.select(Heading::N);
    EXPECT_EQ(runPattern(s, 5000), 4555);  // 4554 steering events, then the one that completes
    // The 23 cross legs give 23 * 33 * 3 = 2277 units east. Twelve north legs against eleven south
    // legs leave one leg, 165 * 3 = 495 units, to the north.
    EXPECT_EQ(s.q.PosEast, 100 + 2277);
    EXPECT_EQ(s.q.PosSouth, 1000 - 495);
    EXPECT_EQ(s.q.LapseCnt, 3.0 * 4554);
    EXPECT_EQ(s.fake.number(ReadOut::Count), 4554);
    EXPECT_FALSE(s.fake.ticked(Box::Count));
}

TEST(Autopilot, SlowSearchKeepsTheEventsAndTakesAQuarterOfTheSteps) {
    struct Case { int16_t cntSlow; int steps; };
    // 4554 = 4 * 1138 + 2, so the two events left over hold one more step or none, depending on
    // where CntSlow starts.
    for (auto c : {Case{0, 1139}, Case{1, 1138}}) {
        Screen s;
        s.q.CntSlow = c.cntSlow;
        s.fake.setTicked(Box::Count, true);
        s.fake.setTicked(Box::Slow, true);
        s.fake.select(Heading::N);
        EXPECT_EQ(runPattern(s, 5000), 4555) << "CntSlow " << c.cntSlow;
        EXPECT_EQ(s.fake.sceneWindows.size(), static_cast<std::size_t>(c.steps)) << "CntSlow " << c.cntSlow;
        // The clock runs with the steps taken, the read-out below with the events, so a slowed
        // pattern covers about a quarter of the ground.
        EXPECT_EQ(s.q.LapseCnt, 3.0 * c.steps);
        EXPECT_EQ(s.fake.number(ReadOut::Count), 4554);
    }
}
