// The distribution screen: painted once from the map copy and the targets reviewed.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "results/Dist3.h"
#include "results/Infestation5.h"
#include "support/ControlChecks.h"
#include "support/FieldSetup.h"
#include "support/ScreenFixture.h"

using namespace dorvak;
using namespace dorvak::ui;

namespace {

// Both constants are plain RGB with no alpha, which is the form rgbAt() results are compared in
// through px().
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

class DistributionScreen : public ::testing::Test {
protected:
    // Declared before s because Screens takes it by reference and members are constructed in
    // declaration order.
    ScriptedRandom rnd{{}};
    test::Screens s{rnd};
    Dist3* f = nullptr;

    void setMap(std::initializer_list<test::MapBand> bands) { test::setMapBands(s.q, bands); }
    void setFlags(int t, const test::Flags& fl) { test::setFlags(s.q, t, fl); }
    // Bands, flags and TargNo have to be set before this call: the screen is painted from them
    // when it is first shown, and later changes to them leave the picture as it was.
    void open() {
        f = s.show<Dist3>("Dist3");
        ASSERT_NE(f, nullptr);
    }
    uint32_t px(int x, int y) { return f->canvas().rgbAt(x, y); }
};

}  // namespace

TEST_F(DistributionScreen, ControlsAsDesignedWithTheFocusOnNext) {
    open();
    test::expectForm(*f, "Distribution", {792, 573}, QColor(255, 255, 255));
    const QColor sys = test::kSystemColour;
    // Name, place and size, text, centred, font pixel size and bold (9.75 pt bold =
    // 13 bold on "Next" and the scale; "Print" in the 8.25 pt default = 11),
    // background and text colours, shown.
    test::expectControls(*f, {
        {"cmdPrint", {688, 320, 81, 33}, "Print", {}, 11, false, sys, sys, true},
        {"cmdNext", {688, 480, 81, 33}, "Next", {}, 13, true, sys, sys, true},
        {"lblScale", {680, 408, 92, 17}, "1 km", true, 13, true, QColor(0, 0, 0), QColor(255, 255, 255), true},
    });
    EXPECT_TRUE(f->cmdNext->hasFocus());  // first in the tab order
    auto* scale = f->get<Label>("lblScale");
    // Tab goes from "Next" to "Print" and round again; the scale takes no focus.
    EXPECT_EQ(scale->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(f->cmdNext, Qt::Key_Tab);
    EXPECT_TRUE(f->cmdPrint->hasFocus());
    QTest::keyClick(f->cmdPrint, Qt::Key_Tab);
    EXPECT_TRUE(f->cmdNext->hasFocus());

    const QImage img = f->formImage();
    // QImage::pixel() returns alpha in the top byte, so the mask is what lets opaque black,
    // 0xFF000000, equal kBlack. The point lies one pixel inside the label's corner at (680, 408),
    // clear of its centred text.
    EXPECT_EQ(img.pixel(681, 409) & 0xFFFFFFu, kBlack);  // the scale's face
    EXPECT_EQ(img.pixel(600, 100) & 0xFFFFFFu, kWhite);
}

TEST_F(DistributionScreen, BandsAndTargetOutlinesAtOneToFive) {
    // The empty second row must not end the drawing: the band in the third row is checked below.
    setMap({{100, 300, 2}, {0, 0, 0}, {450, 60, 1}});
    // Flags are divided by 5 and the fraction dropped: 1003 / 5 = 200.6 gives 200 and 1203 / 5 =
    // 240.6 gives 240. The outline is therefore a square from (200, 200) to (240, 240); rounding
    // to nearest would move sides to 201 and 241.
    setFlags(1, {{1003, 1200, 1200, 1003}, {1000, 1000, 1203, 1203}});
    s.q.TargNo = 1;
    open();
    for (auto [x, y] : {std::pair{200, 200}, {240, 200}, {240, 240}, {200, 240}, {220, 200}, {240, 220}}) {
        EXPECT_EQ(px(x, y), kBlack) << x << "," << y;
    }
    // The middle stays white, so the target is an outline and not a filled shape.
    EXPECT_EQ(px(220, 220), kWhite);
    EXPECT_EQ(px(199, 200), kWhite);
    EXPECT_EQ(px(241, 240), kWhite);
    // Band positions are already map pixels and are not divided by 5. Radius 2 about (100, 300)
    // blackens x up to 102 and leaves 103 white.
    EXPECT_EQ(px(100, 300), kBlack);
    EXPECT_EQ(px(102, 300), kBlack);
    EXPECT_EQ(px(103, 300), kWhite);
    EXPECT_EQ(px(451, 60), kBlack);
    EXPECT_EQ(f->formImage().pixel(240, 240) & 0xFFFFFFu, kBlack);
}

TEST_F(DistributionScreen, NoTargetReviewedShowsTheBandsAlone) {
    setMap({{100, 300, 2}});
    setFlags(1, {{1003, 1200, 1200, 1003}, {1000, 1000, 1203, 1203}});
    // Target 1 has its flags set, yet with TargNo at 0 no outline may appear: TargNo decides what
    // is drawn, not the presence of flags.
    s.q.TargNo = 0;
    open();
    EXPECT_EQ(px(100, 300), kBlack);
    EXPECT_EQ(px(200, 200), kWhite);
    EXPECT_EQ(px(240, 240), kWhite);
}

TEST_F(DistributionScreen, FirstPaintingIsKept) {
    setMap({{100, 300, 2}});
    setFlags(1, {{1003, 1200, 1200, 1003}, {1000, 1000, 1203, 1203}});
    s.q.TargNo = 1;
    open();
    // A deep copy, so nothing drawn on the canvas later can change the picture compared against.
    const QImage first = f->canvas().image().copy();

    // A target reviewed afterwards and a new map copy do not appear.
    setFlags(2, {{2000, 2200, 2200, 2000}, {500, 500, 700, 700}});
    s.q.TargNo = 2;
    setMap({{300, 100, 3}});
    // A forced repaint, a second show and the pending events each get a chance to draw the new
    // data before the canvas is compared.
    f->repaint();
    EXPECT_EQ(s.nav.show("Dist3"), f);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->canvas().image(), first);
    EXPECT_EQ(f->formImage().pixel(400, 100) & 0xFFFFFFu, kWhite);  // target 2's corner 1
    // Centre of the band in the new map copy, which would be black if the screen had been painted
    // again.
    EXPECT_EQ(f->formImage().pixel(300, 100) & 0xFFFFFFu, kWhite);
    EXPECT_EQ(f->formImage().pixel(200, 200) & 0xFFFFFFu, kBlack);
}

