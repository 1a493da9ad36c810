// The search screen and the description screen, driven through their real
// controls; the timer handler is called directly.
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "search/Describe1.h"
#include "search/Find1.h"
#include "support/ControlChecks.h"
#include "support/ScreenFixture.h"
#include "ui/SceneClip.h"

using namespace dorvak;
using namespace dorvak::ui;

namespace {

// Colours are compared as plain RGB without alpha. Pixels read straight from a QImage carry alpha
// in the top byte and must be masked with 0xFFFFFF first.
constexpr uint32_t kBlackPx = 0x000000;
constexpr uint32_t kWhitePx = 0xFFFFFF;
constexpr uint32_t kYellowPx = 0xFFFF00;
constexpr int16_t kStartEast = 1000;
constexpr int16_t kStartSouth = 1200;
constexpr int kRows = 30;

// One band of the field: its row in the lists, counted from 1, then its centre in field units and
// its radius.
struct Band {
    int row;
    int16_t east, south, rad;
};

struct SearchScreen : ::testing::Test {
    // The seed is fixed so that the random draws repeat from run to run. The generator must stay
    // declared before the screens, which are constructed with a reference to it.
    SeededRandom rnd{11};
    test::Screens s{rnd};

    // A small field written straight into the state: 30 scattered rows, six
    // blocks with information points, the start at (1000, 1200).
    void field(const std::vector<Band>& bands = {}) {
        BasQor& q = s.q;
        q.NumBnd = kRows;
        q.NumBndScat = kRows;
        for (List16* l : {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize, &q.BndVis, &q.BndSeen, &q.SprayX, &q.SprayY,
                          &q.SprayRad, &q.SpraySize, &q.MapX, &q.MapY, &q.MapRad})
            createList(*l, kRows);
        for (const Band& b : bands) {
            const auto i = static_cast<std::size_t>(b.row);
            // The Bnd and Spray lists start out equal. Loading and moving change the Bnd values,
            // so a test can compare them with the place the band was given or with the Spray copy.
            q.BndX[i] = q.SprayX[i] = b.east;
            q.BndY[i] = q.SprayY[i] = b.south;
            q.BndRad[i] = q.SprayRad[i] = b.rad;
            q.BndSize[i] = q.SpraySize[i] = 4;
        }
        q.NumBlk = 6;
        for (int k = 1; k <= 6; ++k) {
            // The values name their block: 202 and 2002 can only come from block 2. That lets the
            // list tests read off which blocks were chosen.
            q.LocEast[static_cast<std::size_t>(k)] = static_cast<int16_t>(101 * k);
            q.LocNorth[static_cast<std::size_t>(k)] = static_cast<int16_t>(2000 + k);
        }
        q.StartEast = kStartEast;
        q.StartSouth = kStartSouth;
        q.VisRange = 20;
        q.SearchHr = 10;
        // A slot holding kNotPlanted has no flag in the view; a test that wants a flag drawn
        // writes real coordinates over it.
        for (auto& rows : q.FlagScrX) rows.fill(kNotPlanted);
        for (auto& rows : q.FlagScrY) rows.fill(kNotPlanted);
    }

    // Shows the search screen and stops its timer at once, so that only the
    // test's own calls of the handler tick.
    Find1* open() {
        // The cast gives null when show() returns no Find1, so callers assert on the result before
        // using it. The timer's state is read before the stop, because afterwards isActive() would
        // be false in any case.
        auto* f = dynamic_cast<Find1*>(s.nav.show("Find1"));
        if (!f) return nullptr;
        timerWasRunning = f->timMove->isActive();
        f->timMove->stop();
        // This has to be an EXPECT: the ASSERT macros return without a value and do not compile in
        // a function that returns a pointer.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
    }

