/*
 * Prepares search state for tests: flags cleared, a search under way at a given position, or a
 * view with bands placed by pixel.
 */
#include "support/SearchSetup.h"

#include <cstddef>

namespace dorvak::test {

void plantNoFlags(BasQor& q) {
    // Flags and targets count from 1; index 0 is left untouched.
    for (int k = 1; k <= 4; ++k)
        for (int t = 1; t <= kTargetRows; ++t) q.FlagScrX[k][t] = q.FlagScrY[k][t] = kNotPlanted;
}

LoadedSearch::LoadedSearch(int east, int south) {
    q.CntTarg = 1;
    plantNoFlags(q);
    q.SearchHr = 10;
    q.TransStep = 33;
    q.PosEast = east;
    q.PosSouth = south;
    fake.onPause = [this] { q.CntTrans = 0; };
}

BandView::BandView(int n) {
    q.NumBnd = static_cast<int16_t>(n);
    for (List16* list : {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize, &q.BndVis, &q.BndSeen, &q.BlockFound})
        createList(*list, n);
    q.StartEast = 1000;
    q.StartSouth = 1200;
    ctl.select(Heading::Pause);
}

void BandView::place(int i, int x, int y, int r) {
    const auto row = static_cast<std::size_t>(i);
    // Pixel 270 is the middle of the 540-pixel view and falls on the start position: with
    // StartEast 1000, x = 300 is stored as 1030.
    q.BndX[row] = static_cast<int16_t>(x - 270 + q.StartEast);
    q.BndY[row] = static_cast<int16_t>(y - 270 + q.StartSouth);
    q.BndRad[row] = static_cast<int16_t>(r);
}

int BandView::count(uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 540; ++x) n += at(x, y) == rgb;
    return n;
}

}  // namespace dorvak::test
