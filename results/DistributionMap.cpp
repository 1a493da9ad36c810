/*
 * Draws the bands first and the target outlines after them, so that the outlines lie on top; the
 * scenario state is only read.
 */
#include "results/DistributionMap.h"

#include <algorithm>
#include <array>

#include "state/MapDrawing.h"

namespace dorvak {

void drawDistribution(const BasQor& q, Surface& s) {
    drawMapBands(q, s);

    s.style(Black, 1);
    // The clamp keeps the row index inside the target list; with TargNo at 0 the loop does not
    // run.
    const int targets = std::clamp<int>(q.TargNo, 0, kTargetRows);
    for (int t = 1; t <= targets; ++t) {
        const auto row = static_cast<std::size_t>(t);
        // Flag field positions at map scale, rounded down like the map copy.
        std::array<int, 5> x{}, y{};
        // Corners count from 1, as in FlagX and FlagY, so element 0 stays unused.
        for (std::size_t k = 1; k <= 4; ++k) {
            x[k] = toMap(q.FlagX[k][row]);
            y[k] = toMap(q.FlagY[k][row]);
        }
        s.line(x[1], y[1], x[2], y[2]);
        s.line(x[2], y[2], x[3], y[3]);
        s.line(x[3], y[3], x[4], y[4]);
        s.line(x[4], y[4], x[1], y[1]);
    }
}

}  // namespace dorvak
