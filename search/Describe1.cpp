/*
 * Shows two headed text panels, one on moving and one on marking, with a button that leads back to
 * the search screen; it neither reads nor changes the scenario state.
 */
#include "search/Describe1.h"

#include "ui/Navigator.h"

namespace dorvak {

using namespace ui;

namespace {
// Shared by the headings and the panels so that they match; the button is left at its default
// colour.
const QColor kPanel = rgb(224, 224, 224);
}

Describe1::Describe1(Context& c) : Form(c, "Description", systemBack()) {
    // clang-format off
    build({
        {.kind = Kind::Label,   .name = "lblCap1",       .caption = "Moving",
         .x = 304, .y = 16,  .w = 137, .h = 25,  .back = kPanel, .points = 12, .bold = true, .centred = true},
        {.kind = Kind::Label,   .name = "lblDes11",      .caption = "",
         .x = 216, .y = 56,  .w = 313, .h = 113, .back = kPanel},
        {.kind = Kind::Label,   .name = "lblCap2",       .caption = "Marking",
         .x = 328, .y = 208, .w = 81,  .h = 33,  .back = kPanel, .points = 12, .bold = true, .centred = true},
        {.kind = Kind::Label,   .name = "lblDescribe12", .caption = "",
         .x = 208, .y = 272, .w = 321, .h = 185, .back = kPanel},
        {.kind = Kind::Command, .name = "cmdReturn",     .caption = "Return",
         .x = 680, .y = 504, .w = 81,  .h = 33,  .points = 9.75, .bold = true},
    });
    // clang-format on

    cmdReturn = get<CommandButton>("cmdReturn");
    // The lookup above must find the button under the name given to build before its handler can
    // be set.
    cmdReturn->onClick = [this] { cmdReturn_Click(); };
}

// The screen is chosen by name, so this text must change if Find1 is renamed.
void Describe1::cmdReturn_Click() { ctx.nav.show("Find1"); }

}  // namespace dorvak
