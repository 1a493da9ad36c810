// The targets screen, driven through its button and real mouse presses on the form.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "results/Control4.h"
#include "results/Dist3.h"
#include "results/Infestation5.h"
#include "support/ControlChecks.h"
#include "support/FieldSetup.h"
#include "support/ScreenFixture.h"
#include "ui/NumText.h"

using namespace dorvak;
using namespace dorvak::ui;
using test::Flags;
using test::kDiamond;
using test::kSquare;

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kCyan = 0x00FFFF;
constexpr uint32_t kRed = 0xFF0000;

QString num(double v) { return numText(v); }

class TargetsScreen : public ::testing::Test {
protected:
    ScriptedRandom rnd{{}};
    test::Screens s{rnd};
    Control4* f = nullptr;

    void setBands(std::initializer_list<test::SprayBand> bands) { test::setSprayBands(s.q, bands); }
    void setTarget(int t, const test::Flags& fl) { test::setTarget(s.q, t, fl); }

    void open() {
        f = s.show<Control4>("Control4");
        ASSERT_NE(f, nullptr);
    }
    void nextTarget() { QTest::mouseClick(f->cmdTargets, Qt::LeftButton); }
    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(f, button, {}, QPoint(x, y));
    }
    uint32_t px(int x, int y) { return f->canvas().rgbAt(x, y); }
};

}  // namespace

