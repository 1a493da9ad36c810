// Block search, target marking, confirm and cancel, and the flags on the
// search view, through the fake search controls and the real canvas.
#include <gtest/gtest.h>

#include <array>

#include "search/Marking.h"
#include "support/SearchSetup.h"

using namespace dorvak;

namespace {

// Pixels compare without alpha here: white reads as 0xFFFFFF and black as plain 0, the form at()
// and rgbAt() are checked against.
constexpr uint32_t kWhite = 0xFFFFFF;

// One point as an east and south pair. It serves for searcher positions where a flag is planted
// and, in the drawing test, for pixel positions on the view.
struct Corner {
    int east, south;
};

// A search screen after its load: paused, target 1 to mark, no flag planted,
// and n band rows around the start.
struct Search : test::BandView {
    // CntTarg is the row the next marking fills, so a fresh Search writes to row 1. The confirm
    // handler captures this; a copied Search would still confirm on the object it was copied from,
    // so each test builds its own in place.
    explicit Search(int n = 0) : BandView(n) {
        test::plantNoFlags(q);
        q.CntTarg = 1;
        q.PosEast = 1000;
        q.PosSouth = 1200;
        ctl.onConfirm = [this] { confirmTarget(q, ctl); };
    }
    // The three steps of one gated tick.
    void gatedTick() {
        visibilityStep(q, ctl);
        blockSearchStep(q, ctl);
        markingStep(q, ctl);
    }
    // Leaves the marking open with the pause held, so plant() can follow directly. It also works
    // while a confirmation is still open, which closes that panel first.
    void startMarking() {
        ctl.select(Heading::Pause);
        ctl.setTicked(Box::Mark, true);
        gatedTick();
    }
    // Needs an open marking. The position is set before the tick because the marking step stores
    // where the searcher stands at that moment; one call plants one flag.
    void plant(Corner c) {
        q.PosEast = c.east;
        q.PosSouth = c.south;
        ctl.setTicked(Box::Flag, true);
        gatedTick();
    }
    // The fourth flag completes the target, so this returns with the confirm panel open, CntFlag
    // back at 0 and CntTarg already one row further. The caller then confirms, cancels or starts
    // another marking.
    void markTarget(const std::array<Corner, 4>& corners) {
        startMarking();
        for (Corner c : corners) plant(c);
    }
    bool confirmPanel() const {
        return ctl.isVisible(Ctl::Confirm) && ctl.isVisible(Ctl::Cancel) && ctl.isVisible(Ctl::ConfirmLabel);
    }
    // Not the negation of confirmPanel(): a panel with just some of its three controls showing
    // fails both checks.
    bool confirmPanelHidden() const {
        return !ctl.isVisible(Ctl::Confirm) && !ctl.isVisible(Ctl::Cancel) && !ctl.isVisible(Ctl::ConfirmLabel);
    }
};

// Its centre is 1015 east, (1000 + 1030 + 1030 + 1000) / 4, and 1215 south.
const std::array<Corner, 4> kSquare = {{{1000, 1200}, {1030, 1200}, {1030, 1230}, {1000, 1230}}};

}  // namespace

// --- Visibility --------------------------------------------------------------------

TEST(Visibility, MarkAndBlockShowOnlyWhilePaused) {
    // None stands beside E to show that having no heading is not the same as being paused.
    for (Heading h : {Heading::Pause, Heading::E, Heading::None}) {
        Search s;
        s.ctl.select(h);
        visibilityStep(s.q, s.ctl);
        const bool paused = h == Heading::Pause;
        EXPECT_EQ(s.ctl.isVisible(Ctl::Mark), paused);
        EXPECT_EQ(s.ctl.isVisible(Ctl::Block), paused);
        EXPECT_FALSE(s.ctl.isVisible(Ctl::ListFull));
    }
}

// --- Block search --------------------------------------------------------------------

