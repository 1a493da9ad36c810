#include "search/Sighting.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "state/Convert.h"

namespace dorvak {

namespace {

constexpr int kMarkLimit = 540;  // seen marks are drawn only for places 0..540 on both axes
constexpr int kCellSize = 5;   // the aerial rule measures distance in cells of 5 units

std::size_t row(int i) { return static_cast<std::size_t>(i); }

// Largest s with s * s <= n, for n >= 0.
long long isqrt(long long n) {
    auto s = static_cast<long long>(std::sqrt(static_cast<double>(n)));
    while (s > 0 && s * s > n) --s;
    while ((s + 1) * (s + 1) <= n) ++s;
    return s;
}

// Outline colour of "Show  all" by the row's class: scattered bands, block 1, block 2, later blocks.
int rowClassColour(const BasQor& q, int i) {
    const int scatEnd = q.NumBndScat;
    const int blk1End = scatEnd + q.Blk[1].NumBnd;
    const int blk2End = blk1End + q.Blk[2].NumBnd;
    if (i <= scatEnd) return Blue;
    if (i <= blk1End) return LightGreen;
    if (i <= blk2End) return LightCyan;
    return LightRed;
}

// The aerial rule: the whole band, if large enough and its cell near enough.
void aerialRule(const BasQor& q, Surface& view, int x, int y, int r, int R) {
    if (r < q.RadVis) return;
    // Cells are counted from the searcher, rounded towards the north-west.
    const long long a = floor16(static_cast<double>(x - kViewCentre) / kCellSize);
    const long long b = floor16(static_cast<double>(y - kViewCentre) / kCellSize);
    const double d = kCellSize * std::sqrt(static_cast<double>(a * a + b * b));
    if (d <= R) {
        view.styleFilled(Yellow, Yellow);
        view.circle(x, y, r);
    }
}

}  // namespace

ViewPoint bandPlace(const BasQor& q, int i) {
    return {clamp16(static_cast<long long>(q.BndX[row(i)]) - q.StartEast + kViewCentre),
            clamp16(static_cast<long long>(q.BndY[row(i)]) - q.StartSouth + kViewCentre)};
}

int16_t seenMarkRadius(int r) {
    if (r <= 6) return 3;
    if (r <= 10) return 6;
    return 9;
}

bool inSightingBox(int x, int y, int r, int R) {
    const long long reach = static_cast<long long>(R) + r;
    const long long dx = static_cast<long long>(x) - kViewCentre;
    const long long dy = static_cast<long long>(y) - kViewCentre;
    return -reach <= dx && dx <= reach && -reach <= dy && dy <= reach;
}

void groundRuleReference(Surface& view, int x, int y, int r, int R) {
    // Squares are taken wide: for every band in the sighting box they equal the
    // 16-bit and 32-bit sums exactly, and far-off bands cannot overflow them.
    const long long twoR = 2LL * R;
    for (long long c = 1; c <= twoR; ++c) {
        for (long long w = 1; w <= twoR; ++w) {
            const long long disc = (w - R) * (w - R) + (c - R) * (c - R);
            if (std::sqrt(static_cast<double>(disc)) > R) continue;
            const long long p = kViewCentre - R + c;
            const long long qq = kViewCentre - R + w;
            const long long band = (p - x) * (p - x) + (y - qq) * (y - qq);
            if (roundEven(std::sqrt(static_cast<double>(band))) <= r)
                view.pset(static_cast<int>(p), static_cast<int>(qq), Yellow);
        }
    }
}

void groundRule(Surface& view, int x, int y, int r, int R) {
    if (R <= 0 || r < 0) return;
    // The scan covers view pixels 271 - R .. 270 + R on each axis. A pixel lies in
    // the disc when dx^2 + dy^2 <= R^2 (dx, dy from the searcher), and in the band
    // when its distance rounds to r or less: no integer square root is a half, so
    // that is a squared distance of at most r^2 + r.
    const long long RR = static_cast<long long>(R) * R;
    const long long reach = static_cast<long long>(r) * r + r;
    const long long scanLo = kViewCentre + 1 - static_cast<long long>(R);
    const long long scanHi = kViewCentre + static_cast<long long>(R);
    // Pixels off the surface are ignored by it, so the spans stop at its edges.
    const long long qLo = std::max({scanLo, static_cast<long long>(y) - r, 0LL});
    const long long qHi = std::min({scanHi, static_cast<long long>(y) + r, static_cast<long long>(view.height()) - 1});
    const long long pMax = static_cast<long long>(view.width()) - 1;
    for (long long qq = qLo; qq <= qHi; ++qq) {
        const long long dy = qq - kViewCentre;
        const long long by = qq - y;
        const long long bandRest = reach - by * by;
        if (bandRest < 0) continue;
        const long long m = isqrt(RR - dy * dy);
        const long long k = isqrt(bandRest);
        const long long lo = std::max({kViewCentre - m, scanLo, static_cast<long long>(x) - k, 0LL});
        const long long hi = std::min({kViewCentre + m, scanHi, static_cast<long long>(x) + k, pMax});
        for (long long p = lo; p <= hi; ++p) view.pset(static_cast<int>(p), static_cast<int>(qq), Yellow);
    }
}

void bandLoop(BasQor& q, SearchControls& ctl, Step shift) { bandLoopWith(q, ctl, shift, GroundMethod::Fast); }

void bandLoopWith(BasQor& q, SearchControls& ctl, Step shift, GroundMethod method) {
    Surface& view = ctl.view();
    const bool showAll = ctl.ticked(Box::ShowAll);
    // The loop never reads past the end of one of its lists.
    const int n = rowsHeld(q.NumBnd, {&q.BndX, &q.BndY, &q.BndRad, &q.BndVis, &q.BndSeen});
    for (int i = 1; i <= n; ++i) {
        const auto [x, y] = bandPlace(q, i);
        const int r = q.BndRad[row(i)];
        if (q.VRange == 1) q.VisRange = q.BndVis[row(i)];
        const int R = q.VisRange;

        // A removed row is no band: nothing of it is drawn, marked or sighted.
        if (r != 0) {
            const int seen = q.BndSeen[row(i)];
            if (q.RetainBnd != 0 && seen != 0 && 0 <= x && x <= kMarkLimit && 0 <= y && y <= kMarkLimit) {
                view.styleFilled(Black, LightRed);
                view.circle(x, y, seen);
            }
            // BlockFound may belong to an earlier, shorter field: rows past its end have no mark.
            if (hasRow(q.BlockFound, i) && q.BlockFound[row(i)] != 0) {
                view.style(LightMagenta, 1);
                view.circle(x, y, q.BlockFound[row(i)]);
            }
            if (showAll) {
                view.style(rowClassColour(q, i), 1);
                view.circle(x, y, r);
            }
            if (inSightingBox(x, y, r, R)) {
                if (q.RetainBnd != 0) q.BndSeen[row(i)] = seenMarkRadius(r);
                if (q.AirSearch == 1)
                    aerialRule(q, view, x, y, r, R);
                else if (method == GroundMethod::Fast)
                    groundRule(view, x, y, r, R);
                else
                    groundRuleReference(view, x, y, r, R);
            }
        }

        q.BndX[row(i)] = clamp16(static_cast<long long>(q.BndX[row(i)]) + shift.east);
        q.BndY[row(i)] = clamp16(static_cast<long long>(q.BndY[row(i)]) + shift.south);
    }
    q.BndShiftEast = clamp32(static_cast<long long>(q.BndShiftEast) + shift.east);
    q.BndShiftSouth = clamp32(static_cast<long long>(q.BndShiftSouth) + shift.south);
}

}  // namespace dorvak
