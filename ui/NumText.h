#pragma once
// Numbers as the screens show them: the shortest decimal form in the user's
// number format, no group separator, no exponent, no binary noise.

#include <QLocale>
#include <QString>

namespace dorvak::ui {

// The default locale is the system's unless QLocale::setDefault chose another.
QString numText(double value, const QLocale& locale = QLocale());

}  // namespace dorvak::ui
