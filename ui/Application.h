#pragma once
// Application-wide look: the Fusion style, the screens' face at pixel sizes, and
// whole-pixel scaling on high-density screens.

class QApplication;

namespace dorvak::ui {

// Before the QApplication is made.
void prepareApplication();
// Once it exists.
void styleApplication(QApplication& app);

}  // namespace dorvak::ui