TEST_F(TargetsScreen, LoadStartsBeforeTheFirstTargetWithTheDesignTexts) {
    s.q.TargNo = 7;  // left by an earlier load
    open();
    EXPECT_EQ(f->windowTitle(), "Targets");
    EXPECT_EQ(f->size(), QSize(792, 573));
    EXPECT_EQ(s.q.TargNo, 0);
    EXPECT_EQ(f->txtNumTarg->text(), "0");
    EXPECT_EQ(f->txtArea->text(), "Area");
    EXPECT_EQ(f->txtSpray->text(), "Spray");
    EXPECT_EQ(f->txtTotSpray->text(), "totspray");
    EXPECT_EQ(f->txtPerc->text(), "%");
    EXPECT_EQ(f->cmdTargets->caption(), "\"Click\" to show target");
    EXPECT_EQ(f->cmdNext->caption(), "Next");

    auto* scale = f->get<Label>("lblScale");
    EXPECT_EQ(scale->text(), QString(15, ' ') + "1 sq km");
    EXPECT_EQ(scale->geometry(), QRect(672, 312, 100, 100));
    EXPECT_TRUE(f->get<Label>("lblNumTarg")->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(f->get<Label>("lblArea")->alignment() & Qt::AlignHCenter);

    const QImage img = f->formImage();
    EXPECT_EQ(img.pixel(674, 410) & 0xFFFFFFu, 0x404040u);  // the 1 sq km square
    EXPECT_EQ(img.pixel(594, 150) & 0xFFFFFFu, 0xE0E0E0u);  // a label's face
    // The view lies on the form in the window system's own background.
    EXPECT_EQ(img.pixel(10, 10), QApplication::palette().color(QPalette::Window).rgb());
}

TEST_F(TargetsScreen, ControlsAsDesigned) {
    open();
    test::expectForm(*f, "Targets", {792, 573}, test::kSystemColour);
    const QColor label(224, 224, 224), sys = test::kSystemColour;
    // Name, place and size, design text, centred (else left-aligned), font pixel size
    // (13.5 pt = 18, 12 pt = 16, default 8.25 pt = 11), bold, background and text
    // colours, shown.
    Control4 design(s.ctx);  // before its load writes txtNumTarg
    const std::vector<test::ControlRow> rows = {
        {"cmdTargets", {584, 24, 201, 49}, "\"Click\" to show target", {}, 16, true, QColor(192, 192, 192), sys, true},
        {"lblNumTarg", {592, 80, 81, 33}, "Number of target", false, 11, false, label, sys, true},
        {"txtNumTarg", {696, 80, 81, 33}, "Target", true, 11, false, sys, sys, true},
        {"lblArea", {592, 120, 81, 33}, "Area -sq km", true, 11, false, label, sys, true},
        {"txtArea", {696, 120, 81, 33}, "Area", true, 11, false, sys, sys, true},
        {"lblSpray", {592, 168, 81, 33}, "Band sprayed - ha", true, 11, false, label, sys, true},
        {"txtSpray", {696, 168, 81, 33}, "Spray", true, 11, false, sys, sys, true},
        {"lblTotSpray", {592, 216, 81, 33}, "Total Band sprayed - ha", true, 11, false, label, sys, true},
        {"txtTotSpray", {696, 216, 81, 33}, "totspray", true, 11, false, sys, sys, true},
        {"lblPerc", {592, 264, 81, 33}, "Percentage infestation", true, 11, false, label, sys, true},
        {"txtPerc", {696, 264, 81, 33}, "%", true, 11, false, sys, sys, true},
        {"lblScale", {672, 312, 100, 100}, "               1 sq km", true, 18, true, QColor(64, 64, 64),
         QColor(255, 255, 255), true},
        {"cmdNext", {696, 520, 81, 33}, "Next", {}, 11, false, label, sys, true},
    };
    test::expectControls(design, rows);
    // The load changes no caption, colour or visibility: only txtNumTarg's text.
    for (test::ControlRow row : rows) {
        if (std::string(row.name) == "txtNumTarg") row.text = "0";
        test::expectControl(*f, row);
    }
    EXPECT_EQ(f->formImage().pixel(593, 111) & 0xFFFFFFu, 0xE0E0E0u);
}

TEST_F(TargetsScreen, EachPressShowsTheNextTargetWithItsBandsAndArea) {
    setTarget(1, kSquare);
    setTarget(2, kDiamond);
    setBands({{1100, 1100, 5, 6}, {1150, 1120, 8, 20}});
    open();

    nextTarget();
    EXPECT_EQ(s.q.TargNo, 1);
    EXPECT_EQ(f->txtNumTarg->text(), "1");
    EXPECT_EQ(f->txtArea->text(), num(3.98));
    EXPECT_EQ(s.q.ATreat, 398);
    EXPECT_EQ(px(270, 270), kBlack);           // band on the target's centre
    EXPECT_EQ(px(320, 290), kBlack);           // the other band, 50 east and 20 south
    EXPECT_EQ(px(170, 170), kCyan);            // flag 1
    EXPECT_EQ(px(370, 370), kCyan);            // flag 3
    EXPECT_EQ(f->formImage().pixel(270, 270) & 0xFFFFFFu, kBlack);  // and on screen

    nextTarget();
    EXPECT_EQ(f->txtNumTarg->text(), "2");
    EXPECT_EQ(f->txtArea->text(), num(2));
    EXPECT_EQ(s.q.ATreat, 598);
    EXPECT_NE(px(170, 170), kCyan);  // the view was cleared
    EXPECT_EQ(px(270, 170), kCyan);  // diamond's flag 1
    EXPECT_EQ(px(370, 370), kBlack);  // band 1 seen from the diamond's centre
}

TEST_F(TargetsScreen, MousePressesSprayTheBandsUnderThePointer) {
    setTarget(1, kSquare);
    setBands({{1100, 1100, 5, 6}, {1150, 1120, 8, 10}});
    open();
    nextTarget();

    press(270, 270);
    EXPECT_EQ(f->txtSpray->text(), num(1.5));
    EXPECT_EQ(f->txtTotSpray->text(), num(1.5));
    EXPECT_EQ(f->txtPerc->text(), num(0.3));
    EXPECT_EQ(s.q.NumBndTreat, 1);
    EXPECT_EQ(s.q.ABndTreat, 6);
    EXPECT_EQ(s.q.SpraySize[1], 0);
    // A light red disc with the light cyan rim the press of cmdTargets left.
    EXPECT_EQ(px(270, 270), kRed);
    EXPECT_EQ(px(272, 268), kRed);
    EXPECT_EQ(px(275, 270), kCyan);
    EXPECT_EQ(px(270, 265), kCyan);
    EXPECT_EQ(f->formImage().pixel(270, 270) & 0xFFFFFFu, kRed);

    press(322, 288, Qt::RightButton);  // any button sprays
    EXPECT_EQ(f->txtSpray->text(), num(2.5));
    EXPECT_EQ(f->txtTotSpray->text(), num(4));
    EXPECT_EQ(f->txtPerc->text(), num(1));  // 16 x 250 / 398 = 10.05
    EXPECT_EQ(s.q.NumBndTreat, 2);
    EXPECT_EQ(s.q.ABndTreat, 16);

    // The same place again: nothing is left there.
    press(270, 270);
    EXPECT_EQ(f->txtSpray->text(), num(2.5));
    EXPECT_EQ(s.q.NumBndTreat, 2);

    // The next target starts its own tally; the boxes keep the last figures.
    setTarget(2, kSquare);
    nextTarget();
    EXPECT_EQ(s.q.TotSpray, 0);
    EXPECT_EQ(f->txtTotSpray->text(), num(4));
    EXPECT_EQ(s.q.ABndTreat, 16);
}

TEST_F(TargetsScreen, HitSquareReachesThreePixelsFromTheCentre) {
    struct Case {
        int dx, dy;
        bool hit;
    };
    const Case cases[] = {{3, 3, true}, {-3, -3, true}, {3, -3, true}, {0, 0, true},
                          {4, 0, false}, {-4, 0, false}, {0, 4, false}, {0, -4, false}, {4, 4, false}};
    setTarget(1, kSquare);
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dx << "," << c.dy);
        setBands({{1100, 1100, 5, 6}});
        s.q.TargNo = 0;
        nextTarget();
        const int16_t before = s.q.NumBndTreat;
        press(270 + c.dx, 270 + c.dy);
        EXPECT_EQ(s.q.NumBndTreat, before + (c.hit ? 1 : 0));
        EXPECT_EQ(s.q.SpraySize[1], c.hit ? 0 : 6);
        EXPECT_EQ(px(270, 270), c.hit ? kRed : kBlack);
    }
}

