#include "search/PreviewMap.h"

#include <algorithm>

#include "state/Convert.h"
#include "state/MapDrawing.h"

namespace dorvak {

void drawPreview(const BasQor& q, Surface& s) {
    drawMapBands(q, s);

    // Grid lines every 50 px (2.5 km), running 40 px past the field; none at 0.
    s.style(Black, 1);
    for (int k = 1; k <= 10; ++k) {
        s.line(50 * k, 0, 50 * k, 540);
        s.line(0, 50 * k, 540, 50 * k);
    }

    // Crosses round to the nearest pixel, unlike the map copy, which rounds down.
    s.style(LightRed, 1);
    const int blocks = std::clamp<int>(q.NumBlk, 0, static_cast<int>(q.LocEast.size()) - 1);
    for (int n = 1; n <= blocks; ++n) {
        const auto row = static_cast<std::size_t>(n);
        const int cx = round16(q.LocEast[row] / 5.0);
        const int cy = round16(q.LocNorth[row] / 5.0);
        s.line(cx - 3, cy, cx + 3, cy);
        s.line(cx, cy - 3, cx, cy + 3);
    }
}

}  // namespace dorvak
