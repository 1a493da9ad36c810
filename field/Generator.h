#pragma once
// The band-field generator: every press of the title button builds a fresh
// field into the scenario state in fixed stages, drawing its random numbers in
// one fixed order: cluster level, scattered bands, thinning, block layout,
// block fill, then the band list with its copies and the search start.

#include "state/BasQor.h"
#include "state/Random.h"

namespace dorvak {

// The title screen's cluster controls: chkClust and the High/Medium/Low options.
struct ClusterChoice {
    bool boxTicked = false;
    bool high = false, medium = false, low = false;
};

// Title screen Load: reseed, default sighting range and search time.
void titleDefaults(BasQor& q, Random& rng);

// One run of the title button, up to (not including) showing the settings
// screen: reseed, clear the flag view positions, then every stage in order.
void startRun(BasQor& q, Random& rng, const ClusterChoice& choice);

// Draws the cluster level (always one draw), applies the user's override,
// and sets NumBndBase and ClustFactor.
void fixClusterLevel(BasQor& q, Random& rng, const ClusterChoice& choice);

// Draws NumBndScat, then each scattered band's centre and class.
void drawScatteredBands(BasQor& q, Random& rng);

// Draws NumClustPass, then removes the scattered bands that fall in one random
// square per band and pass.
void thinScatteredBands(BasQor& q, Random& rng);

// Lays out all six blocks (corner, size, information point).
void layOutBlocks(BasQor& q, Random& rng);

// Fills block k (1..6) with bands until its band area passes the budget.
void fillBlock(BasQor& q, Random& rng, int k);

// Fills blocks 1 to 6 in turn.
void fillBlocks(BasQor& q, Random& rng);

// Merges scattered and block bands into the band list, removes overlaps,
// takes the spray and map copies, and picks the search start position.
void assembleBandList(BasQor& q);

// Overlap removal on rows 1..NumBnd. In ascending row order, each live row
// (BndRad != 0) removes every other live row whose centre lies within 20 units
// of its own on both axes; removed rows take no further part.
void removeOverlaps(BasQor& q);

// The same rule as a plain double loop over every ordered pair; the yardstick
// that removeOverlaps must match exactly.
void removeOverlapsReference(BasQor& q);

}  // namespace dorvak
