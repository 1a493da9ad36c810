#pragma once
// Numbers as the screens show them: the shortest decimal form in the user's
// number format, no group separator, no exponent, no binary noise.

#include <QLocale>
#include <QString>

namespace dorvak::ui {

QString numText(double value, const QLocale& locale = QLocale::system());

}  // namespace dorvak::ui
