#pragma once
// The application: the Fusion style, the screens' face at pixel sizes and
// whole-pixel scaling on high-density screens; with no graphical desktop to
// open windows on, a plain one-line message and exit status 1.

#include <QApplication>
#include <memory>

namespace dorvak::ui {

// The line said when no graphical session can be reached.
inline constexpr const char* kNoDesktopLine =
    "dorvak: this program needs a graphical desktop session (X11 or Wayland), and none was found.";

// Makes the application. Where there is no desktop, or the one named cannot be
// reached, says so in one line on standard error and ends the process with
// status 1 (Qt itself would abort with advice to reinstall).
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

}  // namespace dorvak::ui
