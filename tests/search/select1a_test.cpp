// The settings screen, driven through its real controls.
#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "search/Select1a.h"
#include "support/ControlChecks.h"
#include "support/ScreenFixture.h"

using namespace dorvak;
using namespace dorvak::ui;

namespace {

// Every control of the form, in the order of its table.
const char* const kAllControls[] = {
    "optAirSearch", "lblSizeVis", "txtSizeVis", "hsbSizeVis", "lblPerVis", "txtPerVis", "hsbPerVis",
    "lblVisAir", "txtVisAir", "hsbVisAir", "lblFlyHr", "txtFlyHr", "hsbFlyHr", "chkFlyCoord",
    "cmdRetain", "cmdViewDist", "lblClust", "txtCluster",
    "optGrdSearch", "lblRange", "txtRange", "hsbRange", "lblTime", "txtTime", "hsbTime", "chkShow",
    "chkCoord", "lblLocal", "chkSome", "chkAll", "chkVRange", "cmdContinue",
};

// These sets name groups of controls that appear and vanish together. The tests join them with
// unite() and compare the result with visible(), so a control that is shown too many fails a test
// just as a missing one does.
const std::set<std::string> kMiddle = {"cmdRetain", "cmdViewDist", "lblClust", "txtCluster", "cmdContinue"};
const std::set<std::string> kAerialHalf = {"optAirSearch", "lblSizeVis", "txtSizeVis", "hsbSizeVis", "lblPerVis",
                                           "txtPerVis", "hsbPerVis", "lblVisAir", "txtVisAir", "hsbVisAir",
                                           "lblFlyHr", "txtFlyHr", "hsbFlyHr", "chkFlyCoord"};
// chkVRange belongs here although it is already visible after the load: the aerial choice hides it
// and the ground choice leaves it.
const std::set<std::string> kGroundHalf = {"optGrdSearch", "lblRange", "txtRange", "hsbRange", "lblTime",
                                           "txtTime", "hsbTime", "chkShow", "chkCoord", "chkVRange"};
// Kept apart from the ground half because these three appear only after a click on chkCoord.
const std::set<std::string> kLocal = {"lblLocal", "chkSome", "chkAll"};

std::set<std::string> unite(std::initializer_list<std::set<std::string>> sets) {
    std::set<std::string> out;
    for (const auto& s : sets) out.insert(s.begin(), s.end());
    return out;
}

// A stand-in for the search screen, so these tests see only what Continue does.
class StubForm final : public Form {
public:
    // The fixture registers this form under the name "Find1", which is where Continue goes.
    explicit StubForm(Context& c) : Form(c, "Stub", QColor(255, 255, 255)) {}
};

// The click goes to the inner box widget and not to the CaptionedBox around it.
void click(CaptionedBox* box) { QTest::mouseClick(box->box(), Qt::LeftButton); }

// Loads the settings screen afresh for each test, with known values in the shared field record
// s.q. Tests drive the controls through f and read the stored settings back from s.q. A test that
// closes the form must fetch a new pointer into f.
struct SettingsScreen : ::testing::Test {
    ScriptedRandom rnd;  // the settings screen draws nothing
    test::Screens s{rnd};
    Select1a* f = nullptr;

    void SetUp() override {
        // As the title screen leaves them.
        s.q.VisRange = 100;
        // The level has to be set before the form is shown, since it is read at load only. The
        // values 100 and 10 differ from the bars' design positions, so a bar that wrote its
        // position during the load would be noticed.
        s.q.SearchHr = 10;
        s.q.ClustLevel = 2;
        s.nav.add("Find1", [](Context& c) -> Form* { return new StubForm(c); });
        f = s.show<Select1a>("Select1a");
        ASSERT_NE(f, nullptr);
    }

    // Collects the names of the controls that are really on screen. The order of kAllControls does
    // not matter, because the result is a set.
    std::set<std::string> visible() const {
        std::set<std::string> out;
        for (const char* name : kAllControls)
            if (f->control(name)->isVisible()) out.insert(name);
        return out;
    }

    // Drags a bar's thumb to v by way of another position, so that the drag
    // passes v even when the bar already stands there.
    void dragTo(HScrollBar* bar, int v) {
        // The detour goes to the far end, or to the minimum when v is the maximum itself. For
        // hsbTime standing at 12, dragTo(bar, 12) moves to 40 and then back to 12. The setting is
        // written on the way as well, and the last write is the one for v.
        test::dragThumb(bar, v == bar->maximum() ? bar->minimum() : bar->maximum());
        test::dragThumb(bar, v);
    }
};

}  // namespace

