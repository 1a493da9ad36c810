// The distribution preview, driven through its real buttons.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ControlChecks.h"
#include "support/ScreenFixture.h"
#include "search/Preview.h"
#include "search/Select1a.h"

using namespace dorvak;
using namespace dorvak::ui;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kLightRed(255, 0, 0);

// Each test gets its own field and its own set of screens. rnd stands before s because members are
// built in declaration order and s is given a reference to it.
struct PreviewScreen : ::testing::Test {
    ScriptedRandom rnd;  // the preview draws nothing at random
    test::Screens s{rnd};

    void SetUp() override {
        // A small field: two bands on the map copy, one removed row, six information points.
        s.q.ClustLevel = 1;
        // Rows count from 1, so entry 0 of each list is filler. Row 3 has radius 0 but is still
        // counted here, which puts a removed row inside the range the painting goes through.
        s.q.NumBnd = 3;
        s.q.MapX = {0, 112, 213, 0};
        s.q.MapY = {0, 113, 313, 0};
        s.q.MapRad = {0, 1, 3, 0};
        s.q.NumBlk = 6;
        // Crosses land at a fifth of these values, rounded to nearest: 1003 / 5 = 200.6 gives 201
        // and 2518 / 5 = 503.6 gives 504. The band positions above are already pixels.
        const int16_t east[] = {1003, 20, 2518, 1500, 600, 2200};
        const int16_t south[] = {2518, 20, 300, 1500, 2100, 900};
        for (int n = 1; n <= 6; ++n) {
            s.q.LocEast[static_cast<size_t>(n)] = east[n - 1];
            s.q.LocNorth[static_cast<size_t>(n)] = south[n - 1];
        }
    }

    // Gives back the open preview if there is one, otherwise a new one painted from the current
    // field. ASSERT macros cannot be used in a function that returns a value, so the check here
    // only records a failure and the callers assert again before they use the pointer.
    Preview* open() {
        auto* f = s.show<Preview>("Preview");
        EXPECT_NE(f, nullptr);
        return f;
    }

    void closeForm(Form* f) {
        f->close();
        // Closing leaves the deletion of the form queued. Sending it now lets the next open()
        // build a new form; the caller's old pointer must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST_F(PreviewScreen, OpensWhiteWithItsTwoButtonsAndReturnFocused) {
    Preview* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Preview");
    EXPECT_EQ(f->size(), QSize(792, 573));
    EXPECT_EQ(f->cmdPrint1->caption(), "Print1");
    EXPECT_EQ(f->cmdPrint1->geometry(), QRect(688, 464, 81, 33));
    EXPECT_EQ(f->cmdReturn->caption(), "Return");
    EXPECT_EQ(f->cmdReturn->geometry(), QRect(688, 512, 81, 33));
    EXPECT_TRUE(f->cmdReturn->hasFocus());
    // With two buttons in the tab order, the first Tab leaves Return for Print1 and the second
    // wraps round to Return.
    QTest::keyClick(f, Qt::Key_Tab);
    EXPECT_TRUE(f->cmdPrint1->hasFocus());
    QTest::keyClick(f, Qt::Key_Tab);
    EXPECT_TRUE(f->cmdReturn->hasFocus());
    const QImage img = f->formImage();
    EXPECT_EQ(img.pixelColor(600, 100), kWhite);
    EXPECT_EQ(img.pixelColor(791, 572), kWhite);
}

TEST_F(PreviewScreen, EveryControlAsItsTableHasIt) {
    Preview* f = open();
    ASSERT_NE(f, nullptr);
    test::expectForm(*f, "Preview", {792, 573}, kWhite);
    const QColor sys = test::kSystemColour;
    // Name, place and size, caption, centred, font pixel size (the 8.25 pt default
    // = 11), bold, background and text colours, shown.
    test::expectControls(*f, {
        {"cmdPrint1", {688, 464, 81, 33}, "Print1", {}, 11, false, sys, sys, true},
        {"cmdReturn", {688, 512, 81, 33}, "Return", {}, 11, false, sys, sys, true},
    });
}

// Black grid and red crosses meet at (200, 504): the pixel is red only if the cross is painted
// after the grid line x = 200. A cross about x = 201 reaches three pixels each way, from 198 to
// 204, so 205 is white again.
TEST_F(PreviewScreen, PaintsBandsGridAndCrossesInThatOrder) {
    Preview* f = open();
    ASSERT_NE(f, nullptr);
    const QImage img = f->formImage();
    img.save("/tmp/Preview.png");
    const struct {
        int x, y;
        QColor colour;
    } pixels[] = {
        {112, 113, kBlack}, {113, 113, kBlack}, {114, 113, kWhite},   // radius 1 disc
        {213, 313, kBlack}, {216, 313, kBlack}, {217, 313, kWhite},   // radius 3 disc
        {213, 310, kBlack}, {213, 309, kWhite}, {210, 313, kBlack},
        {50, 20, kBlack},   {50, 540, kBlack},  {50, 541, kWhite},    // grid, 540 px long
        {20, 500, kBlack},  {540, 500, kBlack}, {541, 500, kWhite},
        {0, 20, kWhite},    {20, 0, kWhite},                          // no line at 0
        {201, 504, kLightRed}, {198, 504, kLightRed}, {204, 504, kLightRed}, {205, 504, kWhite},
        {201, 507, kLightRed}, {201, 508, kWhite},
        {200, 504, kLightRed},                                        // cross over the grid line at 200
        {4, 4, kLightRed},  {1, 4, kLightRed},  {7, 4, kLightRed},   {4, 1, kLightRed}, {0, 4, kWhite},
        {504, 60, kLightRed},                                         // (2518, 300)
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(QString("%1,%2").arg(p.x).arg(p.y).toStdString());
        EXPECT_EQ(img.pixelColor(p.x, p.y), p.colour);
        // The same pixel is read from the canvas itself, so the drawing must agree both on the
        // form as shown and in the picture behind it.
        EXPECT_EQ(f->canvas().image().pixelColor(p.x, p.y), p.colour);
    }
}

TEST_F(PreviewScreen, KeepsItsFirstPaintingUntilClosed) {
    Preview* f = open();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->formImage().pixelColor(112, 113), kBlack);

