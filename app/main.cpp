// Dorvak: builds the application and the one program, and shows the title screen.
#include "app/Program.h"
#include "state/Random.h"
#include "ui/Application.h"
#include "ui/Printer.h"

int main(int argc, char** argv) {
    auto app = dorvak::ui::makeApplication(argc, argv);

    dorvak::ClockRandom rnd;
    dorvak::ui::SystemPrinter printer;
    dorvak::Program program(rnd, printer);

    if (!program.nav.show("Find2")) return 1;
    return app->exec();
}