TEST(BlockSearch, FindsCentresInTheSquareFrom165To375) {
    struct Case { int x, y; bool found; };
    // The limits are inclusive and lie 105 either side of the view's centre: 270 - 105 = 165 and
    // 270 + 105 = 375. The corner 165,375 is about 148 from the centre yet counts, so the area is
    // a square and not a circle.
    for (auto c : {Case{165, 270, true}, Case{375, 270, true}, Case{164, 270, false}, Case{376, 270, false},
                   Case{270, 165, true}, Case{270, 375, true}, Case{270, 164, false}, Case{270, 376, false},
                   Case{165, 375, true}, Case{376, 165, false}}) {
        Search s(1);
        s.place(1, c.x, c.y, 7);
        s.ctl.setTicked(Box::Block, true);
        s.gatedTick();
        EXPECT_EQ(s.q.BlockFound[1], c.found ? 7 : 0) << c.x << "," << c.y;
        EXPECT_EQ(s.count(0) > 0, c.found) << "outline drawn while paused, " << c.x << "," << c.y;
        EXPECT_EQ(s.q.LapseCnt, 4400) << "the cost whatever is found";
        // The step clears the box itself; left ticked, the search would run and charge 4400 again
        // on the next tick.
        EXPECT_FALSE(s.ctl.ticked(Box::Block));
    }
}

TEST(BlockSearch, OutlineIsBlackWidthOneNotFilled) {
    Search s(1);
    s.place(1, 300, 250, 10);
    s.ctl.setTicked(Box::Block, true);
    s.gatedTick();
    // With centre 300 and radius 10 the outline crosses row 250 at x = 310, so its neighbours 309
    // and 311 must stay white.
    EXPECT_EQ(s.at(310, 250), 0u);
    EXPECT_EQ(s.at(309, 250), kWhite) << "width 1";
    EXPECT_EQ(s.at(311, 250), kWhite);
    EXPECT_EQ(s.at(300, 250), kWhite) << "not filled";
}

TEST(BlockSearch, TwoSearchesAtOnePlaceAndRemovedRows) {
    Search s(3);
    s.place(1, 200, 200, 5);
    s.place(2, 350, 300, 18);
    s.place(3, 270, 270, 0);  // a removed row in the square
    for (int n = 0; n < 2; ++n) {
        // Ticked anew in each round, since the search before it cleared the box.
        s.ctl.setTicked(Box::Block, true);
        s.gatedTick();
    }
    EXPECT_EQ(s.q.LapseCnt, 8800);
    // A repeated search adds to the cost, 2 * 4400 = 8800, but stores the same radius again
    // instead of summing it.
    EXPECT_EQ(s.q.BlockFound[1], 5);
    EXPECT_EQ(s.q.BlockFound[2], 18);
    EXPECT_EQ(s.q.BlockFound[3], 0);
    EXPECT_EQ(s.at(270, 270), kWhite) << "a removed row is not outlined";
}

TEST(BlockSearch, EmptySquareStillCostsAndNoRowPastBlockFoundIsWritten) {
    Search empty(1);
    // The centre 100,100 lies outside the square on both axes.
    empty.place(1, 100, 100, 5);
    empty.ctl.setTicked(Box::Block, true);
    empty.gatedTick();
    EXPECT_EQ(empty.q.LapseCnt, 4400);
    EXPECT_EQ(empty.count(0), 0);
    EXPECT_FALSE(empty.ctl.ticked(Box::Block));

    Search s(3);
    createList(s.q.BlockFound, 1);  // made for an earlier, shorter field
    // The centres fall at x = 230, 260 and 290, all inside the square. Band 3 with radius 4
    // therefore has its right edge at 290 + 4 = 294, the pixel checked below.
    for (int i = 1; i <= 3; ++i) s.place(i, 200 + 30 * i, 270, 4);
    s.ctl.setTicked(Box::Block, true);
    s.gatedTick();
    EXPECT_EQ(s.q.BlockFound.size(), 2u);
    EXPECT_EQ(s.q.BlockFound[1], 4);
    EXPECT_EQ(s.at(294, 270), 0u) << "the band past its end is shown, just not kept";
}

TEST(BlockSearch, RunsOnAGatedTickAfterThePauseWasReleased) {
    Search s(1);
    s.place(1, 270, 270, 6);
    s.ctl.setTicked(Box::Block, true);
    // The box is ticked before the pause is released, so the visibility step hides Block in the
    // same tick. The search goes by the tick and not by whether the control is visible.
    s.ctl.select(Heading::N);
    s.gatedTick();
    EXPECT_FALSE(s.ctl.isVisible(Ctl::Block));
    EXPECT_EQ(s.q.BlockFound[1], 6);
    EXPECT_EQ(s.q.LapseCnt, 4400);
}

