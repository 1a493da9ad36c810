#pragma once
// The distribution preview: the bands at 1:5, a grid of 2.5 km squares and a
// light red cross at each band block's information point.

#include "state/BasQor.h"
#include "state/Surface.h"

namespace dorvak {

void drawPreview(const BasQor& q, Surface& s);

}  // namespace dorvak
