#pragma once
// Block search, target marking and the flags on the search view.

#include "search/SearchControls.h"
#include "state/BasQor.h"
#include "state/Surface.h"

namespace dorvak {

// Gated-tick steps, in this order, paused or not.
void visibilityStep(BasQor& q, SearchControls& ctl);
void blockSearchStep(BasQor& q, SearchControls& ctl);
void markingStep(BasQor& q, SearchControls& ctl);

// Moving-tick step: shifts the planted flags of targets 1..CntTarg by `shift` and draws them.
void flagDrawingStep(BasQor& q, SearchControls& ctl, Step shift);

// Click of chkConfirm and of cmdCancel.
void confirmTarget(BasQor& q, SearchControls& ctl);
void cancelTarget(BasQor& q, SearchControls& ctl);

// True once all 20 target rows hold complete targets.
bool targetListFull(const BasQor& q);

// Flag k (1..4) with its foot at view (x, y): a black pole 10 pixels high and
// a pennant zigzagging 12 pixels east from its top, red for flags 1 and 3,
// light blue for 2 and 4.
void drawFlag(Surface& view, int k, int x, int y);

}  // namespace dorvak