// --- Marking ---------------------------------------------------------------------------

TEST(Marking, FourFlagsWhilePaused) {
    Search s;
    s.startMarking();
    EXPECT_FALSE(s.ctl.isVisible(Ctl::Mark)) << "hidden though the visibility step shows it while paused";
    for (Ctl c : {Ctl::Marking, Ctl::FlagLabel, Ctl::FlagText, Ctl::Flag}) EXPECT_TRUE(s.ctl.isVisible(c));
    EXPECT_EQ(s.ctl.number(ReadOut::Flag), 0);
    EXPECT_EQ(s.ctl.number(ReadOut::Target), 1);

    // The second and third corners are equal on purpose: a flag planted twice on one spot still
    // counts as two, both in CntFlag and in the mean.
    const std::array<Corner, 4> corners = {{{100, 200}, {101, 203}, {101, 203}, {101, 201}}};
    // Stops at three because the fourth flag completes the target and sets CntFlag back to 0, so k
    // would no longer match.
    for (int k = 1; k <= 3; ++k) {
        s.plant(corners[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(s.q.CntFlag, k);
        EXPECT_EQ(s.ctl.number(ReadOut::Flag), k);
        EXPECT_FALSE(s.ctl.ticked(Box::Flag));
        EXPECT_EQ(s.ctl.selected(), Heading::Pause);
    }
    // The pole covers the nine pixels from y - 8 to y, here 262 to 270, so 265 lies within it.
    EXPECT_EQ(s.at(270, 265), 0u) << "the pole of a flag just planted stands at the searcher";

    s.plant(corners[3]);
    for (int k = 1; k <= 4; ++k) {
        const auto& c = corners[static_cast<std::size_t>(k - 1)];
        // The first index is the flag, 1 to 4, and the second the target's row. CurFlagX has no
        // row and holds just the marking in progress.
        EXPECT_EQ(s.q.FlagX[k][1], c.east) << k;
        EXPECT_EQ(s.q.FlagY[k][1], c.south) << k;
        EXPECT_EQ(s.q.CurFlagX[k], c.east) << k;
        // A flag enters the view at its centre, 270,270, whatever the searcher's position; only
        // later shifts move it.
        EXPECT_EQ(s.q.FlagScrX[k][1], 270) << k;
        EXPECT_EQ(s.q.FlagScrY[k][1], 270) << k;
    }
    // 403 / 4 = 100.75 and 807 / 4 = 201.75: the floor.
    EXPECT_EQ(s.q.TargX[1], 100);
    EXPECT_EQ(s.q.TargY[1], 201);
    EXPECT_EQ(s.q.CntFlag, 0);
    EXPECT_EQ(s.q.CntTarg, 2);
    EXPECT_EQ(s.ctl.number(ReadOut::Target), 1) << "still the completed target";
    EXPECT_TRUE(s.confirmPanel());
    for (Ctl c : {Ctl::Mark, Ctl::Marking, Ctl::FlagLabel, Ctl::FlagText, Ctl::Flag}) EXPECT_FALSE(s.ctl.isVisible(c));
    EXPECT_FALSE(s.ctl.ticked(Box::Mark));
    EXPECT_EQ(s.ctl.selected(), Heading::None) << "the pause is released with no heading";
}

TEST(Marking, CentreIsTheFloorOfTheMean) {
    struct Case { std::array<int, 4> east; int centre; };
    // The sums are 403, 43, 10080 and 5060, giving 100.75, 10.75, 2520 and 1265. The second would
    // round to 11, so the floor shows; the third has all four flags on one point.
    for (auto c : {Case{{100, 101, 101, 101}, 100}, Case{{10, 10, 10, 13}, 10}, Case{{2520, 2520, 2520, 2520}, 2520},
                   Case{{10, 2520, 2520, 10}, 1265}}) {
        Search s;
        s.markTarget({{{c.east[0], 500}, {c.east[1], 500}, {c.east[2], 500}, {c.east[3], 500}}});
        EXPECT_EQ(s.q.TargX[1], c.centre);
        EXPECT_EQ(s.q.TargY[1], 500);
    }
}

TEST(Marking, ConfirmKeepsTheTarget) {
    Search s;
    s.markTarget(kSquare);
    s.ctl.setTicked(Box::Confirm, true);  // its Click handler confirms
    EXPECT_TRUE(s.confirmPanelHidden());
    // The count moved on to 2 with the fourth flag, so confirming just closes the panel and leaves
    // the rows as they are.
    EXPECT_EQ(s.q.CntTarg, 2);
    EXPECT_EQ(s.q.FlagScrX[3][1], 270);
}

TEST(Marking, CancelledTargetVanishes) {
    Search s;
    s.markTarget(kSquare);
    cancelTarget(s.q, s.ctl);
    // Cancelling steps the count back from 2 to 1, which is what lets the next marking reuse row
    // 1.
    EXPECT_EQ(s.q.CntTarg, 1);
    EXPECT_EQ(s.ctl.number(ReadOut::Target), 1);
    EXPECT_EQ(s.q.CntFlag, 0);
    EXPECT_TRUE(s.confirmPanelHidden());
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(s.q.FlagScrX[k][1], kNotPlanted) << k;
        EXPECT_EQ(s.q.FlagScrY[k][1], kNotPlanted) << k;
    }
    // Planting already drew the flags, so the view is wiped first; what remains can then come only
    // from the drawing step. The shift of -3 also tests that the mark for unplanted flags is not
    // moved and taken for a position.
    s.ctl.canvas().cls();
    flagDrawingStep(s.q, s.ctl, {-3, 0});
    EXPECT_EQ(s.count(kWhite), 540 * 540) << "nothing of it is drawn";

    // The next marking takes the same row.
    s.markTarget({{{500, 500}, {520, 500}, {520, 520}, {500, 520}}});
    EXPECT_EQ(s.q.CntTarg, 2);
    EXPECT_EQ(s.q.FlagX[2][1], 520);
    EXPECT_EQ(s.q.TargX[1], 510);
}

TEST(Marking, MarkingWhileTheConfirmationIsOpenConfirmsIt) {
    Search s;
    s.markTarget(kSquare);
    ASSERT_TRUE(s.confirmPanel());
    // CntTarg is already 2 here, so the new marking writes to row 2 and target 1 keeps its row.
    s.startMarking();
    EXPECT_TRUE(s.confirmPanelHidden()) << "target 1 stands; no later cancel can reach it";
    EXPECT_TRUE(s.ctl.isVisible(Ctl::Marking));
    EXPECT_EQ(s.ctl.number(ReadOut::Target), 2);

    const std::array<Corner, 4> second = {{{600, 600}, {640, 600}, {640, 640}, {600, 640}}};
    // Planted directly, since the marking is already open and markTarget() would start it a second
    // time.
    for (Corner c : second) s.plant(c);
    EXPECT_EQ(s.q.CntTarg, 3);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(s.q.FlagX[k][2], second[static_cast<std::size_t>(k - 1)].east) << k;
        EXPECT_EQ(s.q.FlagX[k][1], kSquare[static_cast<std::size_t>(k - 1)].east) << k;
        EXPECT_EQ(s.q.FlagScrX[k][1], 270) << "target 1 still on the view, flag " << k;
    }
    EXPECT_EQ(s.q.TargX[2], 620);
    EXPECT_EQ(s.q.TargX[1], 1015);
}