    // Closes the window with its close box: the next show loads it afresh.
    void closeBox(Find1* f) {
        f->close();
        // No event loop runs between the test's calls, so a deletion posted by the close would
        // stay pending. Delivering it here removes the form at once; the pointer passed in must
        // not be used afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Sends a real mouse click to the inner box, so the control's own handlers run as they do for
    // a user. It serves check boxes and option buttons; the command buttons are clicked directly.
    static void click(CaptionedBox* b) { QTest::mouseClick(b->box(), Qt::LeftButton); }

    bool timerWasRunning = false;
};

// Reads the view's own canvas, in view coordinates. The searcher stands at (270, 270) there,
// wherever he is in the field.
uint32_t px(Find1* f, int x, int y) { return f->picScene->canvas().rgbAt(x, y); }

// A count of hundredths of an hour as a read-out writes it, in the user's number
// format, built digit by digit: 6 "0.06", -3 "-0.03", 10 "0.1", 999 "9.99", 400 "4".
QString hundredthsText(long long n) {
    const QLocale loc;
    // The sign is taken off before dividing, since -3 / 100 is 0 in integers and the minus would
    // be lost.
    const long long a = n < 0 ? -n : n;
    QString text = QString::number(a / 100);
    if (a % 100 != 0) {
        QString digits = QString::number(a % 100).rightJustified(2, '0');
        // One chop is enough: a remainder of 00 does not get here, so at most one trailing zero
        // exists. 340 gives "40", then "4", and the text is "3.4".
        if (digits.endsWith('0')) digits.chop(1);
        text += loc.decimalPoint() + digits;
    }
    return n < 0 ? loc.negativeSign() + text : text;
}

// The controls that must be hidden after a load, gathered here as widgets.
std::vector<QWidget*> panels(Find1* f) {
    return {f->chkMark, f->lblFlag, f->txtFlag, f->chkFlag, f->lblConfirm, f->cmdCancel, f->chkConfirm,
            f->lblMarking, f->lblListFull};
}

}  // namespace

// ---- the load ----

TEST_F(SearchScreen, LoadSetsUpAPausedSearchAtTheStart) {
    field();
    // Stale values from an earlier search. The load must overwrite the target number, the transect
    // counter and the position, but leave the lapsed time alone.
    s.q.CntTarg = 7;
    s.q.CntTrans = 99;
    s.q.PosEast = 5;
    s.q.LapseCnt = 30;
    Find1* f = open();
    ASSERT_NE(f, nullptr);

    EXPECT_EQ(f->windowTitle(), "Operate");
    EXPECT_EQ(f->size(), QSize(792, 573));
    EXPECT_EQ(f->pos(), QPoint(0, 0));
    EXPECT_TRUE(timerWasRunning);
    EXPECT_EQ(f->timMove->interval(), 100);

    // The size is asserted first because the loop below indexes up to kRows. The lists have one
    // element more than the field has rows; element 0 is not a band.
    ASSERT_EQ(s.q.BndVis.size(), static_cast<std::size_t>(kRows + 1));
    for (int i = 1; i <= kRows; ++i) {
        EXPECT_GE(s.q.BndVis[static_cast<std::size_t>(i)], 5) << i;
        EXPECT_LE(s.q.BndVis[static_cast<std::size_t>(i)], 24) << i;
    }
    EXPECT_EQ(s.q.BlockFound, List16(kRows + 1, 0));
    EXPECT_EQ(s.q.TransStep, 33);
    EXPECT_EQ(s.q.CntTarg, 1);
    EXPECT_EQ(s.q.CntTrans, 0);  // the Click of optPause ran
    EXPECT_EQ(s.q.PosEast, kStartEast);
    EXPECT_EQ(s.q.PosSouth, kStartSouth);
    EXPECT_EQ(s.q.LapseCnt, 30);  // the clock carries on

    EXPECT_TRUE(f->optPause->selected());
    EXPECT_EQ(f->selected(), Heading::Pause);
    EXPECT_EQ(f->chkSlow->value(), 0);

    // Only the two position boxes hold numbers at this point. The others still carry their initial
    // texts, as no tick has run.
    const std::vector<std::pair<TextBox*, QString>> texts = {
        {f->txtCount, "Count"},     {f->txtTarget, "Targs"},  {f->txtHrLeft, "Hr left"}, {f->txtLapseHr, "Lapse"},
        {f->txtVRange, "Text1"},    {f->txtFlag, "Flags"},    {f->txtEast, "1000"},      {f->txtSouth, "1200"},
    };
    for (const auto& [box, text] : texts) EXPECT_EQ(box->text(), text) << box->objectName().toStdString();

    for (QWidget* w : panels(f)) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // The same nine controls again, this time asked for by id, which also checks that each id
    // leads to the right widget.
    for (Ctl c : {Ctl::Mark, Ctl::Marking, Ctl::FlagLabel, Ctl::FlagText, Ctl::Flag, Ctl::Confirm, Ctl::Cancel,
                  Ctl::ConfirmLabel, Ctl::ListFull})
        EXPECT_FALSE(f->isVisible(c));
    for (QWidget* w : std::vector<QWidget*>{f->chkBlock, f->chkCount, f->chkGenSpace, f->chkSlow, f->chkShowAll,
                                            f->lblTarget, f->txtTarget, f->cmdDescribe, f->cmdEnd, f->picScene})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(SearchScreen, CaptionsAreExact) {
    field();
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    // The double blank here and the runs of blanks in the list heading below are part of the
    // texts; the heading's two words stand over two separate lists. Trimming or collapsing white
    // space would break them.
    EXPECT_EQ(f->chkShowAll->caption(), "Show  all");
    EXPECT_EQ(f->lblLocal->text(), " Eastings            Northings");
    EXPECT_EQ(f->lblLocal1->text(), "Local information -major clusters");
    EXPECT_EQ(f->chkSlow->caption(), "\"Click\" to slow search");
    EXPECT_EQ(f->chkMark->caption(), "\"Click\" to mark target. Then \"click\" to plant Flags.");
    EXPECT_EQ(f->lblConfirm->text(), "Red flags MUST BE in opposite corners. If not cancel and reset");
    EXPECT_EQ(f->cmdCancel->caption(), "\"Click\" to cancel");
    EXPECT_EQ(f->cmdEnd->caption(), "Next");
    EXPECT_EQ(f->cmdDescribe->caption(), "Explanation");
    EXPECT_EQ(f->optPause->caption(), "Pause");
}

TEST_F(SearchScreen, ControlsStandWhereTheLayoutPutsThem) {
    field();
    // Without this the position labels and boxes would be hidden and their rows in the table below
    // would fail.
    s.q.ShowCoord = 1;  // the read-outs follow it in a ground search too
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    test::expectForm(*f, "Operate", {792, 573}, test::kSystemColour);
    const QColor panel(224, 224, 224), white(255, 255, 255), sys = test::kSystemColour;
    // Background colours of the rose by kind of heading: red for N, E, S and W, blue for the four
    // diagonals, green for the eight between them.
    const QColor cardinal(255, 0, 0), half(0, 0, 255), other(0, 255, 0);
    // Pixels are points times 96 / 72: 8.25 gives 11 and 9.75 gives 13.
    const int normal = 11, large = 13;  // pixels of 8.25 and 9.75 point at 96 dpi
    // Name, place and size, caption or text after the load (the start position in the
    // read-outs), centred, font pixel size, bold, background and text colours, shown
    // after a ground search's load with coordinates and no local information, ticked
    // or selected.
    test::expectControls(*f, {
        {"picScene", {-16, 0, 540, 540}, {}, {}, {}, {}, {}, {}, true},
        {"chkBlock", {544, 16, 65, 49}, "Block search", {}, normal, false, QColor(255, 192, 255), sys, true, false},
        {"chkCount", {544, 80, 65, 49}, "Local Space transect", {}, normal, false, QColor(255, 224, 192), sys, true,
         false},
        {"txtCount", {544, 136, 65, 33}, "Count", true, normal, false, sys, sys, true},
        {"chkGenSpace", {544, 176, 65, 49}, "General Space transect", {}, normal, false, QColor(255, 192, 192), sys,
         true, false},
        {"txtVRange", {544, 232, 81, 33}, "Text1", true, normal, false, sys, sys, true},
        {"optNW", {648, 8, 17, 17}, "NW", {}, normal, false, half, sys, true, false},
        {"optNNW", {672, 8, 17, 17}, "NNW", {}, normal, false, other, sys, true, false},
        {"optN", {696, 8, 17, 17}, "N", {}, normal, false, cardinal, sys, true, false},
        {"optNNE", {720, 8, 17, 17}, "NNE", {}, normal, false, other, sys, true, false},
        {"optNE", {744, 8, 17, 17}, "NE", {}, normal, false, half, sys, true, false},
        {"optWNW", {648, 24, 17, 17}, "WNW", {}, normal, false, other, sys, true, false},
        {"optENE", {744, 24, 17, 17}, "ENE", {}, normal, false, other, sys, true, false},
        {"optW", {648, 40, 17, 17}, "W", {}, normal, false, cardinal, sys, true, false},
        {"optPause", {680, 40, 57, 17}, "Pause", {}, normal, false, QColor(0, 255, 255), sys, true, true},
        {"optE", {744, 40, 17, 17}, "E", {}, normal, false, cardinal, sys, true, false},
        {"OptWSW", {648, 56, 17, 17}, "WSW", {}, normal, false, other, sys, true, false},
        {"optESE", {744, 56, 17, 17}, "ESE", {}, normal, false, other, sys, true, false},
        {"OptSW", {648, 72, 17, 17}, "SW", {}, normal, false, half, sys, true, false},
        {"optSSW", {672, 72, 17, 17}, "SSW", {}, normal, false, other, sys, true, false},
        {"optS", {696, 72, 17, 17}, "S", {}, normal, false, cardinal, sys, true, false},
        {"optSSE", {720, 72, 17, 17}, "SSE", {}, normal, false, other, sys, true, false},
        {"optSE", {744, 72, 17, 17}, "SE", {}, normal, false, half, sys, true, false},
        {"chkSlow", {632, 96, 153, 17}, "\"Click\" to slow search", {}, normal, false, QColor(0, 0, 192), white, true,
         false},
        {"chkConfirm", {632, 96, 153, 25}, "\"Click\" to confirm", {}, large, true, panel, sys, false, false},
        {"chkMark", {632, 120, 153, 33}, "\"Click\" to mark target. Then \"click\" to plant Flags.", {}, normal, false,
         QColor(0, 255, 255), sys, false, false},
        {"lblMarking", {632, 120, 153, 33}, "Marking target", true, large, true, panel, sys, false},
        {"lblConfirm", {632, 120, 153, 57}, "Red flags MUST BE in opposite corners. If not cancel and reset", true,
         normal, true, QColor(0, 0, 0), QColor(255, 0, 0), false},
        {"chkFlag", {632, 152, 153, 25}, "\"Click\" to plant flag.", {}, normal, false, QColor(192, 255, 255), sys,
         false, false},
        {"cmdCancel", {632, 176, 153, 33}, "\"Click\" to cancel", {}, large, true, QColor(255, 224, 192), sys, false},
        {"lblFlag", {648, 184, 49, 17}, "Flag", true, normal, false, panel, sys, false},
        {"txtFlag", {712, 184, 41, 21}, "Flags", true, normal, false, sys, sys, false},
        {"lblTarget", {648, 216, 49, 17}, "Target", true, normal, false, panel, sys, true},
        {"txtTarget", {712, 216, 41, 19}, "Targs", true, normal, false, sys, sys, true},
        {"lblHrLeft", {632, 240, 65, 17}, "Time left - hr", false, normal, false, panel, sys, true},
        {"txtHrLeft", {728, 240, 49, 19}, "Hr left", true, normal, false, sys, sys, true},
        {"lblLapse", {632, 264, 81, 17}, "Time lapsed - hr", true, normal, false, panel, sys, true},
        {"txtLapseHr", {728, 264, 49, 19}, "Lapse", true, normal, false, sys, sys, true},
        {"lblEast", {632, 288, 81, 17}, "Eastings 0.1 km", false, normal, false, panel, sys, true},
        {"txtEast", {728, 288, 57, 19}, "1000", true, normal, false, sys, sys, true},
        {"lblNorth", {632, 312, 81, 17}, "Northings 0.1 km", false, normal, false, panel, sys, true},
        {"txtSouth", {728, 312, 57, 19}, "1200", true, normal, false, sys, sys, true},
        {"lblLocal1", {624, 336, 161, 17}, "Local information -major clusters", true, normal, false, panel, sys, true},
        {"lblLocal", {624, 352, 161, 17}, " Eastings            Northings", true, normal, false, panel, sys, true},
        {"lstEast", {624, 368, 65, 108}, {}, {}, normal, false, sys, sys, false},
        {"lstNorth", {712, 368, 65, 108}, {}, {}, normal, false, sys, sys, false},
        {"chkShowAll", {624, 488, 65, 25}, "Show  all", {}, normal, false, QColor(192, 192, 255), sys, true, false},
        {"cmdDescribe", {624, 520, 81, 25}, "Explanation", {}, normal, false, sys, sys, true},
        {"cmdEnd", {720, 520, 65, 25}, "Next", {}, large, true, sys, sys, true},
    });
    // The local transect box has its box right of its caption, the general one left.
    EXPECT_GT(f->chkCount->box()->x(), 30);
    EXPECT_EQ(f->chkGenSpace->box()->x(), 0);
}

TEST_F(SearchScreen, CompassRoseIsOneGroupOfSeventeen) {
    field();
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    // heading, left, top, background
    const std::vector<std::tuple<Heading, int, int, QColor>> rose = {
        {Heading::NW, 648, 8, QColor(0, 0, 255)},   {Heading::NNW, 672, 8, QColor(0, 255, 0)},
        {Heading::N, 696, 8, QColor(255, 0, 0)},    {Heading::NNE, 720, 8, QColor(0, 255, 0)},
        {Heading::NE, 744, 8, QColor(0, 0, 255)},   {Heading::WNW, 648, 24, QColor(0, 255, 0)},
        {Heading::ENE, 744, 24, QColor(0, 255, 0)}, {Heading::W, 648, 40, QColor(255, 0, 0)},
        {Heading::E, 744, 40, QColor(255, 0, 0)},   {Heading::WSW, 648, 56, QColor(0, 255, 0)},
        {Heading::ESE, 744, 56, QColor(0, 255, 0)}, {Heading::SW, 648, 72, QColor(0, 0, 255)},
        {Heading::SSW, 672, 72, QColor(0, 255, 0)}, {Heading::S, 696, 72, QColor(255, 0, 0)},
        {Heading::SSE, 720, 72, QColor(0, 255, 0)}, {Heading::SE, 744, 72, QColor(0, 0, 255)},
    };
    // One picture of the whole form serves all the colour checks, so form coordinates can be used
    // directly.
    const QImage img = f->formImage();
    for (const auto& [h, x, y, colour] : rose) {
        OptionButton* o = f->option(h);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->geometry(), QRect(x, y, 17, 17)) << o->objectName().toStdString();
        EXPECT_EQ(o->group(), f->optPause->group());
        // One pixel in from the corner is the button's background, clear of its mark and caption.
        EXPECT_EQ(img.pixelColor(x + 1, y + 1), colour) << o->objectName().toStdString();
        EXPECT_FALSE(o->caption().isEmpty());
    }
    EXPECT_EQ(f->optPause->geometry(), QRect(680, 40, 57, 17));
    EXPECT_EQ(img.pixelColor(681, 41), QColor(0, 255, 255));
    // The sixteen headings of the table and Pause.
    EXPECT_EQ(f->optPause->group()->options().size(), 17u);

    // One group: a click on a heading clears Pause; clearing leaves none.
    click(f->option(Heading::SSW));
    EXPECT_EQ(f->selected(), Heading::SSW);
    EXPECT_FALSE(f->optPause->selected());
    f->select(Heading::NE);
    EXPECT_EQ(f->selected(), Heading::NE);
    EXPECT_FALSE(f->option(Heading::SSW)->selected());
    // No selection is a state of its own, different from Pause; the search is left in it when a
    // target has just been completed.
    f->clearSelection();
    EXPECT_EQ(f->selected(), Heading::None);
    // The counter is made non-zero so that a reset can be seen. Pause has to reset it both when
    // selected by the program and when clicked with the mouse.
    s.q.CntTrans = 12;
    f->select(Heading::Pause);  // its Click runs
    EXPECT_EQ(s.q.CntTrans, 0);
    s.q.CntTrans = 12;
    click(f->option(Heading::S));
    click(f->optPause);
    EXPECT_EQ(s.q.CntTrans, 0);
}

TEST_F(SearchScreen, ClusterListsCountOnAcrossFreshLoads) {
    field();
    // LocalCnt goes on counting from one load to the next, and with this setting the running count
    // decides which blocks are listed. On the first load block k has count k, and 2, 4 and 6 are
    // listed. On the second it has count 6 + k, and block 5, now count 11, is listed too.
    s.q.LocalInfo = 2;  // "Some"
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lstEast->items(), QStringList({"202", "404", "606"}));
    EXPECT_EQ(f->lstNorth->items(), QStringList({"2002", "2004", "2006"}));
    EXPECT_TRUE(f->lstEast->isVisible());

