#pragma once
// Block search, target marking and the flags on the search view.

#include "search/SearchControls.h"
#include "state/BasQor.h"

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

}  // namespace dorvak
