#include "ui/Application.h"

#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/Controls.h"

namespace dorvak::ui {

namespace {

bool named(const char* v) { return v != nullptr && *v != '\0'; }

// Whether the environment names a window system to try: a platform set
// outright, an X display or a Wayland one.
bool desktopNamed() {
    return named(std::getenv("QT_QPA_PLATFORM")) || named(std::getenv("DISPLAY")) ||
           named(std::getenv("WAYLAND_DISPLAY"));
}

[[noreturn]] void sayNoDesktop() {
    std::fprintf(stderr, "%s\n", kNoDesktopLine);
    std::fflush(stderr);
    std::_Exit(1);
}

// What Qt says while the application is being made, held back until it stands:
// if the window system cannot be reached, the one plain line replaces it all.
std::vector<QString> startupMessages;
QtMessageHandler previousHandler = nullptr;

void holdStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        startupMessages.push_back(qFormatLogMessage(type, context, message));
        return;
    }
    for (const QString& m : startupMessages)
        if (m.contains(QLatin1String("could not connect to display"))) sayNoDesktop();
    // Another failure: say what Qt said, without the core dump of its abort.
    for (const QString& m : startupMessages) std::fprintf(stderr, "%s\n", qPrintable(m));
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    if (!desktopNamed()) sayNoDesktop();
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);

    startupMessages.clear();
    previousHandler = qInstallMessageHandler(holdStartupMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const QString& m : startupMessages) std::fprintf(stderr, "%s\n", qPrintable(m));
    startupMessages.clear();

    app->setStyle(QStyleFactory::create("Fusion"));
    app->setFont(screenFont(8.25, false));
    app->setApplicationName("Dorvak");
    return app;
}

}  // namespace dorvak::ui
