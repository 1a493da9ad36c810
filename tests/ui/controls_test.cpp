// The event rules of the control layer, on real widgets.
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include "state/BasQor.h"
#include "state/Random.h"
#include "support/ScrollBars.h"
#include "ui/Context.h"
#include "ui/Form.h"
#include "ui/Navigator.h"
#include "ui/Printer.h"

using namespace dorvak;
using namespace dorvak::ui;

namespace {

// Two check boxes, two option buttons, a bar, a label and a button whose handlers only record what
// reached them. Every click appends its letter to one string, so a test reads both the number and
// the order of clicks from it: "BA" is B's click, then A's.
class TestForm : public Form {
public:
    explicit TestForm(Context& c) : Form(c, "Test", rgb(192, 192, 192)) {
        build({
            {.kind = Kind::Check, .name = "chkA", .caption = "A", .x = 10, .y = 10, .w = 100, .h = 25},
            {.kind = Kind::Check, .name = "chkB", .caption = "B", .x = 10, .y = 40, .w = 100, .h = 25},
            {.kind = Kind::Option, .name = "optX", .caption = "X", .x = 10, .y = 70, .w = 100, .h = 25},
            {.kind = Kind::Option, .name = "optY", .caption = "Y", .x = 10, .y = 100, .w = 100, .h = 25},
            {.kind = Kind::HScroll, .name = "hsb", .x = 10, .y = 140, .w = 257, .h = 25},
            {.kind = Kind::Label, .name = "lbl", .caption = "label", .x = 300, .y = 10, .w = 100, .h = 25},
            {.kind = Kind::Command, .name = "cmd", .caption = "Go", .x = 300, .y = 50, .w = 100, .h = 33},
        });
        // The range starts at 0, where the thumb rests on load; the drag tests count their
        // reported positions from there.
        get<HScrollBar>("hsb")->setRange(0, 20);
        get<CheckBox>("chkA")->onClick = [this] { log += "A"; };
        get<CheckBox>("chkB")->onClick = [this] { log += "B"; };
        get<OptionButton>("optX")->onClick = [this] { log += "X"; };
        get<OptionButton>("optY")->onClick = [this] { log += "Y"; };
        get<HScrollBar>("hsb")->onScroll = [this](int v) { scrolls.push_back(v); };
        get<CommandButton>("cmd")->onClick = [this] { log += "C"; };
    }
    void Form_Load() override { ++loads; }
    void Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, float x, float y) override {
        presses.push_back({x, y});
    }
    std::string log;
    std::vector<int> scrolls;
    std::vector<std::pair<float, float>> presses;
    // Counted per form object, so a form made anew starts again from 0.
    int loads = 0;
};

