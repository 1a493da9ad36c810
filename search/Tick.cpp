/*
 * Runs one tick of the search. The autopilot and the slow gate decide whether the tick counts; if
 * it does, visibility, block search and marking run, and unless the heading is then Pause the
 * moving tick redraws the scene, draws the flags, charges the clock, moves the searcher and runs
 * the band loop. Position, elapsed units and the slow count are kept in BasQor. The searcher stays
 * at the view's centre, so flags and bands are given the opposite of each step.
 */
#include "search/Tick.h"

#include <algorithm>
#include <cmath>

#include "search/Autopilot.h"
#include "search/Marking.h"
#include "search/Sighting.h"
#include "state/Convert.h"

namespace dorvak {

namespace {
constexpr int kSlowDivider = 4;  // slow search: one gated tick in four events

int32_t heldInField(long long v) { return static_cast<int32_t>(std::clamp<long long>(v, kPosMin, kPosMax)); }
}  // namespace

TickSteps TickSteps::standard() {
    TickSteps s;
    s.visibility = visibilityStep;
    s.blockSearch = blockSearchStep;
    s.marking = markingStep;
    s.flagDrawing = dorvak::flagDrawingStep;
    // Without the qualifier, bandLoop would name the member of TickSteps and not the free
    // function.
    s.bandLoop = dorvak::bandLoop;
    return s;
}

void searchTick(BasQor& q, SearchControls& ctl) {
    static const TickSteps steps = TickSteps::standard();
    searchTick(q, ctl, steps);
}

void searchTick(BasQor& q, SearchControls& ctl, const TickSteps& steps) {
    // A tick refused by the autopilot does not reach slowGate and so leaves CntSlow as it is.
    if (autopilotStep(q, ctl) && slowGate(q, ctl)) {
        steps.visibility(q, ctl);
        steps.blockSearch(q, ctl);
        steps.marking(q, ctl);
        // The fourth flag clears Pause, so this is read after the marking.
        if (!pauseTest(ctl)) movingTick(q, ctl, steps);
    }
    // Has to stand outside the if, because the count reaches 4 on a tick that the gate refuses: 1
    // passes, 2, 3 and 4 do not, and 4 returns to 0. Inside, the gate would stay shut.
    slowReset(q);
}

void movingTick(BasQor& q, SearchControls& ctl, const TickSteps& steps) {
    sceneWindowStep(q, ctl);
    // Bands and flags follow the step the searcher really takes, so one held
    // at the field's edge leaves them where they truly lie.
    const Step shift = opposite(stepTaken(q, ctl.selected()));
    steps.flagDrawing(q, ctl, shift);
    clockStep(q, ctl);
    // Comes after shift is worked out: from the new place, stepTaken could be cut short at the
    // edge where the real step was not.
    moveStep(q, ctl);
    // Draws each band before shifting it, which matches the scene window, also set from the place
    // before the move.
    steps.bandLoop(q, ctl, shift);
}

bool slowGate(BasQor& q, const SearchControls& ctl) {
    if (!ctl.ticked(Box::Slow)) return true;
    q.CntSlow = clamp16(q.CntSlow + 1);
    return q.CntSlow <= 1;
}

void slowReset(BasQor& q) {
    if (q.CntSlow >= kSlowDivider) q.CntSlow = 0;
}

bool pauseTest(const SearchControls& ctl) { return ctl.selected() == Heading::Pause; }

void sceneWindowStep(BasQor& q, SearchControls& ctl) {
    ctl.setVisible(Ctl::Flag, false);
    ctl.setTicked(Box::Confirm, false);

    Surface& view = ctl.view();
    view.cls();
    const int clipX = std::clamp<int>(clamp16(q.PosEast), kClipMin, kClipMax);
    const int clipY = std::clamp<int>(clamp16(q.PosSouth), kClipMin, kClipMax);
    ctl.showSceneWindow(clipX, clipY);

    view.styleFilled(Black, Black);
    view.circle(kViewCentre, kViewCentre, kDotRadius);
    if (q.VRange == 1) {
        view.style(Black, 1);
        view.circle(kViewCentre, kViewCentre, kRingInner);
        view.circle(kViewCentre, kViewCentre, kRingOuter);
    }
}

int32_t lapseHundredths(double lapseCnt, int16_t airSearch) {
    // 1500 units make an hour: 15 units a hundredth. Whole units divide exactly.
    int32_t hr = floor32(lapseCnt / 15.0);
    // Scales the hundredths already rounded down: 1000 units give 66, then 6.6, and so 7.
    if (airSearch == 1) hr = round32(hr / 10.0);
    return hr;
}

void clockStep(BasQor& q, SearchControls& ctl) {
    q.LapseCnt += kStepCost;
    const int32_t lapseHr = lapseHundredths(q.LapseCnt, q.AirSearch);
    ctl.setNumber(ReadOut::LapseHr, lapseHr / 100.0);
    // Hours left from whole hundredths with one division, so the read-out shows
    // 0.06, not the binary remainder of 3 - 2.94.
    const long long leftHundredths = 100LL * q.SearchHr - lapseHr;
    ctl.setNumber(ReadOut::HrLeft, static_cast<double>(leftHundredths) / 100.0);
}

// Takes the held position minus the old one, each axis by itself: 3 units short of kPosMax, a step
// of 5 east becomes 3, while the southward part is unaffected.
Step stepTaken(const BasQor& q, Heading h) {
    const Step step = headingStep(h);
    return {static_cast<int>(heldInField(static_cast<long long>(q.PosEast) + step.east) - static_cast<long long>(q.PosEast)),
            static_cast<int>(heldInField(static_cast<long long>(q.PosSouth) + step.south) - static_cast<long long>(q.PosSouth))};
}

Step moveStep(BasQor& q, SearchControls& ctl) {
    const Heading selected = ctl.selected();
    if (isMoving(selected)) {
        const Step step = headingStep(selected);
        Surface& view = ctl.view();
        view.style(Black, 1);
        // Uses the full step, not the one taken, so the heading line still shows when the edge
        // holds the searcher.
        view.line(kViewCentre, kViewCentre, kViewCentre + 4 * step.east, kViewCentre + 4 * step.south);
    }
    const Step taken = stepTaken(q, selected);
    q.PosEast = heldInField(static_cast<long long>(q.PosEast) + taken.east);
    q.PosSouth = heldInField(static_cast<long long>(q.PosSouth) + taken.south);
    ctl.setNumber(ReadOut::East, q.PosEast);
    ctl.setNumber(ReadOut::South, q.PosSouth);
    return taken;
}

}  // namespace dorvak