TEST_F(TargetsScreen, PressesOnControlsSprayNothing) {
    setTarget(1, kSquare);
    // A band whose centre lies under "Area -sq km", at pixel (600, 130).
    setBands({{1430, 960, 5, 6}});
    open();
    nextTarget();
    auto* lblArea = f->get<Label>("lblArea");
    QTest::mouseClick(lblArea, Qt::LeftButton, {}, QPoint(600 - 592, 130 - 120));
    EXPECT_EQ(s.q.NumBndTreat, 0);
    EXPECT_EQ(s.q.SpraySize[1], 6);
    EXPECT_EQ(f->txtSpray->text(), "Spray");
    // The band is there: the same press on the form itself would spray it.
    f->Form_MouseDown(Qt::LeftButton, {}, 600, 130);
    EXPECT_EQ(s.q.NumBndTreat, 1);
}

TEST_F(TargetsScreen, NothingIsSprayedBeforeTheFirstTarget) {
    setTarget(1, kSquare);
    setBands({{10, 10, 5, 6}});  // on pixel (280, 280) while no target is on show
    open();
    press(280, 280);
    EXPECT_EQ(s.q.NumBndTreat, 0);
    EXPECT_EQ(s.q.SpraySize[1], 6);
    EXPECT_EQ(f->txtSpray->text(), "Spray");
    EXPECT_EQ(f->txtTotSpray->text(), "totspray");
    EXPECT_EQ(f->txtPerc->text(), "%");
}

TEST_F(TargetsScreen, TargetOfNoAreaSpraysButKeepsItsPercentage) {
    // Target row 1 never marked: centred on the field origin, area 0.
    setBands({{5, 5, 4, 4}});
    open();
    nextTarget();
    EXPECT_EQ(f->txtArea->text(), "0");
    press(275, 275);
    EXPECT_EQ(f->txtSpray->text(), "1");
    EXPECT_EQ(f->txtTotSpray->text(), "1");
    EXPECT_EQ(f->txtPerc->text(), "%");
    EXPECT_EQ(s.q.NumBndTreat, 1);
}

