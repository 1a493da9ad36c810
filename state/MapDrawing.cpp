#include "state/MapDrawing.h"

#include <algorithm>

namespace dorvak {

void drawMapBands(const BasQor& q, Surface& s) {
    // Rows 1..NumBnd, never past the rows the copy holds.
    const long long rows = std::min({static_cast<long long>(q.NumBnd), static_cast<long long>(q.MapX.size()) - 1,
                                     static_cast<long long>(q.MapY.size()) - 1,
                                     static_cast<long long>(q.MapRad.size()) - 1});
    for (long long i = 1; i <= rows; ++i) {
        const auto row = static_cast<std::size_t>(i);
        if (q.MapRad[row] == 0) continue;
        s.styleFilled(Black, Black);
        s.circle(q.MapX[row], q.MapY[row], q.MapRad[row]);
    }
}

}  // namespace dorvak
