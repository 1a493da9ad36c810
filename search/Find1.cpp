/*
 * Builds the search screen from tables of control specs, fetches the controls by name and keeps
 * pointers to them. Form_Load then puts the shared state in ctx.q back to the start of a search
 * and, as its last act, starts a timer whose ticks hand that state and this form to searchTick.
 * The tick and the marking steps see the form through SearchControls, so the second half
 * translates Heading, Box, Ctl and ReadOut values into real controls. Clicks on Pause, confirm and
 * cancel change the same state between ticks.
 */
#include "search/Find1.h"

#include <initializer_list>

#include "search/Autopilot.h"
#include "search/Marking.h"
#include "search/SearchLoad.h"
#include "search/Tick.h"
#include "state/BasQor.h"
#include "ui/Navigator.h"
#include "ui/SceneClip.h"

namespace dorvak {

using namespace ui;

namespace {
const QColor kPanel = rgb(224, 224, 224);
const QColor kCardinal = rgb(255, 0, 0);
const QColor kHalfCardinal = rgb(0, 0, 255);
const QColor kOtherHeading = rgb(0, 255, 0);
constexpr int kHeadingBox = 17;
// Twice kViewCentre, so the searcher's pixel (270, 270) is the middle of the view.
constexpr int kViewSize = 540;
constexpr int kTickMs = 100;

// One button of the rose: its heading, the name it is fetched by, and its top left corner on the
// form.
struct CompassPoint {
    Heading heading;
    const char* name;
    int x, y;
};

// The compass rose, row by row from the north.
constexpr std::array<CompassPoint, 16> kRose = {{
    {Heading::NW, "optNW", 648, 8},   {Heading::NNW, "optNNW", 672, 8}, {Heading::N, "optN", 696, 8},
    {Heading::NNE, "optNNE", 720, 8}, {Heading::NE, "optNE", 744, 8},   {Heading::WNW, "optWNW", 648, 24},
    {Heading::ENE, "optENE", 744, 24}, {Heading::W, "optW", 648, 40},    {Heading::E, "optE", 744, 40},
    {Heading::WSW, "OptWSW", 648, 56}, {Heading::ESE, "optESE", 744, 56}, {Heading::SW, "OptSW", 648, 72},
    {Heading::SSW, "optSSW", 672, 72}, {Heading::S, "optS", 696, 72},    {Heading::SSE, "optSSE", 720, 72},
    {Heading::SE, "optSE", 744, 72},
}};

// The default takes the eight in-between headings, NNE to NNW. Pause is not in kRose and gets its
// own colour in the control table.
QColor headingColour(Heading h) {
    switch (h) {
    case Heading::N: case Heading::E: case Heading::S: case Heading::W: return kCardinal;
    case Heading::NE: case Heading::SE: case Heading::SW: case Heading::NW: return kHalfCardinal;
    default: return kOtherHeading;
    }
}

// The pointer returned is to a string literal, so it stays valid after the spec tables are gone.
// kHeadings has no row for Pause or None; those drop to the last return.
const char* headingCaption(Heading h) {
    for (const auto& info : kHeadings)
        if (info.heading == h) return info.caption;
    return "";
}

// Heading values serve directly as indexes: Pause 0, N 1, up to NNW 16. None is -1 and would turn
// into a huge index, so it must be caught before this call.
std::size_t slot(Heading h) { return static_cast<std::size_t>(static_cast<int>(h)); }
}  // namespace

Find1::Find1(Context& c) : Form(c, "Operate", systemBack()) {
    const QColor formBack = systemBack();
    // clang-format off
    std::vector<ControlSpec> table = {
        {.kind = Kind::Picture, .name = "picScene",    .x = -16, .y = 0,   .w = kViewSize, .h = kViewSize, .back = formBack},
        {.kind = Kind::Check,   .name = "chkBlock",    .caption = "Block search",
         .x = 544, .y = 16,  .w = 65,  .h = 49,  .back = rgb(255, 192, 255)},
        {.kind = Kind::Check,   .name = "chkCount",    .caption = "Local Space transect",
         .x = 544, .y = 80,  .w = 65,  .h = 49,  .back = rgb(255, 224, 192), .boxRight = true},
        {.kind = Kind::Text,    .name = "txtCount",    .caption = "Count",
         .x = 544, .y = 136, .w = 65,  .h = 33},
        {.kind = Kind::Check,   .name = "chkGenSpace", .caption = "General Space transect",
         .x = 544, .y = 176, .w = 65,  .h = 49,  .back = rgb(255, 192, 192)},
        {.kind = Kind::Text,    .name = "txtVRange",   .caption = "Text1",
         .x = 544, .y = 232, .w = 81,  .h = 33},
        {.kind = Kind::Option,  .name = "optPause",    .caption = "Pause",
         .x = 680, .y = 40,  .w = 57,  .h = 17,  .back = rgb(0, 255, 255), .group = "compass"},
    };
    // The sixteen headings join the same "compass" group as optPause, which makes the seventeen
    // options exclude one another. Position comes from kRose, caption from kHeadings, so a heading
    // needs a row in both.
    for (const CompassPoint& p : kRose)
        table.push_back({.kind = Kind::Option, .name = p.name, .caption = headingCaption(p.heading),
                         .x = p.x, .y = p.y, .w = kHeadingBox, .h = kHeadingBox,
                         .back = headingColour(p.heading), .group = "compass"});
    // Several controls share one place on purpose: chkMark, lblListFull, lblMarking and lblConfirm
    // have their corner at (632, 120), and cmdCancel overlaps the flag label and its box. The
    // marking steps swap them by visibility, so moving one means checking the others.
    const std::vector<ControlSpec> rest = {
        {.kind = Kind::Check,   .name = "chkSlow",     .caption = "\"Click\" to slow search",
         .x = 632, .y = 96,  .w = 153, .h = 17,  .back = rgb(0, 0, 192), .fore = rgb(255, 255, 255)},
        {.kind = Kind::Check,   .name = "chkConfirm",  .caption = "\"Click\" to confirm",
         .x = 632, .y = 96,  .w = 153, .h = 25,  .back = kPanel, .points = 9.75, .bold = true},
        {.kind = Kind::Check,   .name = "chkMark",     .caption = "\"Click\" to mark target. Then \"click\" to plant Flags.",
         .x = 632, .y = 120, .w = 153, .h = 33,  .back = rgb(0, 255, 255)},
        {.kind = Kind::Label,   .name = "lblListFull", .caption = "Target list full (20 targets)",
         .x = 632, .y = 120, .w = 153, .h = 33,  .back = kPanel, .bold = true, .centred = true, .visible = false},
        {.kind = Kind::Label,   .name = "lblMarking",  .caption = "Marking target",
         .x = 632, .y = 120, .w = 153, .h = 33,  .back = kPanel, .points = 9.75, .bold = true, .centred = true},
        {.kind = Kind::Label,   .name = "lblConfirm",  .caption = "Red flags MUST BE in opposite corners. If not cancel and reset",
         .x = 632, .y = 120, .w = 153, .h = 57,  .back = rgb(0, 0, 0), .fore = rgb(255, 0, 0), .bold = true, .centred = true},
        {.kind = Kind::Check,   .name = "chkFlag",     .caption = "\"Click\" to plant flag.",
         .x = 632, .y = 152, .w = 153, .h = 25,  .back = rgb(192, 255, 255)},
        {.kind = Kind::Command, .name = "cmdCancel",   .caption = "\"Click\" to cancel",
         .x = 632, .y = 176, .w = 153, .h = 33,  .back = rgb(255, 224, 192), .points = 9.75, .bold = true},
        {.kind = Kind::Label,   .name = "lblFlag",     .caption = "Flag",
         .x = 648, .y = 184, .w = 49,  .h = 17,  .back = kPanel, .centred = true},
        {.kind = Kind::Text,    .name = "txtFlag",     .caption = "Flags",
         .x = 712, .y = 184, .w = 41,  .h = 21},
        {.kind = Kind::Label,   .name = "lblTarget",   .caption = "Target",
         .x = 648, .y = 216, .w = 49,  .h = 17,  .back = kPanel, .centred = true},
        {.kind = Kind::Text,    .name = "txtTarget",   .caption = "Targs",
         .x = 712, .y = 216, .w = 41,  .h = 19},
        {.kind = Kind::Label,   .name = "lblHrLeft",   .caption = "Time left - hr",
         .x = 632, .y = 240, .w = 65,  .h = 17,  .back = kPanel},
        {.kind = Kind::Text,    .name = "txtHrLeft",   .caption = "Hr left",
         .x = 728, .y = 240, .w = 49,  .h = 19},
        {.kind = Kind::Label,   .name = "lblLapse",    .caption = "Time lapsed - hr",
         .x = 632, .y = 264, .w = 81,  .h = 17,  .back = kPanel, .centred = true},
        {.kind = Kind::Text,    .name = "txtLapseHr",  .caption = "Lapse",
         .x = 728, .y = 264, .w = 49,  .h = 19},
        {.kind = Kind::Label,   .name = "lblEast",     .caption = "Eastings 0.1 km",
         .x = 632, .y = 288, .w = 81,  .h = 17,  .back = kPanel},
        {.kind = Kind::Text,    .name = "txtEast",     .caption = "East",
         .x = 728, .y = 288, .w = 57,  .h = 19},
        {.kind = Kind::Label,   .name = "lblNorth",    .caption = "Northings 0.1 km",
         .x = 632, .y = 312, .w = 81,  .h = 17,  .back = kPanel},
        {.kind = Kind::Text,    .name = "txtSouth",    .caption = "South",
         .x = 728, .y = 312, .w = 57,  .h = 19},
        {.kind = Kind::Label,   .name = "lblLocal1",   .caption = "Local information -major clusters",
         .x = 624, .y = 336, .w = 161, .h = 17,  .back = kPanel, .centred = true},
        {.kind = Kind::Label,   .name = "lblLocal",    .caption = " Eastings            Northings",
         .x = 624, .y = 352, .w = 161, .h = 17,  .back = kPanel, .centred = true},
        {.kind = Kind::List,    .name = "lstEast",
         .x = 624, .y = 368, .w = 65,  .h = 108},
        {.kind = Kind::List,    .name = "lstNorth",
         .x = 712, .y = 368, .w = 65,  .h = 108},
        {.kind = Kind::Check,   .name = "chkShowAll",  .caption = "Show  all",
         .x = 624, .y = 488, .w = 65,  .h = 25,  .back = rgb(192, 192, 255)},
        {.kind = Kind::Command, .name = "cmdDescribe", .caption = "Explanation",
         .x = 624, .y = 520, .w = 81,  .h = 25},
        {.kind = Kind::Command, .name = "cmdEnd",      .caption = "Next",
         .x = 720, .y = 520, .w = 65,  .h = 25,  .points = 9.75, .bold = true},
    };
    // clang-format on
    table.insert(table.end(), rest.begin(), rest.end());
    // Must come before the lookups below, which find the controls by the names given in the table.
    build(table);

    // Each name must match its spec letter for letter, and the type must fit the spec's Kind.
    picScene = get<PictureBox>("picScene");
    chkBlock = get<CheckBox>("chkBlock");
    chkCount = get<CheckBox>("chkCount");
    txtCount = get<TextBox>("txtCount");
    chkGenSpace = get<CheckBox>("chkGenSpace");
    txtVRange = get<TextBox>("txtVRange");
    optPause = get<OptionButton>("optPause");
    chkSlow = get<CheckBox>("chkSlow");
    chkConfirm = get<CheckBox>("chkConfirm");
    chkMark = get<CheckBox>("chkMark");
    lblMarking = get<Label>("lblMarking");
    lblConfirm = get<Label>("lblConfirm");
    lblListFull = get<Label>("lblListFull");
    chkFlag = get<CheckBox>("chkFlag");
    cmdCancel = get<CommandButton>("cmdCancel");
    lblFlag = get<Label>("lblFlag");
    txtFlag = get<TextBox>("txtFlag");
    lblTarget = get<Label>("lblTarget");
    txtTarget = get<TextBox>("txtTarget");
    lblHrLeft = get<Label>("lblHrLeft");
    txtHrLeft = get<TextBox>("txtHrLeft");
    lblLapse = get<Label>("lblLapse");
    txtLapseHr = get<TextBox>("txtLapseHr");
    lblEast = get<Label>("lblEast");
    txtEast = get<TextBox>("txtEast");
    lblNorth = get<Label>("lblNorth");
    txtSouth = get<TextBox>("txtSouth");
    lblLocal1 = get<Label>("lblLocal1");
    lblLocal = get<Label>("lblLocal");
    lstEast = get<ListBox>("lstEast");
    lstNorth = get<ListBox>("lstNorth");
    chkShowAll = get<CheckBox>("chkShowAll");
    cmdDescribe = get<CommandButton>("cmdDescribe");
    cmdEnd = get<CommandButton>("cmdEnd");

    // Filling by heading value makes the order of kRose irrelevant here. Pause and the sixteen
    // headings cover the 17 slots, and selected() relies on that, since it reads each slot without
    // a null check.
    options_[slot(Heading::Pause)] = optPause;
    for (const CompassPoint& p : kRose) options_[slot(p.heading)] = get<OptionButton>(p.name);

    // Created idle; Form_Load starts it once the state is ready.
    timMove = new Timer(this, kTickMs);

    // These controls act at the moment of the click. Boxes such as chkBlock, chkMark and chkFlag
    // have no handler: the marking steps read them through ticked() and untick them when done.
    // Pause has to be wired before Form_Load selects it.
    optPause->onClick = [this] { optPause_Click(); };
    cmdDescribe->onClick = [this] { cmdDescribe_Click(); };
    cmdEnd->onClick = [this] { cmdEnd_Click(); };
    chkConfirm->onClick = [this] { chkConfirm_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    timMove->onTimer = [this] { timMove_Timer(); };

    // The search screen opens at the top left corner of the screen.
    move(0, 0);
}

// The order matters: bands go back to their starting places before thinning clears some of them,
// and the timer starts after the rest.
void Find1::Form_Load() {
    BasQor& q = ctx.q;
    createBlockFound(q);
    fillSightingDistances(q, ctx.rnd);
    q.TransStep = kCrossLeg;

    if (q.LocalInfo == 0) {
        lstEast->hide();
        lstNorth->hide();
    }
    // Runs even when the two lists are hidden, so LocalCnt moves on by the same amount whatever
    // LocalInfo says.
    const ClusterLists lists = clusterLists(q);
    // The lists run in parallel: the same row of lstEast and lstNorth belongs to one cluster.
    for (int16_t e : lists.east) lstEast->addNumber(e);
    for (int16_t n : lists.north) lstNorth->addNumber(n);

    // Target rows count from 1, and CntTarg is the row the next marking fills, not the number of
    // targets done.
    q.CntTarg = 1;
    // No marking or confirmation is open at the start. The hidden confirm controls also make
    // markingStep see no open panel, while visibilityStep brings chkMark back when Pause is
    // selected and a target row is free.
    for (QWidget* w : std::initializer_list<QWidget*>{chkMark, lblFlag, txtFlag, chkFlag, lblConfirm, cmdCancel,
                                                       chkConfirm, lblMarking})
        w->hide();

    // The read-outs can be written before returnToStart because it sets the searcher's position to
    // these same two values.
    txtEast->setNumber(q.StartEast);
    txtSouth->setNumber(q.StartSouth);
    returnToStart(q);

    // Selecting raises the click handler, so this also sets CntTrans to 0. The search opens at
    // rest until a heading is chosen.
    optPause->select();

    // Has to follow returnToStart: that call subtracts the scrolled distance from band places, and
    // would move the rows zeroed here away from 0.
    thinByShareSeen(q);
    // The coordinate read-outs follow the coordinate setting in both search types.
    const bool coords = q.ShowCoord == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{lblEast, txtEast, lblNorth, txtSouth}) w->setVisible(coords);
    if (q.AirSearch != 0) {
        lblLocal->hide();
        lblLocal1->hide();
    }

    chkSlow->setValue(0);

    // The scene picture is decoded here, once, rather than at program start,
    // so the title window opens at once.
    SceneClip::shared();
    // Last, so that the first tick finds bands, lists and controls ready.
    timMove->start();
}

// Draws on the form's own canvas, not on the view the ticks repaint. The ring spans x 594 to 606,
// in the gap between the picture, which ends at 524, and cmdDescribe at 624.
void Find1::Form_Paint() {
    Canvas& c = canvas();
    c.style(White, 1);
    c.circle(600, 530, 6);
}

// Also runs when code selects Pause, as Form_Load does, so a pause from either source restarts
// CntTrans.
void Find1::optPause_Click() { ctx.q.CntTrans = 0; }

void Find1::cmdDescribe_Click() { ctx.nav.show("Describe1"); }

void Find1::cmdEnd_Click() { ctx.nav.show("Control4"); }

// The box's new value is not looked at; a change either way closes the confirm panel. The target
// was already stored when its fourth flag was planted.
void Find1::chkConfirm_Click() { confirmTarget(ctx.q, *this); }

// Steps CntTarg back so the row can be used again: after target 3 is completed CntTarg is 4, and
// cancelling makes it 3 and takes its flags off the view.
void Find1::cmdCancel_Click() { cancelTarget(ctx.q, *this); }

void Find1::timMove_Timer() {
    searchTick(ctx.q, *this);
    // The tick draws into the picture's canvas through view(); this asks for a repaint afterwards,
    // so the finished frame is shown.
    picScene->update();
}

// ---- SearchControls over the real controls

OptionButton* Find1::option(Heading h) const {
    // None has no slot, so it must leave here before slot() turns -1 into an index.
    if (h == Heading::None) return nullptr;
    return options_[slot(h)];
}

// The group allows one selected option at most, so the first hit is the answer. None is a normal
// result: completeTarget clears the rose after the fourth flag.
Heading Find1::selected() const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->selected()) return static_cast<Heading>(static_cast<int>(i));
    return Heading::None;
}

