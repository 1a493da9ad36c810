#pragma once
// The band loop of every moving tick: marks and outlines of bands, their
// sighting by the aerial or the ground rule, and their shift with the view.

#include "search/SearchControls.h"
#include "state/BasQor.h"

namespace dorvak {

// Runs over band rows 1..NumBnd; `shift` is what the bands move on the view this tick.
void bandLoop(BasQor& q, SearchControls& ctl, Step shift);

}  // namespace dorvak
