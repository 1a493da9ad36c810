#pragma once
// The search rules' state as the search screen's load leaves it, with the fake
// search controls, for the tests of the tick and its steps.

#include <cstdint>

#include "state/BasQor.h"
#include "support/FakeSearchControls.h"

namespace dorvak::test {

// Every flag view position of targets 1..20 at 5000, as each run starts.
void plantNoFlags(BasQor& q);

// A search screen after its load, with no bands, no flags planted and no
// heading chosen; its optPause Click starts the transect count again.
struct LoadedSearch {
    BasQor q;
    FakeSearchControls fake;
    explicit LoadedSearch(int east = 1000, int south = 1200);
    uint32_t px(int x, int y) { return fake.canvas().rgbAt(x, y); }
};

// A paused search over n band rows around a searcher who has not moved from
// the start (1000, 1200): a band placed at view (x, y) has BndX = x - 270 + StartEast.
struct BandView {
    BasQor q;
    FakeSearchControls ctl;
    explicit BandView(int n);
    void place(int i, int x, int y, int r);
    uint32_t at(int x, int y) { return ctl.canvas().rgbAt(x, y); }
    // Pixels of the view in this colour.
    int count(uint32_t rgb);
};

}  // namespace dorvak::test
