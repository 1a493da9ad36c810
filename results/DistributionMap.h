#pragma once
// The distribution screen's map: every band of the field at 1:5 and the
// outline of every target reviewed so far.

#include "state/BasQor.h"
#include "state/Surface.h"

namespace dorvak {

void drawDistribution(const BasQor& q, Surface& s);

}  // namespace dorvak