    // Showing a loaded form does not load it again.
    EXPECT_EQ(s.nav.show("Find1"), f);
    // A second load would have raised this to 12.
    EXPECT_EQ(s.q.LocalCnt, 6);
    EXPECT_EQ(f->lstEast->count(), 3);

    closeBox(f);
    EXPECT_EQ(s.nav.find("Find1"), nullptr);
    f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lstEast->items(), QStringList({"202", "404", "505", "606"}));
    EXPECT_EQ(f->lstNorth->items(), QStringList({"2002", "2004", "2005", "2006"}));
    EXPECT_EQ(s.q.LocalCnt, 12);
}

// Closing the search window and opening it again starts the search afresh at
// the start: the bands go back to where they lie in the field, and the flags
// of the targets marked before (whose numbering starts again) leave the view.
TEST_F(SearchScreen, AFreshLoadPutsTheBandsBackWhereTheyLieAndClearsTheFlags) {
    // Band 3 starts at (1040, 1175) and band 7 at (800, 1210). Both must be back there after the
    // reload, whatever the moves in between did.
    field({{3, kStartEast + 40, kStartSouth - 25, 6}, {7, kStartEast - 200, kStartSouth + 10, 12}});
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    click(f->option(Heading::E));
    // Ten ticks of 3 units take the searcher 30 east. Bands move the opposite way in the lists, so
    // band 3 goes from 1040 to 1010.
    for (int i = 0; i < 10; ++i) f->timMove_Timer();
    click(f->option(Heading::S));
    for (int i = 0; i < 4; ++i) f->timMove_Timer();
    click(f->optPause);
    click(f->chkMark);
    // A click on a box only ticks it; the work is done by the next timer event. Hence a tick
    // follows both the mark click and the flag click.
    f->timMove_Timer();
    click(f->chkFlag);
    f->timMove_Timer();
    // These are assertions because the rest of the test proves nothing unless a flag was planted
    // and the bands had moved.
    ASSERT_EQ(s.q.CntFlag, 1);
    ASSERT_EQ(s.q.PosEast, kStartEast + 30);
    ASSERT_EQ(s.q.BndX[3], kStartEast + 10);  // moved with the view

    closeBox(f);
    f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s.q.PosEast, kStartEast);
    EXPECT_EQ(s.q.PosSouth, kStartSouth);
    EXPECT_EQ(s.q.BndX[3], kStartEast + 40);
    EXPECT_EQ(s.q.BndY[3], kStartSouth - 25);
    EXPECT_EQ(s.q.BndX[7], kStartEast - 200);
    EXPECT_EQ(s.q.BndY[7], kStartSouth + 10);
    EXPECT_EQ(s.q.CntTarg, 1);
    // The first index is the flag, 1 to 4, the second the target. Target 1 is looked at because
    // numbering starts again there, and an old flag would show up as one of the new target's.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(s.q.FlagScrX[k][1], kNotPlanted) << k;
        EXPECT_EQ(s.q.FlagScrY[k][1], kNotPlanted) << k;
    }

    // The next steps move the bands from their field places again, once each.
    click(f->option(Heading::W));
    for (int i = 0; i < 5; ++i) f->timMove_Timer();
    // Five ticks west are 15 units, so the bands gain 15: 1040 becomes 1055 and 800 becomes 815. A
    // leftover shift from the first search would show here.
    EXPECT_EQ(s.q.PosEast, kStartEast - 15);
    EXPECT_EQ(s.q.BndX[3], kStartEast + 55);
    EXPECT_EQ(s.q.BndX[7], kStartEast - 185);
}

