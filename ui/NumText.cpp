#include "ui/NumText.h"

#include <cmath>

namespace dorvak::ui {

QString numText(double value, const QLocale& locale) {
    // Fifteen significant digits, as a double is displayed, so 0.1 + 0.2 reads 0.3.
    double shown = QString::number(value, 'g', 15).toDouble();
    if (shown == 0.0) shown = 0.0;  // no "-0"
    QLocale loc = locale;
    loc.setNumberOptions(loc.numberOptions() | QLocale::OmitGroupSeparator);
    return loc.toString(shown, 'f', QLocale::FloatingPointShortest);
}

}  // namespace dorvak::ui
