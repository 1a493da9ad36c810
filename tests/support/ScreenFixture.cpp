/*
 * Plays a thumb drag as a press, a move and a release.
 */
#include "ScreenFixture.h"

namespace dorvak::test {

void dragThumb(ui::HScrollBar* bar, int to) {
    bar->setSliderDown(true);
    bar->setSliderPosition(to);
    bar->setSliderDown(false);
}

}  // namespace dorvak::test