TEST_F(SearchScreen, NoInformationHidesTheFilledLists) {
    // Modes 0 and 1 fill the lists alike with all six blocks; they differ only in whether the
    // lists are shown. The headings stay visible in both.
    for (int16_t mode : {0, 1}) {
        field();
        s.q.LocalInfo = mode;
        Find1* f = open();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->lstEast->isVisible(), mode != 0);
        EXPECT_EQ(f->lstNorth->isVisible(), mode != 0);
        EXPECT_EQ(f->lstEast->items(), QStringList({"101", "202", "303", "404", "505", "606"}));
        EXPECT_EQ(f->lstNorth->count(), 6);
        EXPECT_TRUE(f->lblLocal->isVisible());
        EXPECT_TRUE(f->lblLocal1->isVisible());
        closeBox(f);
    }
}

TEST_F(SearchScreen, CoordinatesFollowTheSettingInBothSearchTypes) {
    // Coordinates depend on ShowCoord alone, the headings of the local information on the search
    // type alone. All four combinations are tried to show that neither setting affects the other.
    // The form is closed each time, since only a fresh load reads the settings.
    for (int16_t air : {0, 1})
        for (int16_t coord : {0, 1}) {
            field();
            s.q.AirSearch = air;
            s.q.ShowCoord = coord;
            s.q.PerVis = 20;
            Find1* f = open();
            ASSERT_NE(f, nullptr);
            for (QWidget* w : std::vector<QWidget*>{f->lblEast, f->txtEast, f->lblNorth, f->txtSouth})
                EXPECT_EQ(w->isVisible(), coord == 1) << "air " << air << " coord " << coord << " "
                                                       << w->objectName().toStdString();
            EXPECT_EQ(f->lblLocal->isVisible(), air == 0);
            EXPECT_EQ(f->lblLocal1->isVisible(), air == 0);
            // isHidden() reports the widget's own hidden state, where isVisible() would also
            // depend on its parents.
            EXPECT_TRUE(f->lstEast->isHidden() == (s.q.LocalInfo == 0));
            closeBox(f);
        }
}