TEST(Marking, TargetListHoldsTwentyTargets) {
    Search s;
    for (int t = 1; t <= 20; ++t) {
        const int e = 100 + 50 * t;
        s.markTarget({{{e, 300}, {e + 10, 300}, {e + 10, 310}, {e, 310}}});
        s.ctl.setTicked(Box::Confirm, true);
        // Unticked again so that each round's confirmation starts from a clear box.
        s.ctl.setTicked(Box::Confirm, false);
    }
    // 21 is one past the last row, and this is the state that means the list is full.
    EXPECT_EQ(s.q.CntTarg, 21);
    // The last target has e = 100 + 50 * 20 = 1100, and corners at e and e + 10 give a centre of
    // 1105.
    EXPECT_EQ(s.q.TargX[20], 1105);

    s.ctl.select(Heading::Pause);
    visibilityStep(s.q, s.ctl);
    EXPECT_FALSE(s.ctl.isVisible(Ctl::Mark));
    EXPECT_TRUE(s.ctl.isVisible(Ctl::ListFull));
    EXPECT_TRUE(s.ctl.isVisible(Ctl::Block));

    // Neither a marking nor a flag finds a row once the list is full.
    const BasQor before = s.q;
    // Both boxes are ticked directly, although Mark is hidden, to show that the marking step
    // itself refuses and clears them rather than relying on the control being out of reach.
    s.ctl.setTicked(Box::Mark, true);
    s.ctl.setTicked(Box::Flag, true);
    s.gatedTick();
    EXPECT_FALSE(s.ctl.isVisible(Ctl::Marking));
    EXPECT_FALSE(s.ctl.ticked(Box::Mark));
    EXPECT_FALSE(s.ctl.ticked(Box::Flag));
    EXPECT_EQ(s.q.CntFlag, 0);
    EXPECT_EQ(s.q.CntTarg, 21);
    EXPECT_EQ(s.q.FlagX, before.FlagX);
    EXPECT_EQ(s.q.FlagY, before.FlagY);
    EXPECT_EQ(s.q.FlagScrX, before.FlagScrX);
    EXPECT_EQ(s.q.FlagScrY, before.FlagScrY);
    EXPECT_EQ(s.q.TargX, before.TargX);
    EXPECT_EQ(s.q.TargY, before.TargY);
    EXPECT_EQ(s.q.CurFlagX, before.CurFlagX);

    // All twenty are shifted and drawn; row 0 of every list stays untouched.
    flagDrawingStep(s.q, s.ctl, {0, 3});
    for (int t = 1; t <= 20; ++t)
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.q.FlagScrY[k][t], 273) << t << " " << k;
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(s.q.FlagX[k][0], 0);
        EXPECT_EQ(s.q.FlagY[k][0], 0);
        EXPECT_EQ(s.q.FlagScrX[k][0], 0);
        EXPECT_EQ(s.q.FlagScrY[k][0], 0);
    }
    EXPECT_EQ(s.q.TargX[0], 0);
    EXPECT_EQ(s.q.TargY[0], 0);

    // Cancelling the twentieth frees its row again.
    cancelTarget(s.q, s.ctl);
    EXPECT_EQ(s.q.CntTarg, 20);
    EXPECT_EQ(s.q.FlagScrX[1][20], kNotPlanted);
    visibilityStep(s.q, s.ctl);
    EXPECT_TRUE(s.ctl.isVisible(Ctl::Mark));
    EXPECT_FALSE(s.ctl.isVisible(Ctl::ListFull));
}

