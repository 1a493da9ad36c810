#pragma once
// The field's lists as the field generation and the search screen leave them:
// the map copy, the spray copy and the targets, for the tests of the screens
// and rules that show them.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "state/BasQor.h"

namespace dorvak::test {

struct MapBand {
    int16_t x, y, rad;
};

struct SprayBand {
    int16_t x, y, rad, size;
};

// Four flags in the order planted; flags 1 and 3 in opposite corners.
struct Flags {
    std::array<int16_t, 4> x;
    std::array<int16_t, 4> y;
};

inline const Flags kSquare{{1000, 1200, 1200, 1000}, {1000, 1000, 1200, 1200}};  // 398 ha, centre (1100, 1100)
inline const Flags kDiamond{{1000, 1100, 1000, 900}, {900, 1000, 1100, 1000}};   // 200 ha, centre (1000, 1000)

// The map copy holds these bands in rows 1.., and NumBnd counts them.
inline void setMapBands(BasQor& q, std::initializer_list<MapBand> bands) {
    const int n = static_cast<int>(bands.size());
    q.NumBnd = static_cast<int16_t>(n);
    for (List16* l : {&q.MapX, &q.MapY, &q.MapRad}) createList(*l, n);
    std::size_t i = 1;
    for (const MapBand& b : bands) {
        q.MapX[i] = b.x;
        q.MapY[i] = b.y;
        q.MapRad[i] = b.rad;
        ++i;
    }
}

// The spray copy holds these bands in rows 1.., and NumBnd counts them.
inline void setSprayBands(BasQor& q, std::initializer_list<SprayBand> bands) {
    const int n = static_cast<int>(bands.size());
    q.NumBnd = static_cast<int16_t>(n);
    for (List16* l : {&q.SprayX, &q.SprayY, &q.SprayRad, &q.SpraySize}) createList(*l, n);
    std::size_t i = 1;
    for (const SprayBand& b : bands) {
        q.SprayX[i] = b.x;
        q.SprayY[i] = b.y;
        q.SprayRad[i] = b.rad;
        q.SpraySize[i] = b.size;
        ++i;
    }
}

// Target t's flags planted at these places.
inline void setFlags(BasQor& q, int t, const Flags& f) {
    const auto row = static_cast<std::size_t>(t);
    for (std::size_t k = 0; k < 4; ++k) {
        q.FlagX[k + 1][row] = f.x[k];
        q.FlagY[k + 1][row] = f.y[k];
    }
}

// Target t marked with these flags, centred on the floor of their mean.
inline void setTarget(BasQor& q, int t, const Flags& f) {
    setFlags(q, t, f);
    const auto row = static_cast<std::size_t>(t);
    // All positive: integer division rounds down.
    q.TargX[row] = static_cast<int16_t>((f.x[0] + f.x[1] + f.x[2] + f.x[3]) / 4);
    q.TargY[row] = static_cast<int16_t>((f.y[0] + f.y[1] + f.y[2] + f.y[3]) / 4);
}

}  // namespace dorvak::test