TEST_F(SearchScreen, AerialLoadThinsOnlyTheBandList) {
    field({{1, 500, 500, 5}, {2, 600, 600, 6}, {3, 700, 700, 7}});
    s.q.AirSearch = 1;
    s.q.PerVis = 0;  // no band is seen
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    for (int i = 1; i <= 3; ++i) {
        const auto r = static_cast<std::size_t>(i);
        // An unseen band is wiped to radius and position 0 in the Bnd list, while its size stays
        // at 4. The Spray copy keeps the real radius, so the field itself is not lost.
        EXPECT_EQ(s.q.BndRad[r], 0);
        EXPECT_EQ(s.q.BndX[r], 0);
        EXPECT_EQ(s.q.BndSize[r], 4);
        EXPECT_NE(s.q.SprayRad[r], 0);
    }
}

TEST_F(SearchScreen, PaintDrawsTheWhiteRingOnTheForm) {
    field();
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    Canvas& c = f->canvas();
    // The four points lie 6 pixels right, left, above and below the centre (600, 530), so they fix
    // both the place and the radius of the ring.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{606, 530}, {594, 530}, {600, 524}, {600, 536}})
        EXPECT_EQ(c.rgbAt(x, y), kWhitePx) << x << "," << y;
    EXPECT_NE(c.rgbAt(600, 530), kWhitePx);  // not filled
    EXPECT_EQ(f->formImage().pixel(606, 530) & 0xFFFFFFu, kWhitePx);
    // Nothing is drawn on the view at load.
    EXPECT_EQ(px(f, 270, 270), px(f, 0, 0));
}

// ---- the tick through the real form ----

TEST_F(SearchScreen, MovingTickShowsTheSceneUnderTheSearcher) {
    field();
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    click(f->option(Heading::E));
    ASSERT_EQ(f->selected(), Heading::E);

    const QImage& scene = SceneClip::shared().picture();
    for (int tick = 1; tick <= 5; ++tick) {
        // The position is taken before the tick because the scene is drawn from there and the step
        // comes after. The read-outs already show the new position, so picture and text are one
        // step of 3 units apart.
        const int east = s.q.PosEast, south = s.q.PosSouth;
        f->timMove_Timer();
        EXPECT_EQ(s.q.PosEast, east + 3);
        EXPECT_EQ(f->txtEast->text(), QString::number(east + 3));
        EXPECT_EQ(f->txtSouth->text(), QString::number(south));
        int compared = 0;
        // Every seventh pixel gives 78 * 78 = 6084 points. The square left out around the searcher
        // holds 8 * 8 = 64 of them, so 6020 are compared; the lower bound below guards against a
        // loop that skips nearly everything.
        for (int y = 0; y < 540; y += 7)
            for (int x = 0; x < 540; x += 7) {
                if (std::abs(x - 270) <= 30 && std::abs(y - 270) <= 30) continue;  // the dot and the heading line
                ASSERT_EQ(px(f, x, y), scene.pixel(east + x, south + y) & 0xFFFFFFu)
                    << "tick " << tick << " at " << x << "," << y;
                ++compared;
            }
        EXPECT_GT(compared, 5000);
    }
    // Five ticks of 3 units make 15, which is exactly one hundredth of an hour. With 10 hours
    // allowed, 9.99 are left.
    EXPECT_EQ(s.q.LapseCnt, 15);
    EXPECT_EQ(f->txtLapseHr->text(), "0.01");
    EXPECT_EQ(f->txtHrLeft->text(), "9.99");

    // The searcher's dot and the heading line east.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{270, 270}, {267, 270}, {270, 273}, {280, 270}, {282, 270}})
        EXPECT_EQ(px(f, x, y), kBlackPx) << x << "," << y;
}

