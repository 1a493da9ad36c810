/*
 * Shows the figures of the field and of the treatment. Form_Load has resultFigures work them out
 * from the band list and the run totals in ctx.q, then copies them into the boxes; nothing is
 * written back to the state. Figures that may be missing go through writeFigure, the rest are set
 * directly. The buttons print the form's image or end the program.
 */
#include "results/Infestation5.h"

#include <optional>

#include "results/TargetRules.h"
#include "ui/Navigator.h"
#include "ui/Printer.h"

namespace dorvak {

using namespace ui;

namespace {
const QColor kLabelBack = rgb(224, 224, 224);

// A figure that could not be worked out leaves its box at its design text.
void writeFigure(TextBox* box, const std::optional<double>& figure) {
    // The test is for a missing figure, not for zero. With bands treated but an area that rounds
    // to 0 sq km, percAT is a real 0 and is written, while meanPerc is empty and its box keeps
    // "Mean%".
    if (figure) box->setNumber(*figure);
}
}  // namespace

Infestation5::Infestation5(Context& c) : Form(c, "Infestation", rgb(255, 255, 255)) {
    // clang-format off
    build({
        {.kind = Kind::Label,   .name = "lblArea",         .caption = "Total area of 25 km * 25 km",
         .x = 72,  .y = 24,  .w = 497, .h = 33, .back = kLabelBack, .points = 13.5, .bold = true, .centred = true},
        {.kind = Kind::Label,   .name = "lblMeanInf",      .caption = "Mean % infestation ",
         .x = 72,  .y = 96,  .w = 161, .h = 33, .back = kLabelBack, .points = 12, .bold = true, .centred = true},
        {.kind = Kind::Text,    .name = "txtNewBandPC",    .caption = "%inf",
         .x = 256, .y = 96,  .w = 81,  .h = 33, .points = 9.75, .bold = true},
        {.kind = Kind::Label,   .name = "lblMeanbnd",      .caption = "Mean size band - ha",
         .x = 384, .y = 80,  .w = 81,  .h = 33, .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtMeanBnd",      .caption = "Meanbnd",
         .x = 504, .y = 80,  .w = 65,  .h = 33},
        {.kind = Kind::Label,   .name = "lblNumBnd",       .caption = "Number bands",
         .x = 384, .y = 128, .w = 81,  .h = 33, .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtNoBnd",        .caption = "bands",
         .x = 504, .y = 128, .w = 65,  .h = 33},
        {.kind = Kind::Label,   .name = "lblAreaBnd",      .caption = "Toal area band - ha",
         .x = 384, .y = 176, .w = 81,  .h = 33, .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtAreaBnd",      .caption = "BndArea",
         .x = 504, .y = 176, .w = 65,  .h = 33},
        {.kind = Kind::Label,   .name = "lblTagInf",       .caption = "Targets",
         .x = 32,  .y = 248, .w = 457, .h = 41, .back = kLabelBack, .points = 13.5, .bold = true, .centred = true},
        {.kind = Kind::Label,   .name = "lblAtreat",       .caption = "Area treated - sq km",
         .x = 32,  .y = 312, .w = 89,  .h = 41, .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtAtreat",       .caption = "atreat",
         .x = 152, .y = 312, .w = 65,  .h = 33},
        {.kind = Kind::Label,   .name = "lblPercTreat",    .caption = "% total population treated",
         .x = 320, .y = 312, .w = 81,  .h = 41, .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtPercTreat",    .caption = "% treat",
         .x = 424, .y = 312, .w = 65,  .h = 33},
        {.kind = Kind::Label,   .name = "lblAreaBndTr",    .caption = "Area band treated - ha",
         .x = 32,  .y = 376, .w = 89,  .h = 33, .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtAreaBndTreat", .caption = "Abandtreat",
         .x = 152, .y = 376, .w = 65,  .h = 33},
        {.kind = Kind::Label,   .name = "lblPercAT",       .caption = "% total area treated",
         .x = 320, .y = 376, .w = 81,  .h = 41, .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtPercAT",       .caption = "%ATreat",
         .x = 424, .y = 376, .w = 65,  .h = 33},
        {.kind = Kind::Label,   .name = "Label1",          .caption = "Number bands treated",
         .x = 32,  .y = 432, .w = 89,  .h = 41, .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtNumBndTreat",  .caption = "NumBndTreat",
         .x = 152, .y = 432, .w = 65,  .h = 33},
        {.kind = Kind::Label,   .name = "lblmeanperc",     .caption = "Mean % target infestation",
         .x = 32,  .y = 496, .w = 81,  .h = 41, .back = kLabelBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtMeanPerc",     .caption = "Mean%",
         .x = 152, .y = 496, .w = 65,  .h = 33},
        {.kind = Kind::Command, .name = "cmdPrint",        .caption = "\"Click\" to PRINT",
         .x = 640, .y = 424, .w = 105, .h = 57, .points = 12, .bold = true},
        {.kind = Kind::Command, .name = "cmdNext",         .caption = "End",
         .x = 656, .y = 512, .w = 81,  .h = 33},
    });
    // clang-format on

    // The client area, not the window's frame, goes to (11, 30) of the screen.
    setGeometry(QRect(QPoint(11, 30), size()));

    // The names must match those in the build list above, which has to run first because it makes
    // the controls.
    cmdPrint = get<CommandButton>("cmdPrint");
    cmdNext = get<CommandButton>("cmdNext");
    txtNoBnd = get<TextBox>("txtNoBnd");
    txtNewBandPC = get<TextBox>("txtNewBandPC");
    txtAreaBnd = get<TextBox>("txtAreaBnd");
    txtMeanBnd = get<TextBox>("txtMeanBnd");
    txtAtreat = get<TextBox>("txtAtreat");
    txtAreaBndTreat = get<TextBox>("txtAreaBndTreat");
    txtNumBndTreat = get<TextBox>("txtNumBndTreat");
    txtMeanPerc = get<TextBox>("txtMeanPerc");
    txtPercAT = get<TextBox>("txtPercAT");
    txtPercTreat = get<TextBox>("txtPercTreat");

    cmdPrint->onClick = [this] { cmdPrint_Click(); };
    cmdNext->onClick = [this] { cmdNext_Click(); };
}

// The boxes hold a snapshot: a later change to the band list or the run totals shows up only when
// this runs again.
void Infestation5::Form_Load() {
    const Figures f = resultFigures(ctx.q);
    // The field figures are rounded down, not to nearest. With 200 bands of radius 10 the band
    // area is 20000 * 3.142 / 100 = 628.4 ha, so noBnd is 200, newBandPC 1, areaBnd 628 and
    // meanBnd 3.14.
    txtNoBnd->setNumber(f.noBnd);
    txtNewBandPC->setNumber(f.newBandPC);
    txtAreaBnd->setNumber(f.areaBnd);
    // Empty when no band has a radius, since the mean would divide by zero.
    writeFigure(txtMeanBnd, f.meanBnd);
    // The run totals are turned into whole units before the percentages are taken. An ATreat of
    // 796 ha becomes 8 sq km and an ABndTreat of 48 quarter-hectares becomes 12 ha, so the boxes
    // show 8 and 12.
    txtAtreat->setNumber(f.aTreat);
    txtAreaBndTreat->setNumber(f.areaBndTreat);
    // A run without spraying still writes 0 here, but leaves the three percentages below empty.
    txtNumBndTreat->setNumber(f.numBndTreat);
    // Uses the rounded units above: 12 ha on 8 sq km gives 120 / 8 = 15, shown as 1.5. It is also
    // empty when the treated area rounds to 0 sq km, which would be the divisor.
    writeFigure(txtMeanPerc, f.meanPerc);
    // The same 8 sq km out of 625 gives 8000 / 625 = 12.8, rounded down to 12 and shown as 1.2.
    writeFigure(txtPercAT, f.percAT);
    // Compares the treated hectares with the unrounded band area of the field, and is empty when
    // that area is 0.
    writeFigure(txtPercTreat, f.percTreat);
    // The focus starts on the print button, not in a figure's box, whose
    // text cursor would show on the printed page.
    cmdPrint->setFocus();
}

// The page is made from the form's image, so it carries the figures written at load; printing does
// not work them out again.
void Infestation5::cmdPrint_Click() { ctx.printer.print(formImage(), this); }

// "End": every window closes together and no further event runs.
void Infestation5::cmdNext_Click() { ctx.nav.end(); }

}  // namespace dorvak
