#pragma once
// The transect autopilot: a lawn-mower pattern of 23 long legs, alternately
// north and south, each followed by a cross leg east. It steers by selecting
// optN, optS or optE once per timer event, before the slow-search gate.

#include "search/SearchControls.h"
#include "state/BasQor.h"

namespace dorvak {

constexpr double kLocalLeg = 165;    // long leg of "Local Space transect", in events
constexpr double kGeneralLeg = 750;  // long leg of "General Space transect"
constexpr double kCrossLeg = 33;     // cross leg of both patterns (TransStep, set at the screen's load)
constexpr int kTransLegs = 23;       // long legs (and cross legs) of a pattern

// Steers one timer event. Returns false on the event that completes the
// pattern (both boxes unticked, the count back to 0, Pause selected): the
// rest of that event is skipped. True otherwise, steering or idle.
bool autopilotStep(BasQor& q, SearchControls& ctl);

}  // namespace dorvak