TEST_F(SettingsScreen, LoadShowsOnlyTheChoiceAndTheMiddleColumn) {
    EXPECT_EQ(f->windowTitle(), "Select");
    EXPECT_EQ(f->size(), QSize(792, 572));
    for (const char* name : kAllControls) EXPECT_NE(f->control(name), nullptr) << name;
    // Both options are offered, but of the two halves only chkVRange is visible besides them.
    EXPECT_EQ(visible(), (std::set<std::string>{"optAirSearch", "optGrdSearch", "chkVRange", "cmdRetain", "cmdViewDist",
                                                 "lblClust", "txtCluster", "cmdContinue"}));
    EXPECT_EQ(f->txtCluster->text(), "Medium");
    // The read-outs keep their design text until their own bar is dragged, so "Text1" in a test
    // means that the bar has written nothing.
    for (auto* t : {f->txtSizeVis, f->txtPerVis, f->txtVisAir, f->txtFlyHr, f->txtRange, f->txtTime})
        EXPECT_EQ(t->text(), "Text1");
    for (auto* c : {f->chkFlyCoord, f->chkShow, f->chkCoord, f->chkSome, f->chkAll, f->chkVRange})
        EXPECT_EQ(c->value(), 0);
    EXPECT_EQ(f->optAirSearch->group(), f->optGrdSearch->group());
    // Neither option is selected at first. The stored AirSearch is 0 all the same, which is the
    // value of a ground search.
    EXPECT_EQ(f->optAirSearch->group()->selected(), nullptr);
    // Loading writes no setting.
    EXPECT_EQ(s.q.AirSearch, 0);
    EXPECT_EQ(s.q.LocalInfo, 0);
    EXPECT_EQ(s.q.ShowCoord, 0);
    EXPECT_EQ(s.q.VisRange, 100);
    EXPECT_EQ(s.q.SearchHr, 10);
}