// --- Flags on the view -----------------------------------------------------------------------

TEST(FlagPicture, BlackPoleAndAZigzagPennantOfWidthTwo) {
    for (int k = 1; k <= 4; ++k) {
        // Odd flags are red and even ones blue, so neighbouring corners of a target differ.
        const uint32_t colour = kPalette[(k == 1 || k == 3) ? LightRed : LightBlue];
        ui::Canvas c(60, 60, Qt::white);
        const int x = 20, y = 40;
        drawFlag(c, k, x, y);
        for (int py = y - 8; py <= y; ++py) EXPECT_EQ(c.rgbAt(x, py), 0u) << "pole at " << py;
        EXPECT_EQ(c.rgbAt(x, y + 1), kWhite);
        // The pennant's line runs through x, x + 4, x + 8 and x + 12, alternating between y - 10
        // and y - 8.
        EXPECT_EQ(c.rgbAt(x, y - 10), colour) << "the pennant starts at the pole's top";
        EXPECT_EQ(c.rgbAt(x + 4, y - 8), colour);
        EXPECT_EQ(c.rgbAt(x + 8, y - 10), colour);
        EXPECT_EQ(c.rgbAt(x + 12, y - 8), colour);
        int across = 0;  // the pennant's width, halfway along its first leg
        // Counts the coloured pixels in one column. A slanted line two pixels wide can cover three
        // in a column, hence the range of 2 to 3.
        for (int py = y - 14; py <= y - 4; ++py) across += c.rgbAt(x + 2, py) == colour;
        EXPECT_GE(across, 2) << "wider than one pixel, flag " << k;
        EXPECT_LE(across, 3) << "flag " << k;
        for (int py = 0; py < 60; ++py) {
            // The columns x - 2 and x + 14 bound the picture: nothing may be drawn in them at any
            // height.
            EXPECT_EQ(c.rgbAt(x + 14, py), kWhite);
            EXPECT_EQ(c.rgbAt(x - 2, py), kWhite);
        }
        for (int px = 0; px < 60; ++px)
            for (int py = 0; py < 60; ++py)
                if (px != x) {
                    EXPECT_NE(c.rgbAt(px, py), 0u) << "black only in the pole, " << px << "," << py;
                }
    }
}

