#pragma once
// The field at map scale 1:5 (1 px = 50 m), as the preview and the
// distribution screen draw it from the map copy.

#include "state/BasQor.h"
#include "state/Surface.h"

namespace dorvak {

// Every live row of the map copy as a filled black disc of its map radius.
// Removed bands (map radius 0) draw nothing: they have no place on the map.
void drawMapBands(const BasQor& q, Surface& s);

}  // namespace dorvak
