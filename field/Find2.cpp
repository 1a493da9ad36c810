/*
 * Builds the title form from a table of controls and hands the cluster choice made on it to the
 * field generator. The constructor wires the two click handlers; loading sets the search defaults
 * and hides the three level buttons until the check box is clicked. The big button generates the
 * whole field in the shared state before it shows the next form.
 */
#include "field/Find2.h"

#include "field/Generator.h"
#include "ui/Navigator.h"

namespace dorvak {

using namespace ui;

namespace {
const QColor kControlBack = rgb(224, 224, 224);
}  // namespace

Find2::Find2(Context& c) : Form(c, "Title", rgb(192, 192, 192)) {
    // clang-format off
    build({
        {.kind = Kind::Label,   .name = "lblTitle",    .caption = "Band block target delimitation",
         .x = 216, .y = 104, .w = 345, .h = 81,  .back = kControlBack, .points = 24, .bold = true, .centred = true},
        {.kind = Kind::Command, .name = "cmdContinue", .caption = "\"Click\" to run the programme",
         .x = 288, .y = 208, .w = 209, .h = 133, .back = kControlBack, .points = 24, .bold = true},
        {.kind = Kind::Label,   .name = "lblClust",
         .caption = "Degree of clustering -Select ONLY for exploratory purposes. Ignore in normal operation when \"clustering\" selected randomly",
         .x = 264, .y = 368, .w = 249, .h = 49,  .back = kControlBack, .centred = true},
        {.kind = Kind::Check,   .name = "chkClust",    .caption = "\"Click\" to select cluster level",
         .x = 304, .y = 432, .w = 169, .h = 25,  .back = kControlBack},
        {.kind = Kind::Option,  .name = "optHigh",     .caption = "High",
         .x = 240, .y = 464, .w = 81,  .h = 33,  .back = kControlBack, .group = "cluster"},
        {.kind = Kind::Option,  .name = "optMed",      .caption = "Medium",
         .x = 344, .y = 464, .w = 81,  .h = 33,  .back = kControlBack, .group = "cluster"},
        {.kind = Kind::Option,  .name = "optLow",      .caption = "Low",
         .x = 448, .y = 464, .w = 81,  .h = 33,  .back = kControlBack, .group = "cluster"},
        // The credit keeps the system's own label colours, not the title's greys.
        {.kind = Kind::Label,   .name = "lblKel",      .caption = "Dorvak 2026",
         .x = 16,  .y = 520, .w = 185, .h = 17,  .back = systemBack(), .centred = true},
    });
    // clang-format on
    setTabOrder({"cmdContinue", "lblTitle", "lblKel", "optHigh", "optMed", "optLow", "lblClust", "chkClust"});

    // These names must match the table above, and the lookups must precede the handler wiring,
    // which goes through the pointers.
    cmdContinue = get<CommandButton>("cmdContinue");
    chkClust = get<CheckBox>("chkClust");
    optHigh = get<OptionButton>("optHigh");
    optMed = get<OptionButton>("optMed");
    optLow = get<OptionButton>("optLow");

    chkClust->onClick = [this] { chkClust_Click(); };
    cmdContinue->onClick = [this] { cmdContinue_Click(); };
}

void Find2::Form_Load() {
    titleDefaults(ctx.q, ctx.rnd);
    optHigh->hide();
    optMed->hide();
    optLow->hide();
    cmdContinue->setFocus();
}

// Does not look at the tick or hide the buttons again. A level picked while the box is unticked
// has no effect, because fixClusterLevel tests boxTicked first.
void Find2::chkClust_Click() {
    optHigh->show();
    optMed->show();
    optLow->show();
}

void Find2::cmdContinue_Click() {
    // With the box ticked but no level selected, the randomly drawn level stands: a draw of 0.5
    // gives floor(1.5) + 1 = 2, the medium level.
    const ClusterChoice choice{.boxTicked = chkClust->value() != 0,
                               .high = optHigh->selected(),
                               .medium = optMed->selected(),
                               .low = optLow->selected()};
    startRun(ctx.q, ctx.rnd, choice);
    ctx.nav.show("Select1a");
}

}  // namespace dorvak