TEST(FlagDrawing, ShiftsAndDrawsPlantedFlagsInTheirColours) {
    Search s;
    s.markTarget(kSquare);
    // Spread target 1's flags over the view to tell them apart.
    const std::array<Corner, 4> places = {{{100, 100}, {200, 100}, {200, 200}, {100, 200}}};
    for (int k = 1; k <= 4; ++k) {
        // The screen lists hold 16-bit values, hence the casts. The places lie 100 pixels apart,
        // so no flag's picture overlaps another's.
        s.q.FlagScrX[k][1] = static_cast<int16_t>(places[static_cast<std::size_t>(k - 1)].east);
        s.q.FlagScrY[k][1] = static_cast<int16_t>(places[static_cast<std::size_t>(k - 1)].south);
    }
    // Target 2 being marked, two flags planted.
    s.startMarking();
    s.plant({700, 700});
    s.plant({710, 700});
    s.ctl.select(Heading::W);
    // Removes the pictures drawn at planting, so that the poles checked below come from the
    // shifted positions.
    s.ctl.canvas().cls();
    flagDrawingStep(s.q, s.ctl, {3, 0});

    const int colours[] = {LightRed, LightBlue, LightRed, LightBlue};
    for (int k = 1; k <= 4; ++k) {
        const auto& p = places[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(s.q.FlagScrX[k][1], p.east + 3);
        EXPECT_EQ(s.q.FlagScrY[k][1], p.south);
        EXPECT_EQ(s.at(p.east + 3, p.south - 4), 0u) << "pole of flag " << k;
        EXPECT_EQ(s.at(p.east + 3 + 8, p.south - 10), kPalette[colours[k - 1]]) << "pennant of flag " << k;
    }
    // Both flags were planted at the centre, so a shift of 3 brings them to 273. The row being
    // marked is thus shifted and drawn along with the completed ones.
    EXPECT_EQ(s.q.FlagScrX[1][2], 273);
    EXPECT_EQ(s.q.FlagScrX[2][2], 273);
    EXPECT_EQ(s.at(273, 265), 0u);
    for (int k = 3; k <= 4; ++k) {
        EXPECT_EQ(s.q.FlagScrX[k][2], kNotPlanted) << "flags not planted are not shifted";
        EXPECT_EQ(s.q.FlagScrY[k][2], kNotPlanted);
    }
}

TEST(FlagDrawing, EachFlagsOwnPairDecidesAndShiftsHoldAtTheLimits) {
    Search s;
    // The drawing step covers rows up to and including CntTarg, so with 2 both rows set up here
    // are handled.
    s.q.CntTarg = 2;
    s.q.FlagScrX[2][1] = 50;  // flag 1 of the row not planted, flag 2 is
    s.q.FlagScrY[2][1] = 50;
    // One step from the 16-bit limits: 32766 + 3 and -32767 - 3 would both overflow. The shift
    // must stop at 32767 and -32768, as wrapping would throw the flag to the opposite side.
    s.q.FlagScrX[1][2] = 32766;
    s.q.FlagScrY[1][2] = -32767;
    flagDrawingStep(s.q, s.ctl, {3, -3});
    EXPECT_EQ(s.q.FlagScrX[1][1], kNotPlanted);
    EXPECT_EQ(s.q.FlagScrY[1][1], kNotPlanted);
    EXPECT_EQ(s.q.FlagScrX[2][1], 53);
    EXPECT_EQ(s.q.FlagScrY[2][1], 47);
    // After the shift the flag stands at 53,47, so its pole runs from 39 to 47 and includes 43.
    EXPECT_EQ(s.at(53, 43), 0u) << "flag 2 drawn";
    EXPECT_EQ(s.q.FlagScrX[1][2], 32767);
    EXPECT_EQ(s.q.FlagScrY[1][2], -32768);
    EXPECT_EQ(s.q.FlagScrX[2][2], kNotPlanted);

    flagDrawingStep(s.q, s.ctl, {});
    EXPECT_EQ(s.q.FlagScrX[2][1], 53) << "no heading, no shift";
}
