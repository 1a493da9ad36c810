#pragma once
// The search tick: one Timer event of timMove on the search screen, and the
// steps of its frame (slow-search gate, pause test, scene window, clock, move).

#include <cstdint>
#include <functional>

#include "search/Headings.h"
#include "search/SearchControls.h"
#include "state/BasQor.h"

namespace dorvak {

constexpr int kClipMin = 4;       // scene window corner limits: the window stays inside the picture
constexpr int kClipMax = 2256;
constexpr int kPosMin = 10;       // the searcher's position limits, both axes
constexpr int kPosMax = 2520;
constexpr int kDotRadius = 3;
constexpr int kRingInner = 5;     // range rings: the span of the bands' own sighting distances
constexpr int kRingOuter = 25;
constexpr double kStepCost = 3;   // clock units per moving tick

constexpr Step opposite(Step s) { return {-s.east, -s.south}; }

// The steps of the other rule groups that the tick calls, so a test can stand
// in its own; standard() gives the real ones.
struct TickSteps {
    std::function<void(BasQor&, SearchControls&)> visibility, blockSearch, marking;
    std::function<void(BasQor&, SearchControls&, Step)> flagDrawing, bandLoop;
    static TickSteps standard();
};

// One timer event: autopilot, slow-search gate, visibility, block search and
// marking, pause test, then on a moving tick the scene window, flag drawing,
// clock, move and band loop; the slow-search reset ends every event.
void searchTick(BasQor& q, SearchControls& ctl);
void searchTick(BasQor& q, SearchControls& ctl, const TickSteps& steps);

// The moving part of the tick (scene window to band loop).
void movingTick(BasQor& q, SearchControls& ctl, const TickSteps& steps);

// True when the event passes on; counts CntSlow while chkSlow is ticked.
bool slowGate(BasQor& q, const SearchControls& ctl);
// CntSlow 4 back to 0; runs at the end of every event.
void slowReset(BasQor& q);
// True when optPause is selected: the event stops after the marking step.
bool pauseTest(const SearchControls& ctl);

// Hides chkFlag, unticks chkConfirm, clears the view, shows the scene window
// around the searcher's position, the searcher's dot and (VRange 1) the range rings.
void sceneWindowStep(BasQor& q, SearchControls& ctl);

// Hundredths of an hour lapsed for a clock count: exact on the ground, a tenth
// of that (halves to even) in an aerial search.
int32_t lapseHundredths(double lapseCnt, int16_t airSearch);
// One moving tick's cost on the clock and the hours read-outs.
void clockStep(BasQor& q, SearchControls& ctl);

// The step a heading actually takes from the current position once the
// position is held inside the field; the bands and flags shift by its opposite.
Step stepTaken(const BasQor& q, Heading h);
// Moves the searcher by the selected heading, draws the heading line, holds
// the position inside the field and shows it. Returns the step taken.
Step moveStep(BasQor& q, SearchControls& ctl);

}  // namespace dorvak
