/*
 * Shows the field map and offers it for printing. Loading sets the drawing colour and the focus,
 * Form_Paint has drawDistribution draw from ctx.q, and the buttons print the form or move on to
 * Infestation5.
 */
#include "results/Dist3.h"

#include "results/DistributionMap.h"
#include "ui/Navigator.h"
#include "ui/Printer.h"

namespace dorvak {

using namespace ui;

Dist3::Dist3(Context& c) : Form(c, "Distribution", rgb(255, 255, 255)) {
    // clang-format off
    build({
        {.kind = Kind::Command, .name = "cmdPrint", .caption = "Print",
         .x = 688, .y = 320, .w = 81, .h = 33},
        {.kind = Kind::Command, .name = "cmdNext",  .caption = "Next",
         .x = 688, .y = 480, .w = 81, .h = 33, .points = 9.75, .bold = true},
        {.kind = Kind::Label,   .name = "lblScale", .caption = "1 km",
         .x = 680, .y = 408, .w = 92, .h = 17, .back = rgb(0, 0, 0), .fore = rgb(255, 255, 255),
         .points = 9.75, .bold = true, .centred = true},
    });
    // clang-format on
    setTabOrder({"cmdNext", "lblScale", "cmdPrint"});

    // The handlers below go through these pointers, so the lookups come first.
    cmdPrint = get<CommandButton>("cmdPrint");
    cmdNext = get<CommandButton>("cmdNext");

    cmdPrint->onClick = [this] { cmdPrint_Click(); };
    cmdNext->onClick = [this] { cmdNext_Click(); };
}

void Dist3::Form_Load() {
    canvas().foreColour = Black;
    cmdNext->setFocus();
}

// Runs once: what it draws stays, whatever is reviewed or sprayed later.
void Dist3::Form_Paint() { drawDistribution(ctx.q, canvas()); }

// The printer gets the form's image; the map is not drawn again from ctx.q, which may have changed
// since it was painted.
void Dist3::cmdPrint_Click() { ctx.printer.print(formImage(), this); }

void Dist3::cmdNext_Click() { ctx.nav.show("Infestation5"); }

}  // namespace dorvak
