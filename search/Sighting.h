#pragma once
// The band loop of every moving tick: marks and outlines of bands, their
// sighting by the aerial or the ground rule, and their shift with the view.

#include <cstdint>

#include "search/SearchControls.h"
#include "state/BasQor.h"
#include "state/Surface.h"

namespace dorvak {

// How the ground rule finds its pixels: span by span, or the plain scan of
// every pixel of the sighting square (kept as the yardstick of the fast one).
enum class GroundMethod { Fast, Reference };

// Runs over band rows 1..NumBnd; `shift` is what the bands move on the view this tick.
void bandLoop(BasQor& q, SearchControls& ctl, Step shift);
// The same loop with a chosen ground-rule method (the benchmark compares them).
void bandLoopWith(BasQor& q, SearchControls& ctl, Step shift, GroundMethod method);

// Where band row i stands on the search view: the bands are moved in place
// against the searcher's steps, so this is its place relative to the searcher.
struct ViewPoint {
    int x, y;
};
ViewPoint bandPlace(const BasQor& q, int i);

// Radius of the seen mark of a band of radius r: 3 up to 6, 6 up to 10, 9 beyond.
int16_t seenMarkRadius(int r);

// True when a band of radius r placed at view (x, y) lies in the sighting box
// of distance R around the searcher.
bool inSightingBox(int x, int y, int r, int R);

// The ground rule: sets to yellow every pixel of the band at view (x, y) with
// radius r that lies in the sighting disc of radius R around the searcher.
void groundRule(Surface& view, int x, int y, int r, int R);
// The same pixels by testing every pixel of the 2R x 2R sighting square.
void groundRuleReference(Surface& view, int x, int y, int r, int R);

}  // namespace dorvak
