#pragma once
// What a form shows, control by control, as lines of text: enough to tell
// whether a form brought forward again is the same as it was left.

#include <QStringList>

#include "ui/Form.h"

namespace dorvak::test {

// One line per named control of the form, in name order: shown or hidden,
// and its text, value, selection, thumb position or list items.
QStringList formState(const ui::Form& form);

}  // namespace dorvak::test
