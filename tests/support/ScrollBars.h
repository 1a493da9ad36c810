#pragma once
// Scroll bars handled as a user handles them.

#include <QRect>
#include <QStyle>

#include "ui/Controls.h"

namespace dorvak::test {

// Where a part of the bar (an arrow, the track either side of the thumb, the
// thumb, the groove) lies in the bar, as its style lays it out now.
QRect scrollBarPart(const QScrollBar* bar, QStyle::SubControl part);

// Drags a scroll bar's thumb from its position to `to`, as a user does.
void dragThumb(ui::HScrollBar* bar, int to);

}  // namespace dorvak::test
