#include "state/MapDrawing.h"

#include <cstddef>

namespace dorvak {

void drawMapBands(const BasQor& q, Surface& s) {
    // Rows 1..NumBnd, never past the rows the copy holds.
    const int rows = rowsHeld(q.NumBnd, {&q.MapX, &q.MapY, &q.MapRad});
    for (int i = 1; i <= rows; ++i) {
        const auto row = static_cast<std::size_t>(i);
        if (q.MapRad[row] == 0) continue;
        s.styleFilled(Black, Black);
        s.circle(q.MapX[row], q.MapY[row], q.MapRad[row]);
    }
}

}  // namespace dorvak