TEST_F(SettingsScreen, ControlsStandWhereTheTableSaysWithTheirCaptions) {
    test::expectForm(*f, "Select", {792, 572}, test::kSystemColour);
    const QColor air(64, 64, 64), white(255, 255, 255), ground(224, 224, 224), black(0, 0, 0);
    const QColor sys = test::kSystemColour;
    // Name, place and size, caption, centred, font pixel size and bold (12 point = 16,
    // 9.75 point bold = 13 bold, else the 8.25 point default = 11), background and
    // text colours, shown after the load, ticked or selected. The load has put the
    // field's level into txtCluster.
    test::expectControls(*f, {
        {"optAirSearch", {40, 16, 409, 41}, "Target search from the air \"Click\"", {}, 16, false, air, white, true,
         false},
        {"lblSizeVis", {40, 72, 257, 33}, "Area of smallest band visible - ha. (Zero means all bands visible)", true,
         11, false, air, white, false},
        {"txtSizeVis", {136, 112, 81, 25}, "Text1", true, 11, false, air, white, false},
        {"hsbSizeVis", {40, 144, 257, 25}, {}, {}, {}, {}, sys, {}, false},
        {"lblPerVis", {40, 184, 257, 33}, "Percentage of bands (> than minimum size visible) actually seen.", true,
         11, false, air, white, false},
        {"txtPerVis", {136, 224, 81, 25}, "Text1", true, 11, false, air, white, false},
        {"hsbPerVis", {40, 256, 257, 25}, {}, {}, {}, {}, sys, {}, false},
        {"lblVisAir", {40, 296, 257, 33}, "Distance (from aircraft track) band visible - km", true, 11, false, air,
         white, false},
        {"txtVisAir", {136, 336, 81, 25}, "Text1", true, 11, false, air, white, false},
        {"hsbVisAir", {48, 368, 249, 25}, {}, {}, {}, {}, sys, {}, false},
        {"lblFlyHr", {48, 408, 257, 33}, "Time for search - hr. A flying speed of 180 k/h is assumed.", true, 11,
         false, air, white, false},
        {"txtFlyHr", {136, 448, 81, 25}, "Text1", true, 11, false, air, white, false},
        {"hsbFlyHr", {48, 480, 257, 25}, {}, {}, {}, {}, sys, {}, false},
        {"chkFlyCoord", {320, 72, 121, 49}, "\"Click\" to show coordinates", {}, 13, true, black, white, false, false},
        {"cmdRetain", {344, 248, 97, 73}, "Record your settings -\"Click\" to Print", {}, 13, true, sys, sys, true},
        {"cmdViewDist", {352, 360, 81, 33}, "View distribution", {}, 11, false, sys, sys, true},
        {"lblClust", {352, 440, 81, 25}, "Cluster level", true, 16, false, sys, sys, true},
        {"txtCluster", {352, 472, 81, 33}, "Medium", true, 11, false, sys, sys, true},
        {"optGrdSearch", {496, 16, 281, 41}, "Ground search for targets \"Click\"", {}, 16, false, ground, black,
         true, false},
        {"lblRange", {496, 72, 281, 25}, "Distance from which a band can be seen - m ", true, 11, false, ground, sys,
         false},
        {"txtRange", {592, 104, 73, 33}, "Text1", true, 11, false, ground, sys, false},
        {"hsbRange", {496, 144, 281, 25}, {}, {}, {}, {}, sys, {}, false},
        {"lblTime", {496, 192, 281, 33}, "Time allowed for search - hr. A vehicle speed of 15 k/h is assumed.", true,
         11, false, ground, sys, false},
        {"txtTime", {592, 240, 81, 33}, "Text1", true, 11, false, ground, sys, false},
        {"hsbTime", {496, 280, 281, 25}, {}, {}, {}, {}, sys, {}, false},
        {"chkShow", {496, 320, 281, 25}, "\"Click\" to retain bands found", {}, 13, true, ground, sys, false, false},
        {"chkCoord", {496, 368, 281, 25}, "\"Click\" to show coordinates", {}, 13, true, ground, sys, false, false},
        {"lblLocal", {496, 424, 153, 41}, "Local information; grid ref of approx position of major band clusters  ",
         true, 11, false, ground, sys, false},
        {"chkSome", {664, 424, 49, 41}, "Some", {}, 11, false, QColor(128, 128, 255), sys, false, false},
        {"chkAll", {728, 424, 49, 41}, "All", {}, 11, false, QColor(0, 0, 128), white, false, false},
        {"chkVRange", {496, 488, 153, 33}, "click for variable range", {}, 11, false, ground, sys, true, false},
        {"cmdContinue", {680, 520, 81, 33}, "Continue", {}, 13, true, sys, sys, true},
    });
    EXPECT_EQ(f->get<Label>("lblClust")->frameShape(), QFrame::Box);
    EXPECT_EQ(f->get<Label>("lblClust")->lineWidth(), 1);

    // The bars' ranges and design positions.
    const struct {
        HScrollBar* bar;
        int min, max, value;
    } bars[] = {{f->hsbFlyHr, 0, 6, 0},   {f->hsbPerVis, 0, 20, 0}, {f->hsbSizeVis, 0, 20, 0},
                {f->hsbVisAir, 1, 10, 1}, {f->hsbRange, 0, 500, 0}, {f->hsbTime, 1, 40, 12}};
    // Bar positions do not come from the settings: hsbTime stands at 12 while SearchHr is 10. The
    // ranges also bound what a drag can store, for example at least 1 hour on the ground but 0 in
    // the air.
    for (const auto& b : bars) {
        SCOPED_TRACE(b.bar->objectName().toStdString());
        EXPECT_EQ(b.bar->minimum(), b.min);
        EXPECT_EQ(b.bar->maximum(), b.max);
        EXPECT_EQ(b.bar->value(), b.value);
        EXPECT_EQ(b.bar->singleStep(), 1);
        EXPECT_EQ(b.bar->pageStep(), 1);
    }
}