    // A new field after the first painting: the open preview keeps the old one.
    s.q.MapX[1] = 312;
    s.q.MapY[1] = 124;
    // Showing an open preview returns the same form and does not paint it afresh.
    EXPECT_EQ(open(), f);
    // Even a forced repaint must take its pixels from the kept drawing and not from the changed
    // field.
    f->repaint();
    EXPECT_EQ(f->formImage().pixelColor(112, 113), kBlack);
    EXPECT_EQ(f->formImage().pixelColor(312, 124), kWhite);

    // Closed and opened again: painted afresh from the current field.
    closeForm(f);
    // The old form has been deleted, so f has to be replaced before it is used again.
    f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->formImage().pixelColor(112, 113), kWhite);
    EXPECT_EQ(f->formImage().pixelColor(312, 124), kBlack);
}

TEST_F(PreviewScreen, Print1KeepsTheDrawingWithTheButtons) {
    Preview* f = open();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->cmdPrint1, Qt::LeftButton);
    ASSERT_EQ(s.printer.pages.size(), 1u);
    const QImage page = s.printer.pages[0];
    EXPECT_EQ(page, f->formImage());
    EXPECT_EQ(page.size(), QSize(792, 573));
    EXPECT_EQ(page.pixelColor(112, 113), kBlack);
    EXPECT_EQ(page.pixelColor(201, 504), kLightRed);
    // The buttons are on the page: their faces are not the white form.
    EXPECT_NE(page.pixelColor(692, 468), kWhite);
    // Both points lie 4 pixels inside a button's top left corner: 464 + 4 = 468 above and 512 + 4
    // = 516 here.
    EXPECT_NE(page.pixelColor(692, 516), kWhite);
    EXPECT_NE(page.copy(688, 464, 81, 81), QImage(81, 81, page.format()));
}

// Takes the whole round trip: the settings screen opens the preview, and Return goes back to that
// same settings form. Comparing pointers proves that it was brought forward and not loaded a
// second time.
TEST_F(PreviewScreen, ReturnBringsTheSettingsScreenForward) {
    auto* settings = s.show<Select1a>("Select1a");
    ASSERT_NE(settings, nullptr);
    QTest::mouseClick(settings->cmdViewDist, Qt::LeftButton);
    auto* f = s.nav.find<Preview>("Preview");
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->cmdReturn, Qt::LeftButton);
    EXPECT_EQ(s.nav.find("Select1a"), settings);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(f->isVisible());  // stays open behind it
    // The field's ClustLevel of 1 reads as "High".
    EXPECT_EQ(settings->txtCluster->text(), "High");
}

// Here the preview was opened directly, so no settings form exists yet and Return has to create
// one.
TEST_F(PreviewScreen, ReturnLoadsTheSettingsScreenWhenItWasClosed) {
    Preview* f = open();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->cmdReturn, Qt::LeftButton);
    auto* settings = s.nav.find<Select1a>("Select1a");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(settings->optAirSearch->isVisible());
}