// Selecting None means clearing the rose, which raises no click, whereas a real option raises its
// handler.
void Find1::select(Heading h) {
    if (OptionButton* o = option(h))
        o->select();
    else
        clearSelection();
}

// Any member would do to reach the shared group; clearing it releases the headings as well as
// Pause.
void Find1::clearSelection() { optPause->group()->clear(); }

// ticked() and setTicked() use the result unchecked, so a new Box value needs a case here. The
// return after the switch is reached just by values outside the enum.
CheckBox* Find1::checkBox(Box b) const {
    switch (b) {
    case Box::Slow: return chkSlow;
    case Box::Block: return chkBlock;
    case Box::Mark: return chkMark;
    case Box::Flag: return chkFlag;
    case Box::Confirm: return chkConfirm;
    case Box::Count: return chkCount;
    case Box::GenSpace: return chkGenSpace;
    case Box::ShowAll: return chkShowAll;
    }
    return nullptr;
}

bool Find1::ticked(Box b) const { return checkBox(b)->value() != 0; }

// A change raises the box's click handler inside this call; for Box::Confirm that would run
// chkConfirm_Click.
void Find1::setTicked(Box b, bool on) { checkBox(b)->setValue(on ? 1 : 0); }

// Returns the common base because the set mixes check boxes, labels, a text box and a button. As
// with checkBox(), callers do not test for null, so each Ctl needs its case.
QWidget* Find1::widget(Ctl c) const {
    switch (c) {
    case Ctl::Mark: return chkMark;
    case Ctl::Block: return chkBlock;
    case Ctl::Marking: return lblMarking;
    case Ctl::FlagLabel: return lblFlag;
    case Ctl::FlagText: return txtFlag;
    case Ctl::Flag: return chkFlag;
    case Ctl::Confirm: return chkConfirm;
    case Ctl::Cancel: return cmdCancel;
    case Ctl::ConfirmLabel: return lblConfirm;
    case Ctl::ListFull: return lblListFull;
    }
    return nullptr;
}

