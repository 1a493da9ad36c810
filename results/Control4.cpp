/*
 * Puts target review and spraying on the screen, while showNextTarget and spray do the work. The
 * constructor builds the controls, looks them up by name and ties the buttons to their handlers.
 * The handlers pass the scenario state and the canvas to those two functions and copy the returned
 * figures into the boxes. The shared state is ctx.q: loading sets TargNo to 0, a press of
 * cmdTargets moves it on, and spray reads it to know which target is on show, so a mouse press
 * before the first target sprays nothing.
 */
#include "results/Control4.h"

#include "results/TargetRules.h"
#include "ui/Navigator.h"

namespace dorvak {

using namespace ui;

namespace {
const QColor kLabelBack = rgb(224, 224, 224);
}  // namespace

// The view sits on the form itself, in the window system's own background.
Control4::Control4(Context& c) : Form(c, "Targets", systemBack()) {
    // clang-format off
    build({
        {.kind = Kind::Command, .name = "cmdTargets",  .caption = "\"Click\" to show target",
         .x = 584, .y = 24,  .w = 201, .h = 49,  .back = rgb(192, 192, 192), .points = 12, .bold = true},
        {.kind = Kind::Label,   .name = "lblNumTarg",  .caption = "Number of target",
         .x = 592, .y = 80,  .w = 81,  .h = 33,  .back = kLabelBack},
        {.kind = Kind::Text,    .name = "txtNumTarg",  .caption = "Target",
         .x = 696, .y = 80,  .w = 81,  .h = 33},
        {.kind = Kind::Label,   .name = "lblArea",     .caption = "Area -sq km",
         .x = 592, .y = 120, .w = 81,  .h = 33,  .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtArea",     .caption = "Area",
         .x = 696, .y = 120, .w = 81,  .h = 33},
        {.kind = Kind::Label,   .name = "lblSpray",    .caption = "Band sprayed - ha",
         .x = 592, .y = 168, .w = 81,  .h = 33,  .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtSpray",    .caption = "Spray",
         .x = 696, .y = 168, .w = 81,  .h = 33},
        {.kind = Kind::Label,   .name = "lblTotSpray", .caption = "Total Band sprayed - ha",
         .x = 592, .y = 216, .w = 81,  .h = 33,  .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtTotSpray", .caption = "totspray",
         .x = 696, .y = 216, .w = 81,  .h = 33},
        {.kind = Kind::Label,   .name = "lblPerc",     .caption = "Percentage infestation",
         .x = 592, .y = 264, .w = 81,  .h = 33,  .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtPerc",     .caption = "%",
         .x = 696, .y = 264, .w = 81,  .h = 33},
        {.kind = Kind::Label,   .name = "lblScale",    .caption = "               1 sq km",
         .x = 672, .y = 312, .w = 100, .h = 100, .back = rgb(64, 64, 64), .fore = rgb(255, 255, 255),
         .points = 13.5, .bold = true, .centred = true},
        {.kind = Kind::Command, .name = "cmdNext",     .caption = "Next",
         .x = 696, .y = 520, .w = 81,  .h = 33,  .back = kLabelBack},
    });
    // clang-format on

    cmdTargets = get<CommandButton>("cmdTargets");
    // The lookups go by the names given to build, so they must come after it, and a renamed
    // control must be renamed here too.
    cmdNext = get<CommandButton>("cmdNext");
    txtNumTarg = get<TextBox>("txtNumTarg");
    txtArea = get<TextBox>("txtArea");
    txtSpray = get<TextBox>("txtSpray");
    txtTotSpray = get<TextBox>("txtTotSpray");
    txtPerc = get<TextBox>("txtPerc");

    cmdTargets->onClick = [this] { cmdTargets_Click(); };
    cmdNext->onClick = [this] { cmdNext_Click(); };
}

// With TargNo at 0 the first press of cmdTargets shows row 1. The other boxes keep their design
// texts until a target or a hit fills them.
void Control4::Form_Load() {
    ctx.q.TargNo = 0;
    txtNumTarg->setNumber(0);
}

// Once the target list is used up, v.shown is false and the boxes keep the last target's figures.
// A new target sets TotSpray back to 0, but the three spray boxes are not written here: they
// change at the next hit.
void Control4::cmdTargets_Click() {
    const TargetView v = showNextTarget(ctx.q, canvas());
    if (v.shown) {
        txtNumTarg->setNumber(v.targNo);
        // The divisor is a double because area is an integer: 398 ha shows as 3.98, where integer
        // division would give 3.
        txtArea->setNumber(v.area / 100.0);  // hectares to square kilometres
    }
    update();
}

void Control4::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, float X, float Y) {
    // Any button sprays.
    const SprayResult r = spray(ctx.q, canvas(), X, Y);
    // A miss returns a lastSize of 0, and this test keeps it out of the box.
    if (r.hits > 0) {
        // One press can hit several bands: this box gets the last one, the next box the running
        // total. Sizes 6 and 10 hit by the first press on a target show 2.5 here and 4 below.
        txtSpray->setNumber(r.lastSize / 4);  // quarter-hectares to hectares
        txtTotSpray->setNumber(r.totSpray / 4);
        if (r.perc) txtPerc->setNumber(*r.perc);
    }
    update();
}

// This works before any target is shown: TargNo is then 0 and the map draws no outline.
void Control4::cmdNext_Click() { ctx.nav.show("Dist3"); }

}  // namespace dorvak
