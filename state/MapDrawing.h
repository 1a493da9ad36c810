#pragma once
// The field at map scale 1:5 (1 px = 50 m), as the preview and the
// distribution screen draw it from the map copy.

#include <cstdint>

#include "state/BasQor.h"
#include "state/Convert.h"
#include "state/Surface.h"

namespace dorvak {

// A field length or position (10 m units) at map scale, rounded down.
inline int16_t toMap(double fieldUnits) { return floor16(fieldUnits / 5.0); }

// Every live row of the map copy as a filled black disc of its map radius.
// Removed bands (map radius 0) draw nothing: they have no place on the map.
void drawMapBands(const BasQor& q, Surface& s);

}  // namespace dorvak