// The hours read-outs around the end of the allowed time, where a user watches
// them: every count of hundredths lapsed from 15 before the limit to 15 after it.
TEST_F(SearchScreen, HoursReadOutsShowWholeHundredthsAroundTheLimit) {
    for (int16_t air : {0, 1}) {
        field();
        s.q.AirSearch = air;
        Find1* f = open();
        ASSERT_NE(f, nullptr);
        click(f->option(Heading::E));
        // The allowed time is varied so that the hours left are also tested with different whole
        // parts. Above the limit they go negative: with 1 hour allowed and 115 hundredths lapsed
        // the text is "-0.15".
        for (int hours : {1, 3, 10, 40}) {
            for (int k = 100 * hours - 15; k <= 100 * hours + 15; ++k) {
                // A clock count that gives k hundredths after the tick's step: 15 units a
                // hundredth on the ground (floored); in the air a tenth of the ground
                // count, which here lies half a tenth above k (rounded to even k) or just below it.
                const int ground = air == 0 ? k : 10 * k + (k % 2 == 0 ? 5 : -4);
                s.q.SearchHr = hours;
                // The last term is -3, 4 or 11. On the ground the tick adds 3, which leaves 0, 7
                // or 14 units above a whole hundredth: the lowest value, a middle one and the
                // highest that still floor to k.
                s.q.LapseCnt = 15.0 * ground + (k % 3) * 7 - 3;
                f->timMove_Timer();
                SCOPED_TRACE("air " + std::to_string(air) + ", " + std::to_string(hours) + " h, " +
                             std::to_string(k) + " hundredths lapsed");
                EXPECT_EQ(f->txtLapseHr->text().toStdString(), hundredthsText(k).toStdString());
                EXPECT_EQ(f->txtHrLeft->text().toStdString(), hundredthsText(100LL * hours - k).toStdString());
            }
        }
        closeBox(f);
    }
}

TEST_F(SearchScreen, RangeRingsOnlyWithTheVariableRange) {
    for (int16_t vrange : {0, 1}) {
        field();
        s.q.VRange = vrange;
        Find1* f = open();
        ASSERT_NE(f, nullptr);
        click(f->option(Heading::S));
        f->timMove_Timer();
        // Takes back the tick's 3 units south, because the scene was drawn from the position
        // before the step.
        const int east = s.q.PosEast, south = s.q.PosSouth - 3;
        // The first three points lie 25 pixels from the searcher and the last one 5, the radii of
        // the outer and inner ring at a range of 20. None is on the heading line, which runs
        // south.
        for (auto [x, y] : std::vector<std::pair<int, int>>{{295, 270}, {245, 270}, {270, 245}, {265, 270}}) {
            if (vrange == 1)
                EXPECT_EQ(px(f, x, y), kBlackPx) << x << "," << y;
            else
                EXPECT_EQ(px(f, x, y), SceneClip::shared().picture().pixel(east + x, south + y) & 0xFFFFFFu) << x << "," << y;
        }
        closeBox(f);
    }
}

TEST_F(SearchScreen, PauseStopsTheSearcherAndTheClock) {
    field();
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    click(f->option(Heading::N));
    for (int i = 0; i < 3; ++i) f->timMove_Timer();
    EXPECT_EQ(s.q.PosSouth, kStartSouth - 9);
    // Kept as a whole picture, so any drawing at all during the paused ticks would be noticed.
    const QImage before = f->picScene->canvas().image();
    click(f->optPause);
    for (int i = 0; i < 4; ++i) f->timMove_Timer();
    EXPECT_EQ(s.q.PosSouth, kStartSouth - 9);
    EXPECT_EQ(s.q.LapseCnt, 9);
    EXPECT_EQ(f->txtSouth->text(), "1191");
    // 9 units are less than the 15 that make a hundredth, so the read-out still says 0.
    EXPECT_EQ(f->txtLapseHr->text(), "0");
    EXPECT_EQ(f->picScene->canvas().image(), before);
    // While paused the marking and block boxes are offered.
    EXPECT_TRUE(f->chkMark->isVisible());
    EXPECT_TRUE(f->chkBlock->isVisible());
}

TEST_F(SearchScreen, SlowSearchStepsOnceInFourEvents) {
    field();
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    click(f->chkSlow);
    click(f->option(Heading::W));
    for (int i = 0; i < 8; ++i) f->timMove_Timer();
    // Eight events make two steps of 3 units each.
    EXPECT_EQ(s.q.PosEast, kStartEast - 6);
}

