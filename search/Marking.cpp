#include "search/Marking.h"

namespace dorvak {

void visibilityStep(BasQor&, SearchControls&) {}
void blockSearchStep(BasQor&, SearchControls&) {}
void markingStep(BasQor&, SearchControls&) {}
void flagDrawingStep(BasQor&, SearchControls&, Step) {}
void confirmTarget(BasQor&, SearchControls&) {}
void cancelTarget(BasQor&, SearchControls&) {}

}  // namespace dorvak
