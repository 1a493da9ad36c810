/*
 * Prepares the shared state for a new search: undoes the scrolling of the bands, draws sighting
 * distances, picks the clusters to list and removes bands an air search would miss. The functions
 * change BasQor in place and count rows from 1. thinByShareSeen must run after returnToStart,
 * which would otherwise shift the cleared rows.
 */
#include "search/SearchLoad.h"

#include <cmath>

#include "state/Convert.h"

namespace dorvak {

namespace {
constexpr int kMaxBlocks = 10;   // rows of the block lists
constexpr int16_t kPerVisRun = 20;  // the share seen counts in runs of twenty rows

// Row n needs n + 1 entries, since row 0 exists too; rows already held keep their values.
void ensureRows(List16& list, int n) {
    if (!hasRow(list, n)) list.resize(static_cast<std::size_t>(n) + 1, 0);
}

bool skippedInSome(int16_t cnt) { return cnt == 1 || cnt == 3 || cnt == 5 || cnt == 7 || cnt == 9; }
}  // namespace

void createBlockFound(BasQor& q) { createList(q.BlockFound, q.NumBnd < 0 ? 0 : q.NumBnd); }

void returnToStart(BasQor& q) {
    const int n = rowsHeld(q.NumBnd, {&q.BndX, &q.BndY});
    for (int i = 1; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        q.BndX[r] = clamp16(static_cast<long long>(q.BndX[r]) - q.BndShiftEast);
        q.BndY[r] = clamp16(static_cast<long long>(q.BndY[r]) - q.BndShiftSouth);
    }
    // Zeroed so that a second call does not take the same shift off again.
    q.BndShiftEast = 0;
    q.BndShiftSouth = 0;
    clearFlagViews(q);
    q.PosEast = q.StartEast;
    q.PosSouth = q.StartSouth;
}

void fillSightingDistances(BasQor& q, Random& rnd) {
    const int n = q.NumBnd;
    if (n < 1) return;
    ensureRows(q.BndVis, n);
    for (int i = 1; i <= n; ++i) {
        const double u = static_cast<double>(rnd.next());
        // A draw of 0.5 gives 10 + 5 = 15; draws from 0 up to but below 1 give 5 to 24.
        q.BndVis[static_cast<std::size_t>(i)] = clamp16(floor32(20.0 * u) + 5LL);
    }
}

ClusterLists clusterLists(BasQor& q) {
    ClusterLists lists;
    const int n = q.NumBlk < kMaxBlocks ? q.NumBlk : kMaxBlocks;
    for (int k = 1; k <= n; ++k) {
        q.LocalCnt = clamp16(q.LocalCnt + 1);
        // Starting from LocalCnt 0, ten blocks keep the 2nd, 4th, 6th, 8th and 10th. LocalCnt is
        // not reset here, so counts above 9 skip nothing.
        if (q.LocalInfo == 2 && skippedInSome(q.LocalCnt)) continue;
        lists.east.push_back(q.LocEast[static_cast<std::size_t>(k)]);
        lists.north.push_back(q.LocNorth[static_cast<std::size_t>(k)]);
    }
    return lists;
}

void thinByShareSeen(BasQor& q) {
    if (q.AirSearch == 0) return;
    const int n = q.NumBnd;
    for (int i = 1; i <= n; ++i) {
        q.CntPerVis = clamp16(q.CntPerVis + 1);
        // With PerVis 15, rows 16 to 20 of each run of twenty are cleared. Radius 0 marks a
        // removed band, which blockSearchStep passes over.
        if (q.CntPerVis > q.PerVis) {
            if (hasRow(q.BndRad, i)) q.BndRad[static_cast<std::size_t>(i)] = 0;
            if (hasRow(q.BndX, i)) q.BndX[static_cast<std::size_t>(i)] = 0;
            if (hasRow(q.BndY, i)) q.BndY[static_cast<std::size_t>(i)] = 0;
        }
        if (q.CntPerVis >= kPerVisRun) q.CntPerVis = 0;
    }
}

}  // namespace dorvak