TEST_F(DistributionScreen, PrintKeepsTheImageWithItsControls) {
    setMap({{100, 300, 2}});
    setFlags(1, {{1003, 1200, 1200, 1003}, {1000, 1000, 1203, 1203}});
    s.q.TargNo = 1;
    open();
    QTest::mouseClick(f->cmdPrint, Qt::LeftButton);
    // Fatal on failure, because the next line indexes the first page.
    ASSERT_EQ(s.printer.pages.size(), 1u);
    const QImage& page = s.printer.pages[0];
    EXPECT_EQ(page.size(), QSize(792, 573));
    EXPECT_EQ(page.pixel(200, 200) & 0xFFFFFFu, kBlack);
    EXPECT_EQ(page.pixel(100, 300) & 0xFFFFFFu, kBlack);
    EXPECT_EQ(page.pixel(681, 409) & 0xFFFFFFu, kBlack);     // the scale label
    // Two pixels inside the button's corner at (688, 320). Its face has a system colour, so the
    // test asks only that it differs from the white form.
    EXPECT_NE(page.pixel(690, 322) & 0xFFFFFFu, kWhite);     // the Print button
}

TEST_F(DistributionScreen, NextShowsTheResultsAndStaysOpen) {
    open();
    QTest::mouseClick(f->cmdNext, Qt::LeftButton);
    auto* results = s.nav.find<Infestation5>("Infestation5");
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    // Finding the same pointer shows that the window was neither closed nor replaced when the
    // results opened.
    EXPECT_EQ(s.nav.find("Dist3"), f);
}
