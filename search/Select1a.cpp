/*
 * Lets the user choose an aerial or a ground search and writes the choices into the shared
 * settings in ctx.q. The constructor builds the controls from one table, keeps pointers to those
 * it works with, sets the bars and only then connects the handlers. Form_Load hides both halves; a
 * click on one option sets AirSearch, hides the other option and opens its own half. Bars, options
 * and mode boxes store their settings at once, the bars through SettingsRules, which also returns
 * the number to show. Continue derives the last two settings from the tick boxes and goes on to
 * Find1.
 */
#include "search/Select1a.h"

#include <vector>

#include "search/SettingsRules.h"
#include "state/BasQor.h"
#include "ui/Navigator.h"
#include "ui/Printer.h"

namespace dorvak {

using namespace ui;

namespace {
const QColor kAirBack = rgb(64, 64, 64);
const QColor kAirFore = rgb(255, 255, 255);
const QColor kGroundBack = rgb(224, 224, 224);
const QColor kGroundFore = rgb(0, 0, 0);

// The controls of each half that wait for a choice of search type.
const std::vector<const char*> kAerial = {
    "hsbPerVis", "hsbSizeVis", "hsbVisAir", "txtPerVis", "txtSizeVis", "txtVisAir", "lblPerVis",
    "lblSizeVis", "lblVisAir", "lblFlyHr", "txtFlyHr", "hsbFlyHr", "chkFlyCoord"};
// chkVRange stands in none of the three lists, so Form_Load leaves it as it is and the two search
// clicks show or hide it by name.
const std::vector<const char*> kGround = {
    "lblRange", "txtRange", "hsbRange", "lblTime", "txtTime", "hsbTime", "chkShow", "chkCoord"};
// These wait for a further click, on chkCoord, after the ground half is open.
const std::vector<const char*> kLocal = {"lblLocal", "chkSome", "chkAll"};

// The range goes in first, so that the value meets the new limits, such as 12 within 1 to 40 for
// hsbTime, and not the ones the bar had before.
void setUp(HScrollBar* bar, int minimum, int maximum, int value) {
    bar->setRange(minimum, maximum);
    bar->setValue(value);
}
}  // namespace

Select1a::Select1a(Context& c) : Form(c, "Select", systemBack(), QSize(792, 572)) {
    // clang-format off
    build({
        // aerial half
        {.kind = Kind::Option,  .name = "optAirSearch", .caption = "Target search from the air \"Click\"",
         .x = 40,  .y = 16,  .w = 409, .h = 41, .back = kAirBack, .fore = kAirFore, .points = 12, .group = "search"},
        {.kind = Kind::Label,   .name = "lblSizeVis",   .caption = "Area of smallest band visible - ha. (Zero means all bands visible)",
         .x = 40,  .y = 72,  .w = 257, .h = 33, .back = kAirBack, .fore = kAirFore, .centred = true},
        {.kind = Kind::Text,    .name = "txtSizeVis",   .caption = "Text1",
         .x = 136, .y = 112, .w = 81,  .h = 25, .back = kAirBack, .fore = kAirFore},
        {.kind = Kind::HScroll, .name = "hsbSizeVis",
         .x = 40,  .y = 144, .w = 257, .h = 25},
        {.kind = Kind::Label,   .name = "lblPerVis",    .caption = "Percentage of bands (> than minimum size visible) actually seen.",
         .x = 40,  .y = 184, .w = 257, .h = 33, .back = kAirBack, .fore = kAirFore, .centred = true},
        {.kind = Kind::Text,    .name = "txtPerVis",    .caption = "Text1",
         .x = 136, .y = 224, .w = 81,  .h = 25, .back = kAirBack, .fore = kAirFore},
        {.kind = Kind::HScroll, .name = "hsbPerVis",
         .x = 40,  .y = 256, .w = 257, .h = 25},
        {.kind = Kind::Label,   .name = "lblVisAir",    .caption = "Distance (from aircraft track) band visible - km",
         .x = 40,  .y = 296, .w = 257, .h = 33, .back = kAirBack, .fore = kAirFore, .centred = true},
        {.kind = Kind::Text,    .name = "txtVisAir",    .caption = "Text1",
         .x = 136, .y = 336, .w = 81,  .h = 25, .back = kAirBack, .fore = kAirFore},
        {.kind = Kind::HScroll, .name = "hsbVisAir",
         .x = 48,  .y = 368, .w = 249, .h = 25},
        {.kind = Kind::Label,   .name = "lblFlyHr",     .caption = "Time for search - hr. A flying speed of 180 k/h is assumed.",
         .x = 48,  .y = 408, .w = 257, .h = 33, .back = kAirBack, .fore = kAirFore, .centred = true},
        {.kind = Kind::Text,    .name = "txtFlyHr",     .caption = "Text1",
         .x = 136, .y = 448, .w = 81,  .h = 25, .back = kAirBack, .fore = kAirFore},
        {.kind = Kind::HScroll, .name = "hsbFlyHr",
         .x = 48,  .y = 480, .w = 257, .h = 25},
        {.kind = Kind::Check,   .name = "chkFlyCoord",  .caption = "\"Click\" to show coordinates",
         .x = 320, .y = 72,  .w = 121, .h = 49, .back = rgb(0, 0, 0), .fore = kAirFore, .points = 9.75, .bold = true},
        // middle column
        {.kind = Kind::Command, .name = "cmdRetain",    .caption = "Record your settings -\"Click\" to Print",
         .x = 344, .y = 248, .w = 97,  .h = 73, .points = 9.75, .bold = true},
        {.kind = Kind::Command, .name = "cmdViewDist",  .caption = "View distribution",
         .x = 352, .y = 360, .w = 81,  .h = 33},
        {.kind = Kind::Label,   .name = "lblClust",     .caption = "Cluster level",
         .x = 352, .y = 440, .w = 81,  .h = 25, .points = 12, .centred = true, .border = true},
        {.kind = Kind::Text,    .name = "txtCluster",   .caption = "cluster",
         .x = 352, .y = 472, .w = 81,  .h = 33},
        // ground half
        {.kind = Kind::Option,  .name = "optGrdSearch", .caption = "Ground search for targets \"Click\"",
         .x = 496, .y = 16,  .w = 281, .h = 41, .back = kGroundBack, .fore = kGroundFore, .points = 12, .group = "search"},
        {.kind = Kind::Label,   .name = "lblRange",     .caption = "Distance from which a band can be seen - m ",
         .x = 496, .y = 72,  .w = 281, .h = 25, .back = kGroundBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtRange",     .caption = "Text1",
         .x = 592, .y = 104, .w = 73,  .h = 33, .back = kGroundBack},
        {.kind = Kind::HScroll, .name = "hsbRange",
         .x = 496, .y = 144, .w = 281, .h = 25},
        {.kind = Kind::Label,   .name = "lblTime",      .caption = "Time allowed for search - hr. A vehicle speed of 15 k/h is assumed.",
         .x = 496, .y = 192, .w = 281, .h = 33, .back = kGroundBack, .centred = true},
        {.kind = Kind::Text,    .name = "txtTime",      .caption = "Text1",
         .x = 592, .y = 240, .w = 81,  .h = 33, .back = kGroundBack},
        {.kind = Kind::HScroll, .name = "hsbTime",
         .x = 496, .y = 280, .w = 281, .h = 25},
        {.kind = Kind::Check,   .name = "chkShow",      .caption = "\"Click\" to retain bands found",
         .x = 496, .y = 320, .w = 281, .h = 25, .back = kGroundBack, .points = 9.75, .bold = true},
        {.kind = Kind::Check,   .name = "chkCoord",     .caption = "\"Click\" to show coordinates",
         .x = 496, .y = 368, .w = 281, .h = 25, .back = kGroundBack, .points = 9.75, .bold = true},
        {.kind = Kind::Label,   .name = "lblLocal",     .caption = "Local information; grid ref of approx position of major band clusters  ",
         .x = 496, .y = 424, .w = 153, .h = 41, .back = kGroundBack, .centred = true},
        {.kind = Kind::Check,   .name = "chkSome",      .caption = "Some",
         .x = 664, .y = 424, .w = 49,  .h = 41, .back = rgb(128, 128, 255)},
        {.kind = Kind::Check,   .name = "chkAll",       .caption = "All",
         .x = 728, .y = 424, .w = 49,  .h = 41, .back = rgb(0, 0, 128), .fore = rgb(255, 255, 255)},
        {.kind = Kind::Check,   .name = "chkVRange",    .caption = "click for variable range",
         .x = 496, .y = 488, .w = 153, .h = 33, .back = kGroundBack},
        {.kind = Kind::Command, .name = "cmdContinue",  .caption = "Continue",
         .x = 680, .y = 520, .w = 81,  .h = 33, .points = 9.75, .bold = true},
    });
    // clang-format on

    optAirSearch = get<OptionButton>("optAirSearch");
    // The names must match the table above, and the type asked for must fit the row's Kind. Labels
    // get no pointer; they are reached by name through showControls.
    txtSizeVis = get<TextBox>("txtSizeVis");
    hsbSizeVis = get<HScrollBar>("hsbSizeVis");
    txtPerVis = get<TextBox>("txtPerVis");
    hsbPerVis = get<HScrollBar>("hsbPerVis");
    txtVisAir = get<TextBox>("txtVisAir");
    hsbVisAir = get<HScrollBar>("hsbVisAir");
    txtFlyHr = get<TextBox>("txtFlyHr");
    hsbFlyHr = get<HScrollBar>("hsbFlyHr");
    chkFlyCoord = get<CheckBox>("chkFlyCoord");
    cmdRetain = get<CommandButton>("cmdRetain");
    cmdViewDist = get<CommandButton>("cmdViewDist");
    txtCluster = get<TextBox>("txtCluster");
    optGrdSearch = get<OptionButton>("optGrdSearch");
    txtRange = get<TextBox>("txtRange");
    hsbRange = get<HScrollBar>("hsbRange");
    txtTime = get<TextBox>("txtTime");
    hsbTime = get<HScrollBar>("hsbTime");
    chkShow = get<CheckBox>("chkShow");
    chkCoord = get<CheckBox>("chkCoord");
    chkSome = get<CheckBox>("chkSome");
    chkAll = get<CheckBox>("chkAll");
    chkVRange = get<CheckBox>("chkVRange");
    cmdContinue = get<CommandButton>("cmdContinue");

    // Ranges and design positions of the bars.
    setUp(hsbFlyHr, 0, 6, 0);
    // A step is one row in twenty, the run length that thinByShareSeen works with, so position 20
    // keeps every row and 0 keeps none.
    setUp(hsbPerVis, 0, 20, 0);
    setUp(hsbSizeVis, 0, 20, 0);
    // Steps of a quarter kilometre, 0.25 to 2.5 km. Starting at 1 keeps a scrolled aerial sighting
    // distance above zero.
    setUp(hsbVisAir, 1, 10, 1);
    setUp(hsbRange, 0, 500, 0);
    setUp(hsbTime, 1, 40, 12);

    // Connected after the bars are set, so the starting positions cannot run a handler and
    // overwrite settings already in ctx.q. The lambdas hold this form's address, so the form must
    // stay in place for as long as its controls can fire.
    optAirSearch->onClick = [this] { optAirSearch_Click(); };
    optGrdSearch->onClick = [this] { optGrdSearch_Click(); };
    chkVRange->onClick = [this] { chkVRange_Click(); };
    chkCoord->onClick = [this] { chkCoord_Click(); };
    chkFlyCoord->onClick = [this] { chkFlyCoord_Click(); };
    chkAll->onClick = [this] { chkAll_Click(); };
    chkSome->onClick = [this] { chkSome_Click(); };
    cmdContinue->onClick = [this] { cmdContinue_Click(); };
    cmdRetain->onClick = [this] { cmdRetain_Click(); };
    cmdViewDist->onClick = [this] { cmdViewDist_Click(); };

    // Several bars share a setting: hsbFlyHr and hsbTime both write SearchHr, hsbVisAir and
    // hsbRange both write VisRange. They do not compete, because opening one half hides the option
    // that opens the other.
    hsbFlyHr->onScroll = [this](int v) { hsbFlyHr_Scroll(v); };
    hsbPerVis->onScroll = [this](int v) { hsbPerVis_Scroll(v); };
    hsbSizeVis->onScroll = [this](int v) { hsbSizeVis_Scroll(v); };
    hsbVisAir->onScroll = [this](int v) { hsbVisAir_Scroll(v); };
    hsbRange->onScroll = [this](int v) { hsbRange_Scroll(v); };
    hsbTime->onScroll = [this](int v) { hsbTime_Scroll(v); };
}

// Works by name rather than by member pointer, so one list can hold labels, boxes and bars
// together. A name in a list has to exist in the constructor's table.
void Select1a::showControls(const std::vector<const char*>& names, bool visible) {
    for (const char* name : names) control(name)->setVisible(visible);
}

void Select1a::Form_Load() {
    // A level outside 1 to 3 has no name and comes back as nullptr, which must not reach setText.
    if (const char* level = clusterLevelName(ctx.q.ClustLevel)) txtCluster->setText(level);
    optAirSearch->show();
    optGrdSearch->show();
    // Both halves are hidden again at every load, and both options shown, so a fresh choice is
    // needed to reach the settings of either search.
    showControls(kAerial, false);
    showControls(kGround, false);
    showControls(kLocal, false);
}

void Select1a::optAirSearch_Click() {
    // Read later by bandLoop to pick the aerial rule and by lapseHundredths to scale the elapsed
    // time.
    ctx.q.AirSearch = 1;
    // The rest of kGround needs no hiding here: Form_Load hid it, and only a click on
    // optGrdSearch, still unused at this point, would have shown it.
    showControls({"optGrdSearch", "chkShow", "chkVRange", "chkCoord"}, false);
    showControls(kAerial, true);
}

void Select1a::optGrdSearch_Click() {
    ctx.q.AirSearch = 0;
    // With this option gone the aerial half cannot be opened until the next Form_Load, so kAerial
    // stays hidden from the load.
    optAirSearch->hide();
    chkVRange->show();
    showControls(kGround, true);
}

// At 1, bandLoop copies each band's own BndVis into VisRange before testing it, so the distance
// from hsbRange no longer counts.
void Select1a::chkVRange_Click() { ctx.q.VRange = static_cast<int16_t>(chkVRange->value()); }

void Select1a::chkCoord_Click() {
    // Either way the click goes, coordinates are wanted; Continue decides again.
    ctx.q.ShowCoord = 1;
    // Shown on an untick as well; the local-information controls then stay until the next
    // Form_Load hides them.
    showControls(kLocal, true);
}

void Select1a::chkFlyCoord_Click() { ctx.q.ShowCoord = 1; }

// The two local-information boxes untick each other; an untick from here runs
// the other box's Click inside setValue, so ticking one while the other is
// ticked ends with both unticked and the mode of the box clicked.
void Select1a::chkAll_Click() {
    // With Some ticked, a click on All sets 1, the untick of chkSome runs chkSome_Click and sets
    // 2, and its untick of chkAll comes back here and sets 1 again. By then chkSome is already 0,
    // which ends the chain.
    ctx.q.LocalInfo = 1;
    chkSome->setValue(0);
}

void Select1a::chkSome_Click() {
    // Mode 2 makes clusterLists leave out some of the blocks. It is set on a tick and on an untick
    // alike, so LocalInfo follows the last box clicked, not the ticks.
    ctx.q.LocalInfo = 2;
    chkAll->setValue(0);
}

void Select1a::cmdContinue_Click() {
    // Must come before the screen change, so that Find1 starts with the final values. ShowCoord is
    // replaced here: a box ticked and then unticked has written 1 twice, and this call sets it to
    // 0 if the other coordinate box is clear too.
    storeContinueSettings(ctx.q, chkShow->value() != 0, chkCoord->value() != 0, chkFlyCoord->value() != 0);
    ctx.nav.show("Find1");
}

void Select1a::cmdRetain_Click() { ctx.printer.print(formImage(), this); }

void Select1a::cmdViewDist_Click() { ctx.nav.show("Preview"); }

// In these six handlers the stored value and the shown one can differ. hsbVisAir at 3 stores 75
// field units and shows 0.75 km; hsbRange at 237 stores 23 units and shows 237 m.
void Select1a::hsbFlyHr_Scroll(int v) { txtFlyHr->setNumber(flyHrScrolled(ctx.q, v)); }
void Select1a::hsbPerVis_Scroll(int v) { txtPerVis->setNumber(perVisScrolled(ctx.q, v)); }
void Select1a::hsbSizeVis_Scroll(int v) { txtSizeVis->setNumber(sizeVisScrolled(ctx.q, v)); }
void Select1a::hsbVisAir_Scroll(int v) { txtVisAir->setNumber(visAirScrolled(ctx.q, v)); }
void Select1a::hsbRange_Scroll(int v) { txtRange->setNumber(rangeScrolled(ctx.q, v)); }
void Select1a::hsbTime_Scroll(int v) { txtTime->setNumber(timeScrolled(ctx.q, v)); }

}  // namespace dorvak
