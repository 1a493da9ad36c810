/*
 * Builds the context, hands it to the navigator and registers the screens.
 */
#include "app/Program.h"

#include "app/Screens.h"

namespace dorvak {

Program::Program(Random& random, ui::Printer& printer) : ctx{q, random, printer, nav} {
    nav.setContext(&ctx);
    registerScreens(nav);
}

}  // namespace dorvak