// The figures of a moving tick lie in the order they are drawn: the scene, the
// searcher's dot and range rings, the flags, the heading line, then the bands.
TEST_F(SearchScreen, EachFigureOfTheTickCoversTheOnesDrawnBeforeIt) {
    // Band 1 west of the searcher over the heading line; band 2 south of him over
    // his dot, the inner range ring and flag 1.
    field({{1, kStartEast - 16, kStartSouth, 6}, {2, kStartEast, kStartSouth + 12, 9}});
    s.q.VRange = 1;
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    // The load gives each row a value between 5 and 24. The fixed 20 has to be set after open(),
    // or the load would overwrite it and the sighting would vary with the random draw.
    for (int i = 1; i <= kRows; ++i) s.q.BndVis[static_cast<std::size_t>(i)] = 20;
    // Flag 1 of target 1 to be drawn at (266, 292), flag 2 at (261, 279), once shifted 3 east.
    s.q.FlagScrX[1][1] = 263;
    // Flag positions are also written after open(), since a load empties the slots. A step west
    // shifts them 3 to the east, so 263 becomes 266, while y stays as it is.
    s.q.FlagScrY[1][1] = 292;
    s.q.FlagScrX[2][1] = 258;
    s.q.FlagScrY[2][1] = 279;
    click(f->option(Heading::W));
    f->timMove_Timer();

    struct Probe { int x, y; int colour; const char* what; };
    // Each probe is a pixel where a later figure should lie over an earlier one, so its colour
    // shows which was drawn last. Changing the drawing order in the tick turns at least one of
    // them wrong.
    const std::vector<Probe> probes = {
        {270, 267, Black, "the dot over the scene"},
        {275, 270, Black, "the inner ring over the scene"},
        {268, 269, LightBlue, "flag 2 over the dot"},
        {264, 270, Black, "the heading line over flag 2"},
        {266, 290, Black, "flag 1's pole over the scene"},
        {259, 270, Yellow, "band 1 over the heading line"},
        {270, 273, Yellow, "band 2 over the dot"},
        {270, 275, Yellow, "band 2 over the inner ring"},
        {270, 284, Yellow, "band 2 over flag 1"},
        {266, 286, Yellow, "band 2 over flag 1's pole"},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(px(f, p.x, p.y), kPalette[p.colour]) << p.what << " at " << p.x << "," << p.y;
}

TEST_F(SearchScreen, BandsInRangeAreSighted) {
    // One band 18 units east of the start, another far away.
    field({{1, kStartEast + 18, kStartSouth, 5}, {2, 300, 300, 8}});
    s.q.VisRange = 20;
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    click(f->option(Heading::S));
    f->timMove_Timer();
    // The part of the band inside the sighting disc turns yellow.
    EXPECT_EQ(px(f, 286, 270), kYellowPx);
    EXPECT_EQ(px(f, 290, 270), kYellowPx);
    // The band's centre is at x = 288 with radius 5, so this pixel belongs to the band, but it
    // lies 22 from the searcher and the range is 20. It shows that the band is clipped to the disc
    // and not drawn whole.
    EXPECT_NE(px(f, 292, 270), kYellowPx);  // outside the disc
    // Bands move against the searcher's step.
    EXPECT_EQ(s.q.BndY[1], kStartSouth - 3);
    EXPECT_EQ(s.q.BndX[1], kStartEast + 18);
}

TEST_F(SearchScreen, BlockSearchThroughTheRealBox) {
    field({{1, kStartEast + 50, kStartSouth - 40, 7}, {2, kStartEast + 200, kStartSouth, 9}});
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    f->timMove_Timer();  // paused: the block box is offered
    ASSERT_TRUE(f->chkBlock->isVisible());
    click(f->chkBlock);
    EXPECT_EQ(f->chkBlock->value(), 1);
    // The click only ticked the box. This event carries out the block search although the searcher
    // is paused, and unticks the box again so that it runs once.
    f->timMove_Timer();
    EXPECT_EQ(f->chkBlock->value(), 0);
    // A block search is charged as a lump: 4400 units at 15 to the hundredth are about 2.93 hours.
    EXPECT_EQ(s.q.LapseCnt, 4400);
    // A found band is recorded by its radius, an unfound one by 0. Band 2, 200 units east, is too
    // far away.
    EXPECT_EQ(s.q.BlockFound[1], 7);
    EXPECT_EQ(s.q.BlockFound[2], 0);
    EXPECT_EQ(px(f, 270 + 50 + 7, 270 - 40), kBlackPx);  // its outline
}

TEST_F(SearchScreen, MarkingATargetThroughTheRealBoxes) {
    field();
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    // The mark box is hidden after the load and is offered by a paused tick, so one has to run
    // before the click.
    f->timMove_Timer();
    ASSERT_TRUE(f->chkMark->isVisible());
    click(f->chkMark);
    f->timMove_Timer();
    EXPECT_FALSE(f->chkMark->isVisible());
    EXPECT_TRUE(f->lblMarking->isVisible());
    EXPECT_EQ(f->txtTarget->text(), "1");
    EXPECT_EQ(f->txtFlag->text(), "0");

    // Plant flags at the corners of a square, moving 3 steps between them.
    const Heading legs[] = {Heading::E, Heading::S, Heading::W};
    for (int flag = 1; flag <= 4; ++flag) {
        ASSERT_TRUE(f->chkFlag->isVisible()) << flag;
        click(f->chkFlag);
        f->timMove_Timer();
        // Flags are stored by flag number and then target, at the searcher's position in the field
        // when the flag is planted.
        EXPECT_EQ(s.q.FlagX[static_cast<std::size_t>(flag)][1], s.q.PosEast) << flag;
        EXPECT_EQ(s.q.FlagY[static_cast<std::size_t>(flag)][1], s.q.PosSouth) << flag;
        // The fourth flag completes the target, so the flag count goes back to 0 instead of
        // reaching 4. Leaving here also keeps the leg index within its three entries.
        if (flag == 4) break;
        EXPECT_EQ(f->txtFlag->text(), QString::number(flag));
        click(f->option(legs[flag - 1]));
        for (int i = 0; i < 3; ++i) f->timMove_Timer();
        click(f->optPause);
        // The flag box is asserted visible at the top of the loop, so a paused tick has to offer
        // it again after each move.
        f->timMove_Timer();
    }
    EXPECT_EQ(s.q.CntTarg, 2);
    EXPECT_EQ(s.q.CntFlag, 0);
    EXPECT_EQ(s.q.TargX[1], kStartEast + 4);  // (1000 + 1009 + 1009 + 1000) / 4, floored
    EXPECT_EQ(s.q.TargY[1], kStartSouth + 4);
    // Completing a target leaves no option selected, not even Pause.
    EXPECT_EQ(f->selected(), Heading::None);
    EXPECT_TRUE(f->chkConfirm->isVisible());
    EXPECT_TRUE(f->cmdCancel->isVisible());
    EXPECT_TRUE(f->lblConfirm->isVisible());
    EXPECT_FALSE(f->lblMarking->isVisible());

    // Cancel steps the counter back and closes the confirm panel.
    QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
    // The completed target had moved the counter on to 2. Cancelling makes number 1 current again,
    // so the next four flags mark it afresh.
    EXPECT_EQ(s.q.CntTarg, 1);
    EXPECT_EQ(f->txtTarget->text(), "1");
    EXPECT_FALSE(f->chkConfirm->isVisible());
    EXPECT_FALSE(f->cmdCancel->isVisible());
    EXPECT_FALSE(f->lblConfirm->isVisible());
}

TEST_F(SearchScreen, FullTargetListShowsItsLabelInsteadOfTheMarkBox) {
    field();
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    // CntTarg is the number of the target being marked and starts at 1, so 21 means that twenty
    // are done and no number is left.
    s.q.CntTarg = 21;  // twenty targets complete
    f->timMove_Timer();
    EXPECT_TRUE(f->lblListFull->isVisible());
    EXPECT_FALSE(f->chkMark->isVisible());
    EXPECT_EQ(f->lblListFull->geometry(), QRect(632, 120, 153, 33));
    EXPECT_FALSE(f->lblListFull->text().isEmpty());

    // The twentieth target's confirm panel, still open, lies over the label.
    for (QWidget* w : std::vector<QWidget*>{f->chkConfirm, f->cmdCancel, f->lblConfirm}) w->show();
    // The label and the confirm text both start at (632, 120), so the pixel one in from that
    // corner shows which lies on top. The confirm text has a black background.
    EXPECT_EQ(f->formImage().pixel(633, 121) & 0xFFFFFFu, kBlackPx);
}

TEST_F(SearchScreen, ConfirmClosesTheConfirmPanel) {
    field();
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    // The panel is opened by hand to spare the test a full marking run; only the click on the
    // confirm box is under test.
    for (QWidget* w : std::vector<QWidget*>{f->chkConfirm, f->cmdCancel, f->lblConfirm}) w->show();
    click(f->chkConfirm);
    EXPECT_FALSE(f->chkConfirm->isVisible());
    EXPECT_FALSE(f->cmdCancel->isVisible());
    EXPECT_FALSE(f->lblConfirm->isVisible());
}

// ---- the other screens ----

TEST_F(SearchScreen, ExplanationAndReturn) {
    field();
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    // click() takes captioned boxes, so command buttons are pressed through QTest directly.
    QTest::mouseClick(f->cmdDescribe, Qt::LeftButton);
    auto* d = s.nav.find<Describe1>("Describe1");
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    EXPECT_EQ(d->windowTitle(), "Description");
    EXPECT_EQ(d->size(), QSize(792, 573));
    EXPECT_EQ(d->get<Label>("lblCap1")->text(), "Moving");
    EXPECT_EQ(d->get<Label>("lblCap2")->text(), "Marking");
    EXPECT_TRUE(d->get<Label>("lblDes11")->text().isEmpty());
    EXPECT_TRUE(d->get<Label>("lblDescribe12")->text().isEmpty());
    EXPECT_EQ(d->get<Label>("lblDescribe12")->geometry(), QRect(208, 272, 321, 185));
    EXPECT_EQ(d->cmdReturn->caption(), "Return");

    QTest::mouseClick(d->cmdReturn, Qt::LeftButton);
    EXPECT_EQ(s.nav.find("Find1"), f);  // the same form, not loaded again
    // A second load would have counted the six blocks again and left 12.
    EXPECT_EQ(s.q.LocalCnt, 6);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(d->isVisible());  // stays open behind
}

TEST_F(SearchScreen, DescriptionScreenAsItsTableHasIt) {
    // Opened on its own, without a field or the search screen, so the layout is checked
    // independently of the search.
    auto* d = s.show<Describe1>("Describe1");
    ASSERT_NE(d, nullptr);
    test::expectForm(*d, "Description", {792, 573}, test::kSystemColour);
    const QColor panel(224, 224, 224), sys = test::kSystemColour;
    // Name, place and size, caption, centred, font pixel size (12 point = 16, 9.75
    // point = 13, the 8.25 point default = 11), bold, background and text colours, shown.
    test::expectControls(*d, {
        {"lblCap1", {304, 16, 137, 25}, "Moving", true, 16, true, panel, sys, true},
        {"lblDes11", {216, 56, 313, 113}, "", {}, 11, false, panel, sys, true},
        {"lblCap2", {328, 208, 81, 33}, "Marking", true, 16, true, panel, sys, true},
        {"lblDescribe12", {208, 272, 321, 185}, "", {}, 11, false, panel, sys, true},
        {"cmdReturn", {680, 504, 81, 33}, "Return", {}, 13, true, sys, sys, true},
    });
}

TEST_F(SearchScreen, NextShowsTheTargetsScreen) {
    field();
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    click(f->option(Heading::E));
    // The search is left moving east on purpose: opening the next screen must neither pause it nor
    // close its form.
    QTest::mouseClick(f->cmdEnd, Qt::LeftButton);
    Form* targets = s.nav.find("Control4");
    ASSERT_NE(targets, nullptr);
    EXPECT_TRUE(targets->isVisible());
    EXPECT_TRUE(f->isVisible());
    // The search goes on behind it.
    f->timMove_Timer();
    EXPECT_EQ(s.q.PosEast, kStartEast + 3);
    EXPECT_EQ(s.nav.find("Find1"), f);
}

// ---- a look at the screen ----

TEST_F(SearchScreen, ScreenshotAfterAFewMovingTicks) {
    field({{1, kStartEast + 18, kStartSouth + 10, 8}, {2, kStartEast - 60, kStartSouth + 40, 12}});
    // The variable range has to be on, because the ring checked at the end is drawn only then.
    s.q.VRange = 1;
    s.q.ShowCoord = 1;
    s.q.LocalInfo = 1;
    Find1* f = open();
    ASSERT_NE(f, nullptr);
    click(f->chkShowAll);
    click(f->option(Heading::SE));
    for (int i = 0; i < 6; ++i) f->timMove_Timer();
    // The form's picture includes its child controls, so the view can be checked in it as the user
    // sees it.
    const QImage img = f->formImage();
    EXPECT_EQ(img.size(), QSize(792, 573));
    img.save("/tmp/find1.png");
    // The view's left 16 pixels lie beyond the form's edge: view x = form x + 16.
    EXPECT_EQ(img.pixel(270 - 16, 245) & 0xFFFFFFu, kBlackPx);  // the outer range ring, north
}