TEST_F(SettingsScreen, ClusterLevelIsReadAtLoadOnly) {
    // A later field of another level leaves the first level shown.
    s.q.ClustLevel = 3;
    // The form is still open, so show() returns the same one and no load takes place.
    EXPECT_EQ(s.show<Select1a>("Select1a"), f);
    EXPECT_EQ(f->txtCluster->text(), "Medium");

    // Closed and shown again: loaded afresh with the current level, the bars
    // at their design positions, while the settings keep their values.
    click(f->optGrdSearch);
    // Gives SearchHr a value that is neither the starting 10 nor the design position 12, so that
    // the checks after reloading can tell the three apart.
    dragTo(f->hsbTime, 30);
    ASSERT_EQ(s.q.SearchHr, 30);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const struct {
        int16_t level;
        // Level 2 was covered by the fixture. A level outside 1 to 3, such as 0 or 7, leaves the
        // text "cluster" in the box.
        const char* shown;
    } levels[] = {{1, "High"}, {3, "Low"}, {0, "cluster"}, {7, "cluster"}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        s.q.ClustLevel = l.level;
        f = s.show<Select1a>("Select1a");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->txtCluster->text(), l.shown);
        EXPECT_TRUE(f->optAirSearch->isVisible());
        // The bar is back at 12 while SearchHr still holds 30: a load neither reads the setting
        // into the bar nor writes the bar into the setting.
        EXPECT_EQ(f->hsbTime->value(), 12);
        EXPECT_EQ(f->txtTime->text(), "Text1");
        EXPECT_EQ(s.q.SearchHr, 30);
        EXPECT_EQ(s.q.AirSearch, 0);
        // Each round has to end with the form really deleted. Otherwise the next show() would
        // return the old form with the old level.
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SettingsScreen, AerialChoiceShowsTheAerialHalfForGood) {
    // Ticked before the choice, because the box can no longer be reached once the aerial half is
    // shown.
    click(f->chkVRange);
    EXPECT_EQ(s.q.VRange, 1);
    click(f->optAirSearch);
    EXPECT_EQ(s.q.AirSearch, 1);
    // The whole set is compared, so this also proves that optGrdSearch and chkVRange have
    // disappeared.
    EXPECT_EQ(visible(), unite({kMiddle, kAerialHalf}));
    EXPECT_EQ(s.q.VRange, 1);  // its box is gone, its value stays

    click(f->chkFlyCoord);
    // The tick in chkFlyCoord comes first to show that neither it nor a repeated choice brings in
    // further controls, such as the local-information boxes.
    click(f->optAirSearch);  // choosing again changes nothing
    EXPECT_EQ(visible(), unite({kMiddle, kAerialHalf}));
    EXPECT_EQ(s.q.AirSearch, 1);
}

TEST_F(SettingsScreen, GroundChoiceShowsTheGroundHalfAndLocalInformationOnlyThroughCoordinates) {
    click(f->optGrdSearch);
    EXPECT_EQ(s.q.AirSearch, 0);
    EXPECT_EQ(visible(), unite({kMiddle, kGroundHalf}));

    click(f->chkShow);
    click(f->chkVRange);
    // Other boxes of the ground half do not bring up the local-information controls; only chkCoord
    // does.
    EXPECT_EQ(visible(), unite({kMiddle, kGroundHalf}));

    // Ticking and unticking chkCoord: the local-information controls come and stay.
    click(f->chkCoord);
    EXPECT_EQ(visible(), unite({kMiddle, kGroundHalf, kLocal}));
    click(f->chkCoord);
    EXPECT_EQ(f->chkCoord->value(), 0);
    EXPECT_EQ(visible(), unite({kMiddle, kGroundHalf, kLocal}));
    EXPECT_FALSE(f->optAirSearch->isVisible());
    f->formImage().save("/tmp/Select1a-ground.png");

    // This is the second click on chkVRange. The first one ticked it, so VRange goes back to 0.
    click(f->chkVRange);
    EXPECT_EQ(s.q.VRange, 0);
}

// The mode follows the box clicked last: 1 for chkAll, 2 for chkSome. The ticks do not always
// agree with it. Clicking chkSome while chkAll is ticked leaves both boxes empty, yet stores mode
// 2. A third click then starts from two empty boxes and ticks its own box normally.
TEST_F(SettingsScreen, LocalInformationBoxesUntickEachOther) {
    const struct {
        std::vector<const char*> clicks;
        int all, some;
        int16_t mode;
    } cases[] = {
        {{"chkAll"}, 1, 0, 1},
        {{"chkSome"}, 0, 1, 2},
        {{"chkAll", "chkSome"}, 0, 0, 2},
        {{"chkSome", "chkAll"}, 0, 0, 1},
        {{"chkAll", "chkAll"}, 0, 0, 1},    // unticking keeps the mode
        {{"chkSome", "chkSome"}, 0, 0, 2},
        {{"chkAll", "chkSome", "chkAll"}, 1, 0, 1},
    };
    // Both clicks are needed before the loop, since the two boxes stay hidden until the ground
    // half and then the coordinates have been chosen.
    click(f->optGrdSearch);
    click(f->chkCoord);
    for (const auto& c : cases) {
        std::string trace;
        for (const char* name : c.clicks) trace += std::string(name) + " ";
        SCOPED_TRACE(trace);
        f->chkAll->setValue(0);
        f->chkSome->setValue(0);
        // The mode is cleared after the boxes, so whatever setValue() may do to it cannot carry
        // over into the next case.
        s.q.LocalInfo = 0;
        for (const char* name : c.clicks) click(f->get<CheckBox>(name));
        EXPECT_EQ(f->chkAll->value(), c.all);
        EXPECT_EQ(f->chkSome->value(), c.some);
        EXPECT_EQ(s.q.LocalInfo, c.mode);
    }
}

