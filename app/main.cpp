// Dorvak: builds the application, the one scenario state, the random source,
// the printer and the navigator, and shows the title screen.
#include <QApplication>

#include "app/Screens.h"
#include "state/BasQor.h"
#include "state/Random.h"
#include "ui/Application.h"
#include "ui/Context.h"
#include "ui/Navigator.h"
#include "ui/Printer.h"

int main(int argc, char** argv) {
    dorvak::ui::prepareApplication();
    QApplication app(argc, argv);
    dorvak::ui::styleApplication(app);

    dorvak::BasQor q;
    dorvak::ClockRandom rnd;
    dorvak::ui::SystemPrinter printer;
    dorvak::ui::Navigator nav;
    dorvak::ui::Context ctx{q, rnd, printer, nav};
    nav.setContext(&ctx);
    dorvak::registerScreens(nav);

    if (!nav.show("Find2")) return 1;
    const int rc = app.exec();
    return rc;
}
