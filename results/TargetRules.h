#pragma once
// The rules of the targets screen (review of a target, its area, spraying)
// and the figures of the results screen.

#include <array>
#include <cstdint>
#include <optional>

#include "state/BasQor.h"
#include "state/Surface.h"

namespace dorvak {

// Area in hectares of the quadrilateral of corner pixels 1..4 (1 px = 10 m),
// from the two triangles on the diagonal 1-3, with the rounding of the
// original sums kept (a 2 km square gives 398 ha, not 400).
int32_t targetArea(const std::array<int32_t, 4>& x, const std::array<int32_t, 4>& y);

struct TargetView {
    bool shown;     // false when the target list is used up: nothing changed
    int16_t targNo; // the target on show (txtNumTarg)
    int32_t area;   // its area in hectares (txtArea shows area / 100)
};

// A press of cmdTargets: clears the view and shows the next target with the
// bands of the spray copy around it. Leaves the fill style solid and the fore
// colour light cyan, which the spraying draws with.
TargetView showNextTarget(BasQor& q, Surface& s);

struct SprayResult {
    int hits;                   // bands sprayed by this press
    double lastSize;            // size of the last band hit, quarter-hectares
    double totSpray;            // TotSpray after the press, quarter-hectares
    std::optional<double> perc; // percentage infestation of the target; empty for a target of area 0
};

// A mouse press at (X, Y) on the targets view: sprays every band whose centre
// lies within 3 px on both axes. Sprays nothing while no target is on show.
// The form writes txtSpray, txtTotSpray (and txtPerc when perc has a value)
// only when hits > 0.
SprayResult spray(BasQor& q, Surface& s, float X, float Y);

// The results screen's figures, in the order the screen writes them. An empty
// figure is left at its box's design text.
struct Figures {
    int noBnd;                       // txtNoBnd: bands with a radius
    double newBandPC;                // txtNewBandPC: mean % infestation of the field
    double areaBnd;                  // txtAreaBnd: total band area, whole hectares
    std::optional<double> meanBnd;   // txtMeanBnd: mean band area, ha (no band: empty)
    int32_t aTreat;                  // txtAtreat: area treated, sq km
    int32_t areaBndTreat;            // txtAreaBndTreat: band area treated, ha
    int numBndTreat;                 // txtNumBndTreat: bands treated
    std::optional<double> meanPerc;  // txtMeanPerc: mean % target infestation
    std::optional<double> percAT;    // txtPercAT: % of the field's area treated
    std::optional<double> percTreat; // txtPercTreat: % of the band population treated
};

// Works the figures out afresh from the band list and the run totals, which
// keep their own units (ATreat in hectares, ABndTreat in quarter-hectares).
Figures resultFigures(const BasQor& q);

}  // namespace dorvak