// ShowCoord is written at two moments. Any click on the box sets it to 1, even one that removes
// the tick, while Continue stores the box's actual state. Unticking therefore takes effect only at
// Continue.
TEST_F(SettingsScreen, AnyClickOfACoordinateBoxSetsShowCoordAndContinueSetsItAgain) {
    click(f->optAirSearch);
    click(f->chkFlyCoord);
    EXPECT_EQ(s.q.ShowCoord, 1);
    click(f->chkFlyCoord);  // unticked: still 1 until Continue
    EXPECT_EQ(s.q.ShowCoord, 1);
    // Cleared by hand so that the next two clicks have something to change. They tick and untick
    // the box, which leaves it empty with ShowCoord at 1 again.
    s.q.ShowCoord = 0;
    click(f->chkFlyCoord);
    click(f->chkFlyCoord);
    EXPECT_EQ(s.q.ShowCoord, 1);
    QTest::mouseClick(f->cmdContinue, Qt::LeftButton);
    // The box is empty at this moment, so Continue replaces the 1 with 0.
    EXPECT_EQ(s.q.ShowCoord, 0);
    EXPECT_EQ(s.q.RetainBnd, 0);
    click(f->chkFlyCoord);
    QTest::mouseClick(f->cmdContinue, Qt::LeftButton);
    EXPECT_EQ(s.q.ShowCoord, 1);
    EXPECT_EQ(s.q.RetainBnd, 0);  // chkShow is hidden in an aerial search
    EXPECT_EQ(s.q.AirSearch, 1);
}

// Runs Continue twice with opposite ticks, to show that both settings are stored anew each time
// and can go back to 0.
TEST_F(SettingsScreen, GroundContinueStoresRetainAndCoordinatesAndShowsTheSearch) {
    click(f->optGrdSearch);
    click(f->chkCoord);
    EXPECT_EQ(s.q.ShowCoord, 1);
    click(f->chkCoord);
    EXPECT_EQ(s.q.ShowCoord, 1);
    click(f->chkShow);
    QTest::mouseClick(f->cmdContinue, Qt::LeftButton);
    EXPECT_EQ(s.q.RetainBnd, 1);
    // chkCoord was ticked and unticked, so the 1 left by the clicks gives way to the empty box.
    EXPECT_EQ(s.q.ShowCoord, 0);
    Form* search = s.nav.find("Find1");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    EXPECT_TRUE(f->isVisible());  // stays open behind it

    // These clicks reverse both boxes: chkCoord becomes ticked and chkShow becomes empty.
    click(f->chkCoord);
    click(f->chkShow);
    QTest::mouseClick(f->cmdContinue, Qt::LeftButton);
    EXPECT_EQ(s.q.RetainBnd, 0);
    EXPECT_EQ(s.q.ShowCoord, 1);
    // The second Continue reuses the open search form and does not create another.
    EXPECT_EQ(s.nav.find("Find1"), search);
}

// Continue does not read the bars. VisRange and SearchHr keep 100 and 10 from the fixture although
// hsbRange stands at 0 and hsbTime at 12, and the remaining settings keep their zeros.
TEST_F(SettingsScreen, ContinueWithNothingChosenGivesAGroundSearchWithTheDefaults) {
    QTest::mouseClick(f->cmdContinue, Qt::LeftButton);
    EXPECT_NE(s.nav.find("Find1"), nullptr);
    EXPECT_EQ(s.q.AirSearch, 0);
    EXPECT_EQ(s.q.RetainBnd, 0);
    EXPECT_EQ(s.q.ShowCoord, 0);
    EXPECT_EQ(s.q.LocalInfo, 0);
    EXPECT_EQ(s.q.VRange, 0);
    EXPECT_EQ(s.q.VisRange, 100);
    EXPECT_EQ(s.q.SearchHr, 10);
    EXPECT_EQ(s.q.RadVis, 0);
    EXPECT_EQ(s.q.PerVis, 0);
}

