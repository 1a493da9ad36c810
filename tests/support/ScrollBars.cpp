/*
 * Asks a scroll bar's style where its parts lie, and moves its thumb through the slider's pressed
 * state.
 */
#include "support/ScrollBars.h"

#include <QStyleOptionSlider>

namespace dorvak::test {

QRect scrollBarPart(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    // initFrom fills only the general widget state; the range, position and steps that place the
    // thumb must be copied by hand.
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

void dragThumb(ui::HScrollBar* bar, int to) {
    // Qt emits sliderMoved only while the slider is down.
    bar->setSliderDown(true);
    bar->setSliderPosition(to);
    bar->setSliderDown(false);
}

}  // namespace dorvak::test