void Find1::setVisible(Ctl c, bool on) { widget(c)->setVisible(on); }

// Hidden or not, whether or not the form itself is on the screen yet.
bool Find1::isVisible(Ctl c) const { return !widget(c)->isHidden(); }

// ReadOut::South goes to txtSouth, the box beside lblNorth. setNumber() uses the result unchecked.
TextBox* Find1::readOut(ReadOut r) const {
    switch (r) {
    case ReadOut::Flag: return txtFlag;
    case ReadOut::Target: return txtTarget;
    case ReadOut::Count: return txtCount;
    case ReadOut::LapseHr: return txtLapseHr;
    case ReadOut::HrLeft: return txtHrLeft;
    case ReadOut::East: return txtEast;
    case ReadOut::South: return txtSouth;
    }
    return nullptr;
}

void Find1::setNumber(ReadOut r, double value) { readOut(r)->setNumber(value); }

// Hands out the picture's own canvas, not a copy, so bands and flags drawn on it land on the view.
Surface& Find1::view() { return picScene->canvas(); }

// Fills the view, so it has to come before bands and flags in a tick or it would cover them. A
// clip of (100, 50) shows scene pixels 100 to 639 across and 50 to 589 down.
void Find1::showSceneWindow(int clipX, int clipY) {
    SceneClip::shared().drawWindow(picScene->canvas().image(), clipX, clipY, kViewSize, kViewSize);
}

}  // namespace dorvak