namespace {
// Names the stored field that a bar writes. Bars of the two halves share fields: hsbFlyHr and
// hsbTime both write SearchHr, while hsbVisAir and hsbRange both write VisRange.
enum class Setting { SearchHr, PerVis, RadVis, VisRange };
// One drag and its outcome: v is the bar position, value the number expected in the setting and
// shown the text expected in the read-out. The two can differ, because they are converted from the
// position separately.
struct DragCase {
    bool aerial;
    const char* bar;
    const char* text;
    int v;
    Setting setting;
    int value;
    const char* shown;
};
// hsbPerVis stores its position and shows five times as much, so 3 reads "15". hsbSizeVis shows
// quarters and stores a radius that rises in steps: positions 3 and 4 both give 6, and 16 gives 11
// where 17 gives 13. hsbVisAir stores 25 per position, so 10 gives 250 and reads "2.5". hsbRange
// stores a tenth with the fraction dropped, so 237 gives 23 and 9 gives 0. The two time bars store
// and show the position itself.
const DragCase kDrags[] = {
    {true, "hsbFlyHr", "txtFlyHr", 0, Setting::SearchHr, 0, "0"},
    {true, "hsbFlyHr", "txtFlyHr", 6, Setting::SearchHr, 6, "6"},
    {true, "hsbPerVis", "txtPerVis", 0, Setting::PerVis, 0, "0"},
    {true, "hsbPerVis", "txtPerVis", 3, Setting::PerVis, 3, "15"},
    {true, "hsbPerVis", "txtPerVis", 20, Setting::PerVis, 20, "100"},
    {true, "hsbSizeVis", "txtSizeVis", 0, Setting::RadVis, 0, "0"},
    {true, "hsbSizeVis", "txtSizeVis", 1, Setting::RadVis, 3, "0.25"},
    {true, "hsbSizeVis", "txtSizeVis", 2, Setting::RadVis, 4, "0.5"},
    {true, "hsbSizeVis", "txtSizeVis", 3, Setting::RadVis, 6, "0.75"},
    {true, "hsbSizeVis", "txtSizeVis", 4, Setting::RadVis, 6, "1"},
    {true, "hsbSizeVis", "txtSizeVis", 5, Setting::RadVis, 7, "1.25"},
    {true, "hsbSizeVis", "txtSizeVis", 6, Setting::RadVis, 7, "1.5"},
    {true, "hsbSizeVis", "txtSizeVis", 7, Setting::RadVis, 8, "1.75"},
    {true, "hsbSizeVis", "txtSizeVis", 8, Setting::RadVis, 8, "2"},
    {true, "hsbSizeVis", "txtSizeVis", 9, Setting::RadVis, 10, "2.25"},
    {true, "hsbSizeVis", "txtSizeVis", 13, Setting::RadVis, 11, "3.25"},
    {true, "hsbSizeVis", "txtSizeVis", 16, Setting::RadVis, 11, "4"},
    {true, "hsbSizeVis", "txtSizeVis", 17, Setting::RadVis, 13, "4.25"},
    {true, "hsbSizeVis", "txtSizeVis", 20, Setting::RadVis, 13, "5"},
    {true, "hsbVisAir", "txtVisAir", 1, Setting::VisRange, 25, "0.25"},
    {true, "hsbVisAir", "txtVisAir", 2, Setting::VisRange, 50, "0.5"},
    {true, "hsbVisAir", "txtVisAir", 10, Setting::VisRange, 250, "2.5"},
    {false, "hsbRange", "txtRange", 0, Setting::VisRange, 0, "0"},
    {false, "hsbRange", "txtRange", 9, Setting::VisRange, 0, "9"},
    {false, "hsbRange", "txtRange", 237, Setting::VisRange, 23, "237"},
    {false, "hsbRange", "txtRange", 500, Setting::VisRange, 50, "500"},
    {false, "hsbTime", "txtTime", 1, Setting::SearchHr, 1, "1"},
    {false, "hsbTime", "txtTime", 12, Setting::SearchHr, 12, "12"},
    {false, "hsbTime", "txtTime", 40, Setting::SearchHr, 40, "40"},
};

int settingOf(const BasQor& q, Setting s) {
    switch (s) {
    case Setting::SearchHr: return q.SearchHr;
    case Setting::PerVis: return q.PerVis;
    case Setting::RadVis: return q.RadVis;
    case Setting::VisRange: return q.VisRange;
    }
    // Reached only for a value outside the enumeration. No row of kDrags expects -1, so such a
    // value would fail the comparison.
    return -1;
}
}  // namespace