TEST_F(TargetsScreen, PressAfterTheTwentiethTargetChangesNothing) {
    for (int t = 1; t <= 20; ++t) {
        Flags fl = kSquare;
        for (auto& x : fl.x) x = static_cast<int16_t>(x + 10 * t);
        setTarget(t, fl);
    }
    setTarget(20, kDiamond);
    setBands({{1000, 1000, 5, 6}});
    open();
    for (int t = 1; t <= 20; ++t) nextTarget();
    EXPECT_EQ(f->txtNumTarg->text(), "20");
    EXPECT_EQ(f->txtArea->text(), num(2));
    const int32_t aTreat = s.q.ATreat;
    const QImage view = f->canvas().image().copy();

    nextTarget();
    EXPECT_EQ(s.q.TargNo, 20);
    EXPECT_EQ(f->txtNumTarg->text(), "20");
    EXPECT_EQ(f->txtArea->text(), num(2));
    EXPECT_EQ(s.q.ATreat, aTreat);
    EXPECT_EQ(f->canvas().image(), view);
    // Target 20 stays on show and can still be sprayed.
    press(270, 270);
    EXPECT_EQ(s.q.NumBndTreat, 1);
}

TEST_F(TargetsScreen, NextShowsTheDistributionAndStaysOpen) {
    open();
    QTest::mouseClick(f->cmdNext, Qt::LeftButton);
    auto* dist = s.nav.find<Dist3>("Dist3");
    ASSERT_NE(dist, nullptr);
    EXPECT_TRUE(dist->isVisible());
    EXPECT_EQ(s.nav.find("Control4"), f);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(TargetsScreen, ClosedAndShownAgainLoadsAfresh) {
    setTarget(1, kSquare);
    setBands({{1100, 1100, 5, 6}});
    open();
    nextTarget();
    press(270, 270);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
    EXPECT_EQ(s.q.TargNo, 0);
    EXPECT_EQ(f->txtNumTarg->text(), "0");
    EXPECT_EQ(f->txtSpray->text(), "Spray");
    EXPECT_EQ(s.q.ATreat, 398);  // the run's total keeps its sum
}

TEST_F(TargetsScreen, AreasSumPastSixteenBitsIntoTheResults) {
    // Three reviews of a square of side 1500 field units: D = 2121, heights 1061,
    // 1061 x 2121 / 2 = 1125190.5 px² -> 11251 ha a triangle, 22502 ha a target.
    // The sum passes both 32,767 and 65,535.
    const Flags big{{500, 2000, 2000, 500}, {500, 500, 2000, 2000}};
    for (int t = 1; t <= 3; ++t) setTarget(t, big);
    // Six bands of 50 quarter-hectares on the centre, sprayed under target 3.
    setBands({{1250, 1250, 5, 50}, {1250, 1250, 5, 50}, {1251, 1250, 5, 50},
              {1250, 1251, 5, 50}, {1249, 1250, 5, 50}, {1250, 1249, 5, 50}});
    open();
    for (const int32_t sum : {22502, 45004, 67506}) {
        nextTarget();
        EXPECT_EQ(f->txtArea->text(), num(225.02));
        EXPECT_EQ(s.q.ATreat, sum);
    }
    press(270, 270);
    EXPECT_EQ(s.q.NumBndTreat, 6);
    EXPECT_EQ(f->txtPerc->text(), num(0.3));  // 300 x 250 / 22502 = 3.33, cut to 3, over 10

    QTest::mouseClick(f->cmdNext, Qt::LeftButton);
    auto* dist = s.nav.find<Dist3>("Dist3");
    ASSERT_NE(dist, nullptr);
    QTest::mouseClick(dist->cmdNext, Qt::LeftButton);
    auto* results = s.nav.find<Infestation5>("Infestation5");
    ASSERT_NE(results, nullptr);
    // 675.06 sq km; 75 ha of bands: 750 / 675 = 1.1, 675 x 1000 / 625 = 1080.
    EXPECT_EQ(results->txtAtreat->text(), "675");
    EXPECT_EQ(results->txtAreaBndTreat->text(), "75");
    EXPECT_EQ(results->txtNumBndTreat->text(), "6");
    EXPECT_EQ(results->txtMeanPerc->text(), num(0.1));
    EXPECT_EQ(results->txtPercAT->text(), "108");
    EXPECT_EQ(s.q.ATreat, 67506);
}