struct Fixture : ::testing::Test {
    Fixture() : ctx{q, rnd, printer, nav} {
        nav.setContext(&ctx);
        // Counts the request in place of leaving the application, so the runner carries on with
        // the next test.
        nav.setQuit([this] { ++quits; });
        // Registers a way to make the form, not a form: nav.show calls it when no "Test" is open
        // and otherwise hands back the open one.
        nav.add("Test", [](Context& c) { return new TestForm(c); });
    }
    // Waits until the window is really on screen, since the tests then send mouse events to it and
    // ask the style where parts of the bar lie.
    TestForm* show() {
        auto* f = dynamic_cast<TestForm*>(nav.show("Test"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
    }
    BasQor q;
    ScriptedRandom rnd;
    KeepingPrinter printer;
    Navigator nav;
    // Declared after the four members it is built from, because members are constructed in order
    // of declaration. The constructor's body can then give nav its address.
    Context ctx;
    int quits = 0;
};

}  // namespace

TEST_F(Fixture, CheckBoxClickRunsOnlyOnAChangeInsideTheCall) {
    auto* f = show();
    auto* a = f->get<CheckBox>("chkA");
    // A handler that changes another box runs that box's handler inside its own.
    a->onClick = [&] {
        f->log += "A(";
        f->get<CheckBox>("chkB")->setValue(0);
        f->log += ")";
    };
    // B has to be ticked first: only then is the handler's setValue(0) a change that runs B's own
    // handler.
    f->get<CheckBox>("chkB")->setValue(1);
    EXPECT_EQ(f->log, "B");
    a->setValue(1);
    // B's letter falls between the brackets because its handler finishes before setValue returns.
    // A click delivered later would give "A()B".
    EXPECT_EQ(f->log, "BA(B)");
    a->setValue(1);  // no change, no click
    EXPECT_EQ(f->log, "BA(B)");
    EXPECT_EQ(a->value(), 1);
    f->log.clear();
    QTest::mouseClick(f->get<CheckBox>("chkB")->box(), Qt::LeftButton);  // a user click: once
    EXPECT_EQ(f->log, "B");
    // A's handler had left B at 0, so the user's click ticks it.
    EXPECT_EQ(f->get<CheckBox>("chkB")->value(), 1);
}

TEST_F(Fixture, OptionGroupSelectsFromCodeAndClearsToNone) {
    auto* f = show();
    auto* x = f->get<OptionButton>("optX");
    auto* y = f->get<OptionButton>("optY");
    EXPECT_EQ(x->group()->selected(), nullptr);
    x->select();
    EXPECT_EQ(f->log, "X");
    y->select();  // the old option's deselection is no click
    EXPECT_EQ(f->log, "XY");
    EXPECT_FALSE(x->selected());
    y->select();  // already selected: still a click
    EXPECT_EQ(f->log, "XYY");
    // Leaves neither option selected and raises no click, so the log stays at "XYY" until the
    // mouse selects X again.
    x->group()->clear();
    EXPECT_EQ(f->log, "XYY");
    EXPECT_EQ(x->group()->selected(), nullptr);
    QTest::mouseClick(x->box(), Qt::LeftButton);
    EXPECT_EQ(f->log, "XYYX");
    EXPECT_TRUE(x->selected());
}

TEST_F(Fixture, ScrollRunsForEveryPositionPassedWhileDragged) {
    auto* f = show();
    auto* bar = f->get<HScrollBar>("hsb");
    // Marks the thumb as held, so the position changes that follow count as a drag.
    bar->setSliderDown(true);
    bar->setSliderPosition(4);
    bar->setSliderPosition(2);
    bar->setSliderDown(false);
    // The jump from 0 to 4 reports 1, 2, 3, 4 and the jump back to 2 reports 3, 2. The starting
    // position is not reported, and the turning point comes only once.
    EXPECT_EQ(f->scrolls, (std::vector<int>{1, 2, 3, 4, 3, 2}));
}

TEST_F(Fixture, ScrollIgnoresArrowsTrackKeysAndCode) {
    auto* f = show();
    auto* bar = f->get<HScrollBar>("hsb");
    const QRect right = test::scrollBarPart(bar, QStyle::SC_ScrollBarAddLine);
    QTest::mouseClick(bar, Qt::LeftButton, {}, right.center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, right.center());
    const QRect track = test::scrollBarPart(bar, QStyle::SC_ScrollBarAddPage);
    QTest::mouseClick(bar, Qt::LeftButton, {}, track.center());
    QTest::keyClick(bar, Qt::Key_Right);
    bar->setValue(10);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The step from 10 did move the bar, so the empty list below is not that of a bar standing
    // still.
    EXPECT_GE(bar->value(), 11);
    EXPECT_TRUE(f->scrolls.empty());
}

TEST_F(Fixture, RealMouseDragOfTheThumbReportsEveryPosition) {
    auto* f = show();
    auto* bar = f->get<HScrollBar>("hsb");
    const QRect thumb = test::scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = test::scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    // A move has no button of its own but carries the left one as held, which is what makes it a
    // drag. The target stays just inside the groove's right end.
    QMouseEvent move(QEvent::MouseMove, QPointF(groove.right() - 2, thumb.center().y()),
                     bar->mapToGlobal(QPointF(groove.right() - 2, thumb.center().y())), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(groove.right() - 2, thumb.center().y()));
    ASSERT_FALSE(f->scrolls.empty());
    // Entry 0 must be 1, entry 1 must be 2 and so on, so a skipped or repeated position fails even
    // though the final one depends on the style's geometry.
    for (size_t i = 0; i < f->scrolls.size(); ++i) EXPECT_EQ(f->scrolls[i], static_cast<int>(i) + 1);
    EXPECT_EQ(f->scrolls.back(), bar->value());
}

TEST_F(Fixture, MouseDownComesOnlyFromTheFormItself) {
    auto* f = show();
    // Clear of every control, the furthest of which end at x 400 and y 165. The right button shows
    // that the form's handler is not limited to the left.
    QTest::mousePress(f, Qt::RightButton, {}, QPoint(600, 400));
    QTest::mousePress(f->get<Label>("lbl"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(f->get<CommandButton>("cmd"), Qt::LeftButton);
    // An ASSERT, because the next line reads the first entry. The label's press and the button's
    // click added none, though the button still ran its own handler.
    ASSERT_EQ(f->presses.size(), 1u);
    EXPECT_EQ(f->presses[0], (std::pair<float, float>{600.f, 400.f}));
    EXPECT_EQ(f->log, "C");
}

TEST_F(Fixture, FormLoadsOnFirstShowAndAfreshAfterItsCloseBox) {
    auto* f = show();
    EXPECT_EQ(f->loads, 1);
    EXPECT_EQ(show(), f);
    EXPECT_EQ(f->loads, 1);
    f->close();
    // The navigator forgets a closed form at once, before any deferred deletion has run.
    EXPECT_EQ(nav.find("Test"), nullptr);
    // Carries out pending deletions now instead of waiting for an event loop; f must not be used
    // after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* g = show();
    // The count shows that this is a new form, loaded once. Comparing g with f would prove
    // nothing, as the new object may get the old address.
    EXPECT_EQ(g->loads, 1);
    EXPECT_EQ(nav.show("NoSuchForm"), nullptr);
}

TEST_F(Fixture, EndStopsEveryEventAtOnce) {
    auto* f = show();
    int ticks = 0;
    auto* t = new Timer(f, 1);
    t->onTimer = [&] {
        ++ticks;
        // Called from inside the timer's own handler, the hardest moment to stop: the tick under
        // way finishes and no other may follow.
        nav.end();
    };
    t->start();
    // Runs the event loop for far longer than the timer's interval, so a timer still running would
    // tick again.
    QTest::qWait(50);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(nav.ending());
    EXPECT_EQ(nav.find("Test"), nullptr);
    // Once ended, the navigator opens nothing, not even a registered form.
    EXPECT_EQ(nav.show("Test"), nullptr);
}
