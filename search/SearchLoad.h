#pragma once
// The rule parts of the search screen's Load: band marks, per-band sighting
// distances, the lists of the major band clusters and the aerial thinning by
// the share seen. The form calls them in Load order.

#include <cstdint>
#include <vector>

#include "state/BasQor.h"
#include "state/Random.h"

namespace dorvak {

// BlockFound created anew, zero-filled, with rows 0..NumBnd.
void createBlockFound(BasQor& q);

// BndVis(i) := floor(20u) + 5 for i = 1..NumBnd, one draw per row in row order.
void fillSightingDistances(BasQor& q, Random& rnd);

// Information points to list, east and south, in block order.
struct ClusterLists {
    std::vector<int16_t> east, north;
};

// Counts LocalCnt once per block; in the mode "Some" (LocalInfo 2) the blocks
// met at counts 1, 3, 5, 7 and 9 are left out. The lists are filled in every mode.
ClusterLists clusterLists(BasQor& q);

// Puts the searcher at the start and the bands back where the field has them
// (taking off every shift of an earlier search), and leaves no flag on the
// view: the target numbering starts again at this load.
void returnToStart(BasQor& q);

// Aerial search only: keeps the first PerVis rows of every run of twenty rows
// and removes the others (radius and centre 0, size kept). CntPerVis carries
// the run on from one load to the next.
void thinByShareSeen(BasQor& q);

}  // namespace dorvak