TEST_F(SettingsScreen, DraggingEachBarWritesItsSettingAndReadOut) {
    click(f->optAirSearch);
    for (bool aerial : {true, false}) {
        if (!aerial) {
            // The ground half on a fresh form: the choice is made once per loading.
            f->close();
            // The deletion has to go through before show(), or the old form with its aerial choice
            // would come back.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f = s.show<Select1a>("Select1a");
            ASSERT_NE(f, nullptr);
            click(f->optGrdSearch);
        }
        for (const DragCase& c : kDrags) {
            // Bars of the other half are hidden in this pass and cannot be dragged.
            if (c.aerial != aerial) continue;
            SCOPED_TRACE(std::string(c.bar) + " to " + std::to_string(c.v));
            auto* bar = f->get<HScrollBar>(c.bar);
            ASSERT_TRUE(bar->isVisible());
            // Other rows of the table may have left the bar at this very position, which is why
            // the drag takes its detour through an end of the range.
            dragTo(bar, c.v);
            EXPECT_EQ(bar->value(), c.v);
            EXPECT_EQ(settingOf(s.q, c.setting), c.value);
            EXPECT_EQ(f->get<TextBox>(c.text)->text().toStdString(), c.shown);
        }
    }
}

// Moves one bar away from zero and back, then checks that the other settings and read-outs still
// hold what they had after the load.
TEST_F(SettingsScreen, ABarWritesOnlyItsOwnSetting) {
    click(f->optAirSearch);
    dragTo(f->hsbSizeVis, 8);
    EXPECT_EQ(s.q.RadVis, 8);
    // One direct drag is enough here, since the bar stands at 8 and really has to move.
    test::dragThumb(f->hsbSizeVis, 0);  // back to 0: every band visible again
    EXPECT_EQ(s.q.RadVis, 0);
    EXPECT_EQ(f->txtSizeVis->text(), "0");
    EXPECT_EQ(s.q.VisRange, 100);
    EXPECT_EQ(s.q.SearchHr, 10);
    EXPECT_EQ(s.q.PerVis, 0);
    EXPECT_EQ(f->txtVisAir->text(), "Text1");
    EXPECT_EQ(f->txtFlyHr->text(), "Text1");
    EXPECT_EQ(f->txtPerVis->text(), "Text1");
}

TEST_F(SettingsScreen, ArrowsAndTrackMoveABarSilently) {
    click(f->optGrdSearch);
    HScrollBar* bar = f->hsbTime;
    // The arrow stays in place while the thumb moves, so one point serves for all three clicks.
    // The track areas change with the thumb and are measured again before each use.
    const QPoint arrow = test::scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center();
    for (int i = 0; i < 3; ++i) QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow);
    // Three single steps from the design position: 12 + 3 = 15. The bar moves, but the read-out
    // and SearchHr do not follow, because only a drag of the thumb writes them.
    EXPECT_EQ(bar->value(), 15);
    EXPECT_EQ(f->txtTime->text(), "Text1");
    EXPECT_EQ(s.q.SearchHr, 10);

    const QPoint track = test::scrollBarPart(bar, QStyle::SC_ScrollBarAddPage).center();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, track);
    // Only the direction of the move is checked, since the point here is that the track click
    // writes nothing.
    EXPECT_GT(bar->value(), 15);
    EXPECT_EQ(f->txtTime->text(), "Text1");
    EXPECT_EQ(s.q.SearchHr, 10);

    // After a drag, a track click moves the bar but keeps the drag's value.
    test::dragThumb(bar, 20);
    // The drag has to have stored 20 first, otherwise the checks below could not tell a kept value
    // from one that was never written.
    ASSERT_EQ(s.q.SearchHr, 20);
    const QPoint back = test::scrollBarPart(bar, QStyle::SC_ScrollBarSubPage).center();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, back);
    EXPECT_LT(bar->value(), 20);
    EXPECT_EQ(s.q.SearchHr, 20);
    EXPECT_EQ(f->txtTime->text(), "20");
}

// Uses real mouse events on the thumb in place of the dragThumb() helper. The pointer goes to the
// right end of the groove, which puts the bar at its maximum of 20, and the last position reached
// decides what is stored: radius 13, shown as "5".
TEST_F(SettingsScreen, AThumbDraggedWithTheMouseWritesEveryPositionPassed) {
    click(f->optAirSearch);
    HScrollBar* bar = f->hsbSizeVis;
    const QPoint from = test::scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    const QRect groove = test::scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(bar, QPoint(groove.right(), from.y()));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(groove.right(), from.y()));
    EXPECT_EQ(bar->value(), 20);
    EXPECT_EQ(s.q.RadVis, 13);
    EXPECT_EQ(f->txtSizeVis->text(), "5");
}

