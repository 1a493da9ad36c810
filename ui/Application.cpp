#include "ui/Application.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/Controls.h"

namespace dorvak::ui {

void prepareApplication() {
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void styleApplication(QApplication& app) {
    app.setStyle(QStyleFactory::create("Fusion"));
    app.setFont(screenFont(8.25, false));
    app.setApplicationName("Dorvak");
}

}  // namespace dorvak::ui
