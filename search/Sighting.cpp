#include "search/Sighting.h"

namespace dorvak {

void bandLoop(BasQor&, SearchControls&, Step) {}

}  // namespace dorvak