TEST_F(SettingsScreen, ReadOutsFollowTheUsersNumberFormat) {
    // A default-constructed QLocale is the current default, so this keeps it for restoring later.
    const QLocale saved;
    QLocale::setDefault(QLocale("de_DE"));
    click(f->optAirSearch);
    dragTo(f->hsbSizeVis, 1);
    const QString size = f->txtSizeVis->text();
    dragTo(f->hsbVisAir, 10);
    const QString air = f->txtVisAir->text();
    dragTo(f->hsbPerVis, 20);
    const QString per = f->txtPerVis->text();
    // The texts were copied out beforehand, so the default can be restored before the checks and
    // does not affect later tests. The whole number "100" has no decimal sign and looks the same
    // in both formats.
    QLocale::setDefault(saved);
    EXPECT_EQ(size, "0,25");
    EXPECT_EQ(air, "2,5");
    EXPECT_EQ(per, "100");
}

// Prints once before the choice and once after it. The first page serves as the comparison for the
// second and shows that each page holds the form as it was at the click.
TEST_F(SettingsScreen, PrintingKeepsTheFormAsShownAtThatMoment) {
    const QColor back = QApplication::palette().color(QPalette::Window);
    // Before any choice: the aerial labels' place is bare form.
    QTest::mouseClick(f->cmdRetain, Qt::LeftButton);
    ASSERT_EQ(s.printer.pages.size(), 1u);
    const QImage before = s.printer.pages[0];
    EXPECT_EQ(before.size(), QSize(792, 572));
    // (50, 76) lies inside the area of lblSizeVis, which starts at (40, 72) and is still hidden.
    EXPECT_EQ(before.pixelColor(50, 76), back);

    click(f->optAirSearch);
    // Only one aerial bar is dragged, so txtFlyHr shows "4" on the page while the other aerial
    // text boxes keep "Text1".
    dragTo(f->hsbFlyHr, 4);
    QTest::mouseClick(f->cmdRetain, Qt::LeftButton);
    ASSERT_EQ(s.printer.pages.size(), 2u);
    const QImage page = s.printer.pages[1];
    EXPECT_EQ(page, f->formImage());
    EXPECT_EQ(f->txtSizeVis->text(), "Text1");
    EXPECT_EQ(f->txtFlyHr->text(), "4");

    const struct {
        QPoint at;
        QColor colour;
    } pixels[] = {
        {{41, 73}, QColor(64, 64, 64)},    // lblSizeVis
        {{142, 124}, QColor(64, 64, 64)},  // txtSizeVis, inside its frame
        {{49, 438}, QColor(64, 64, 64)},   // lblFlyHr
        {{323, 75}, QColor(0, 0, 0)},      // chkFlyCoord
        {{600, 80}, back},                 // lblRange stays hidden
        {{500, 30}, back},                 // optGrdSearch gone
        {{500, 495}, back},                // chkVRange gone
    };
    // Points on shown controls lie close to a corner or edge, away from the centred text, so they
    // hit plain background. Points on hidden controls must have the window colour.
    for (const auto& p : pixels) {
        SCOPED_TRACE(QString("%1,%2").arg(p.at.x()).arg(p.at.y()).toStdString());
        EXPECT_EQ(page.pixelColor(p.at), p.colour);
    }
    // The aerial half differs from the page printed before the choice; the middle column does not.
    EXPECT_NE(page.copy(40, 72, 257, 433), before.copy(40, 72, 257, 433));
    // The strip covers lblClust and txtCluster, from 440 down to 472 + 33 = 505. The area above
    // runs from the top of lblSizeVis at 72 to the lower edge of hsbFlyHr at 480 + 25 = 505.
    EXPECT_EQ(page.copy(352, 440, 81, 65), before.copy(352, 440, 81, 65));
    // "Text1" is drawn in the untouched text boxes: light text on dark grey.
    const QImage box = page.copy(137, 113, 79, 23);
    // The background has grey level 64, so a pixel above 180 can only belong to the text. The
    // search stops at the first one found.
    bool light = false;
    for (int y = 0; y < box.height() && !light; ++y)
        for (int x = 0; x < box.width() && !light; ++x) light = qGray(box.pixel(x, y)) > 180;
    EXPECT_TRUE(light);
    page.save("/tmp/Select1a-aerial.png");
    before.save("/tmp/Select1a-load.png");
}

// The button works straight after the load, before a kind of search has been chosen. The preview
// does not exist until the click, and the settings screen stays open beside it.
TEST_F(SettingsScreen, ViewDistributionShowsThePreview) {
    QTest::mouseClick(f->cmdViewDist, Qt::LeftButton);
    Form* preview = s.nav.find("Preview");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Preview");
    EXPECT_TRUE(f->isVisible());
}
