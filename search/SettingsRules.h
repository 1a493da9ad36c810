#pragma once
// What the settings screen writes into the search settings: the scroll bars'
// conversions, the cluster level's name, and the two settings that "Continue"
// stores. Each bar's function writes its setting and returns the number that
// the bar's text box shows.

#include <cstdint>

#include "state/BasQor.h"

namespace dorvak {

// Smallest band radius (field units) an aerial search can see, for the
// smallest visible area v / 4 hectares of the hsbSizeVis bar: each radius is
// that of a circle with the upper area of its step. 0: every band is seen.
int16_t radiusForBarValue(int v);

// Sighting distance in field units (10 m) from metres, rounded down: 237 -> 23.
int16_t metresToUnits(int metres);

// Text of txtCluster for a cluster level; nullptr for a level with no name
// (the box then keeps its design text).
const char* clusterLevelName(int16_t level);

// The Scroll handlers' rules, one per bar; v is the thumb's position.
double flyHrScrolled(BasQor& q, int v);    // SearchHr := v, shows hours
double perVisScrolled(BasQor& q, int v);   // PerVis := v, shows 5 x v per cent
double sizeVisScrolled(BasQor& q, int v);  // RadVis from the ladder, shows v / 4 ha
double visAirScrolled(BasQor& q, int v);   // VisRange := 25 x v, shows v / 4 km
double rangeScrolled(BasQor& q, int v);    // VisRange := floor(v / 10), shows v metres
double timeScrolled(BasQor& q, int v);     // SearchHr := v, shows hours

// "Continue": bands found stay marked when chkShow is ticked; coordinates are
// shown when either coordinate box is ticked.
void storeContinueSettings(BasQor& q, bool showTicked, bool coordTicked, bool flyCoordTicked);

}  // namespace dorvak
