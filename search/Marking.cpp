#include "search/Marking.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "search/Sighting.h"
#include "state/Convert.h"

namespace dorvak {

namespace {

constexpr int kBlockLo = 165;       // the block search square: 105 units either side of the searcher
constexpr int kBlockHi = 375;
constexpr double kBlockCost = 4400;  // clock units of one block search
constexpr int kFlags = 4;

std::size_t row(int i) { return static_cast<std::size_t>(i); }

bool planted(const BasQor& q, int k, int t) {
    return !(q.FlagScrX[row(k)][row(t)] == kNotPlanted && q.FlagScrY[row(k)][row(t)] == kNotPlanted);
}

bool confirmOpen(const SearchControls& ctl) {
    return ctl.isVisible(Ctl::Confirm) || ctl.isVisible(Ctl::Cancel) || ctl.isVisible(Ctl::ConfirmLabel);
}

void hideConfirmPanel(SearchControls& ctl) {
    ctl.setVisible(Ctl::Confirm, false);
    ctl.setVisible(Ctl::Cancel, false);
    ctl.setVisible(Ctl::ConfirmLabel, false);
}

// Plants flag CntFlag + 1 of target CntTarg at the searcher's place; true when planted.
bool plantFlag(BasQor& q, SearchControls& ctl) {
    const int t = q.CntTarg;
    if (t < 1 || t > kTargetRows || q.CntFlag < 0 || q.CntFlag >= kFlags) return false;
    ctl.setNumber(ReadOut::Target, t);
    q.CntFlag = static_cast<int16_t>(q.CntFlag + 1);
    ctl.setNumber(ReadOut::Flag, q.CntFlag);
    const int k = q.CntFlag;
    const int16_t east = clamp16(q.PosEast);
    const int16_t south = clamp16(q.PosSouth);
    q.FlagX[row(k)][row(t)] = east;
    q.FlagY[row(k)][row(t)] = south;
    q.FlagScrX[row(k)][row(t)] = kViewCentre;
    q.FlagScrY[row(k)][row(t)] = kViewCentre;
    q.CurFlagX[row(k)] = east;
    q.CurFlagY[row(k)] = south;
    drawFlag(ctl.view(), k, kViewCentre, kViewCentre);
    return true;
}

// The fourth flag: the centre, the next target number, the confirm panel, and the pause released.
void completeTarget(BasQor& q, SearchControls& ctl) {
    const int t = q.CntTarg;
    int sumX = 0;
    int sumY = 0;
    for (int k = 1; k <= kFlags; ++k) {
        sumX += q.CurFlagX[row(k)];
        sumY += q.CurFlagY[row(k)];
    }
    q.TargX[row(t)] = floor16(clamp16(sumX) / 4.0);
    q.TargY[row(t)] = floor16(clamp16(sumY) / 4.0);
    q.CntFlag = 0;
    q.CntTarg = clamp16(q.CntTarg + 1);

    ctl.setTicked(Box::Mark, false);
    ctl.setVisible(Ctl::Mark, false);
    ctl.setVisible(Ctl::FlagLabel, false);
    ctl.setVisible(Ctl::FlagText, false);
    ctl.setVisible(Ctl::Flag, false);
    ctl.setVisible(Ctl::Confirm, true);
    ctl.setVisible(Ctl::Cancel, true);
    ctl.setVisible(Ctl::ConfirmLabel, true);
    ctl.setVisible(Ctl::Marking, false);
    ctl.clearSelection();
}

}  // namespace

bool targetListFull(const BasQor& q) { return q.CntTarg > kTargetRows; }

void drawFlag(Surface& view, int k, int x, int y) {
    const int colour = (k == 1 || k == 3) ? LightRed : LightBlue;
    view.style(Black, 1);
    view.line(x, y, x, y - 10);
    view.style(colour, 2);
    view.line(x, y - 10, x + 4, y - 8);
    view.line(x + 4, y - 8, x + 8, y - 10);
    view.line(x + 8, y - 10, x + 12, y - 8);
}

void visibilityStep(BasQor& q, SearchControls& ctl) {
    const bool paused = ctl.selected() == Heading::Pause;
    const bool full = targetListFull(q);
    ctl.setVisible(Ctl::Mark, paused && !full);
    ctl.setVisible(Ctl::ListFull, paused && full);
    ctl.setVisible(Ctl::Block, paused);
}

void blockSearchStep(BasQor& q, SearchControls& ctl) {
    if (!ctl.ticked(Box::Block)) return;
    q.LapseCnt += kBlockCost;
    Surface& view = ctl.view();
    const int n = rowsHeld(q.NumBnd, {&q.BndX, &q.BndY, &q.BndRad});
    for (int i = 1; i <= n; ++i) {
        const int r = q.BndRad[row(i)];
        if (r == 0) continue;  // a removed row is no band
        const auto [x, y] = bandPlace(q, i);
        if (x < kBlockLo || x > kBlockHi || y < kBlockLo || y > kBlockHi) continue;
        view.style(Black, 1);
        view.circle(x, y, r);
        // A row past the end of BlockFound is shown now but cannot be kept.
        if (hasRow(q.BlockFound, i)) q.BlockFound[row(i)] = static_cast<int16_t>(r);
    }
    ctl.setTicked(Box::Block, false);
}

void markingStep(BasQor& q, SearchControls& ctl) {
    if (ctl.ticked(Box::Mark)) {
        if (targetListFull(q)) {
            // No row is left for another target.
            ctl.setTicked(Box::Mark, false);
            ctl.setVisible(Ctl::Mark, false);
        } else {
            // Marking the next target closes an open confirmation first, so all
            // four flags of this marking go to one target.
            if (confirmOpen(ctl)) confirmTarget(q, ctl);
            ctl.setVisible(Ctl::Mark, false);
            ctl.setVisible(Ctl::Marking, true);
            ctl.setVisible(Ctl::FlagLabel, true);
            ctl.setVisible(Ctl::FlagText, true);
            ctl.setVisible(Ctl::Flag, true);
            ctl.setNumber(ReadOut::Flag, q.CntFlag);
            ctl.setNumber(ReadOut::Target, q.CntTarg);
        }
    }
    if (!ctl.ticked(Box::Flag)) return;
    const bool plantedNow = plantFlag(q, ctl);
    ctl.setTicked(Box::Flag, false);
    if (plantedNow && q.CntFlag == kFlags) completeTarget(q, ctl);
}

void flagDrawingStep(BasQor& q, SearchControls& ctl, Step shift) {
    Surface& view = ctl.view();
    const int last = std::min<int>(q.CntTarg, kTargetRows);
    for (int n = 1; n <= last; ++n) {
        // Flags not planted stay at 5000: never shifted, never drawn.
        for (int k = 1; k <= kFlags; ++k) {
            if (!planted(q, k, n)) continue;
            auto& sx = q.FlagScrX[row(k)][row(n)];
            auto& sy = q.FlagScrY[row(k)][row(n)];
            sx = clamp16(static_cast<long long>(sx) + shift.east);
            sy = clamp16(static_cast<long long>(sy) + shift.south);
        }
        for (int k = 1; k <= kFlags; ++k)
            if (planted(q, k, n)) drawFlag(view, k, q.FlagScrX[row(k)][row(n)], q.FlagScrY[row(k)][row(n)]);
    }
}

void confirmTarget(BasQor&, SearchControls& ctl) { hideConfirmPanel(ctl); }

void cancelTarget(BasQor& q, SearchControls& ctl) {
    if (q.CntTarg > 1) {
        q.CntTarg = static_cast<int16_t>(q.CntTarg - 1);
        // The cancelled target vanishes from the view; its row is free for the next marking.
        if (q.CntTarg <= kTargetRows) {
            for (int k = 1; k <= kFlags; ++k) {
                q.FlagScrX[row(k)][row(q.CntTarg)] = kNotPlanted;
                q.FlagScrY[row(k)][row(q.CntTarg)] = kNotPlanted;
            }
        }
    }
    q.CntFlag = 0;
    ctl.setNumber(ReadOut::Target, q.CntTarg);
    hideConfirmPanel(ctl);
}

}  // namespace dorvak
