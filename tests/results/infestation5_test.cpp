// The results screen: its figures, its printout and "End".
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "results/Control4.h"
#include "results/Dist3.h"
#include "results/Infestation5.h"
#include "support/ControlChecks.h"
#include "support/ScreenFixture.h"
#include "ui/NumText.h"

using namespace dorvak;
using namespace dorvak::ui;

namespace {

// Expected fractions go through numText(), so the tests state the value and leave its written form
// to that function.
QString num(double v) { return numText(v); }

class ResultsScreen : public ::testing::Test {
protected:
    // Must come before s, which is constructed with a reference to it.
    ScriptedRandom rnd{{}};
    test::Screens s{rnd};
    Infestation5* f = nullptr;

    // 1000 bands whose squared radii sum to 51,234 (859 of 7, 134 of 8, 7 of 9),
    // among rows with no band.
    void workedExampleField() {
        // Rows, not bands: 400 + 459 + 134 + 7 = 1000 bands plus two gaps of 5 empty rows. The
        // squared radii give 859 x 49 + 134 x 64 + 7 x 81 = 51,234. Changing any count here
        // changes the expected figures below.
        const int n = 1010;
        // NumBnd takes the number of rows, so the screen has to skip the rows of radius 0 to
        // arrive at 1000 bands.
        s.q.NumBnd = static_cast<int16_t>(n);
        createList(s.q.BndRad, n);
        createList(s.q.BndSize, n);
        // Band rows are numbered from 1; row 0 is left alone.
        std::size_t i = 1;
        auto add = [&](int count, int16_t rad) {
            for (int k = 0; k < count; ++k) s.q.BndRad[i++] = rad;
        };
        add(400, 7);
        add(5, 0);
        add(459, 7);
        add(134, 8);
        add(5, 0);
        add(7, 9);
    }
    // The worked example's field with what the targets screen sprayed of it.
    void workedExampleRun() {
        workedExampleField();
        // Hectares treated; the screen shows square kilometres, 1234 / 100 = 12.34, as 12.
        s.q.ATreat = 1234;
        // Quarter hectares: 70 / 4 = 17.5 ha, which rounds half to even and shows as 18.
        s.q.ABndTreat = 70;
        s.q.NumBndTreat = 9;
    }
    // The figures the worked example's run gives.
    void expectWorkedExampleFigures() {
        EXPECT_EQ(f->txtNoBnd->text(), "1000");
        // 51,234 x 3.142 / 100 = 1609.77 ha, with the fraction dropped and not rounded up to 1610.
        // The mean on the next line is this unrounded area over 1000 bands, 1.609, cut to 1.6.
        EXPECT_EQ(f->txtAreaBnd->text(), "1609");
        EXPECT_EQ(f->txtMeanBnd->text(), num(1.6));
        // The field is 25 km x 25 km = 62,500 ha, so 1609.77 ha is 2.5756 %, cut to two decimals.
        EXPECT_EQ(f->txtNewBandPC->text(), num(2.57));
        EXPECT_EQ(f->txtAtreat->text(), "12");
        EXPECT_EQ(f->txtAreaBndTreat->text(), "18");
        EXPECT_EQ(f->txtNumBndTreat->text(), "9");
        // Worked from the rounded totals: 18 ha in 12 sq km, or 1200 ha, is 1.5 %.
        EXPECT_EQ(f->txtMeanPerc->text(), num(1.5));
        // 12 of 625 sq km is 1.92 %, cut to one decimal.
        EXPECT_EQ(f->txtPercAT->text(), num(1.9));
        // 18 ha of the 1609.77 ha of bands is 1.118 %, cut to a whole number.
        EXPECT_EQ(f->txtPercTreat->text(), "1");
    }
    // The figures are read from s.q when the form loads, so a test fills the field and run totals
    // before calling this.
    void open() {
        f = s.show<Infestation5>("Infestation5");
        ASSERT_NE(f, nullptr);
    }
};

}  // namespace

TEST_F(ResultsScreen, WorkedExample) {
    workedExampleRun();
    open();
    EXPECT_EQ(f->windowTitle(), "Infestation");
    expectWorkedExampleFigures();
}

TEST_F(ResultsScreen, PlacedWithItsClientAreaAtElevenThirty) {
    open();
    EXPECT_EQ(f->geometry(), QRect(11, 30, 792, 573));  // the client area, not the frame
    const QImage img = f->formImage();
    EXPECT_EQ(img.pixel(600, 200) & 0xFFFFFFu, 0xFFFFFFu);
    // Near the lower left corner of the label, away from its centred text, so the pixel shows only
    // the background.
    EXPECT_EQ(img.pixel(40, 280) & 0xFFFFFFu, 0xE0E0E0u);  // the face of "Targets"
    EXPECT_EQ(f->get<Label>("lblAreaBnd")->text(), "Toal area band - ha");
    EXPECT_EQ(f->get<Label>("lblMeanInf")->text(), "Mean % infestation ");
    EXPECT_EQ(f->cmdPrint->caption(), "\"Click\" to PRINT");
    EXPECT_EQ(f->cmdNext->caption(), "End");
    EXPECT_TRUE(f->cmdPrint->hasFocus());  // no text cursor in a figure on the printout
}

TEST_F(ResultsScreen, ControlsAsDesigned) {
    open();
    test::expectForm(*f, "Infestation", {792, 573}, QColor(255, 255, 255));
    const QColor label(224, 224, 224), sys = test::kSystemColour;
    // Name, place and size, design text, centred, font pixel size (13.5 pt = 18,
    // 12 pt = 16, 9.75 pt = 13, default 8.25 pt = 11), bold, background and text
    // colours, shown.
    const std::vector<test::ControlRow> rows = {
        {"lblArea", {72, 24, 497, 33}, "Total area of 25 km * 25 km", true, 18, true, label, sys, true},
        {"lblMeanInf", {72, 96, 161, 33}, "Mean % infestation ", true, 16, true, label, sys, true},
        {"txtNewBandPC", {256, 96, 81, 33}, "%inf", true, 13, true, sys, sys, true},
        {"lblMeanbnd", {384, 80, 81, 33}, "Mean size band - ha", true, 11, false, label, sys, true},
        {"txtMeanBnd", {504, 80, 65, 33}, "Meanbnd", true, 11, false, sys, sys, true},
        {"lblNumBnd", {384, 128, 81, 33}, "Number bands", true, 11, false, label, sys, true},
        {"txtNoBnd", {504, 128, 65, 33}, "bands", true, 11, false, sys, sys, true},
        {"lblAreaBnd", {384, 176, 81, 33}, "Toal area band - ha", true, 11, false, label, sys, true},
        {"txtAreaBnd", {504, 176, 65, 33}, "BndArea", true, 11, false, sys, sys, true},
        {"lblTagInf", {32, 248, 457, 41}, "Targets", true, 18, true, label, sys, true},
        {"lblAtreat", {32, 312, 89, 41}, "Area treated - sq km", true, 11, false, label, sys, true},
        {"txtAtreat", {152, 312, 65, 33}, "atreat", true, 11, false, sys, sys, true},
        {"lblPercTreat", {320, 312, 81, 41}, "% total population treated", true, 11, false, label, sys, true},
        {"txtPercTreat", {424, 312, 65, 33}, "% treat", true, 11, false, sys, sys, true},
        {"lblAreaBndTr", {32, 376, 89, 33}, "Area band treated - ha", true, 11, false, label, sys, true},
        {"txtAreaBndTreat", {152, 376, 65, 33}, "Abandtreat", true, 11, false, sys, sys, true},
        {"lblPercAT", {320, 376, 81, 41}, "% total area treated", true, 11, false, label, sys, true},
        {"txtPercAT", {424, 376, 65, 33}, "%ATreat", true, 11, false, sys, sys, true},
        {"Label1", {32, 432, 89, 41}, "Number bands treated", true, 11, false, label, sys, true},
        {"txtNumBndTreat", {152, 432, 65, 33}, "NumBndTreat", true, 11, false, sys, sys, true},
        {"lblmeanperc", {32, 496, 81, 41}, "Mean % target infestation", true, 11, false, label, sys, true},
        {"txtMeanPerc", {152, 496, 65, 33}, "Mean%", true, 11, false, sys, sys, true},
        {"cmdPrint", {640, 424, 105, 57}, "\"Click\" to PRINT", {}, 16, true, sys, sys, true},
        {"cmdNext", {656, 512, 81, 33}, "End", {}, 11, false, sys, sys, true},
    };
    // The design texts as they stand before the load writes the figures.
    Infestation5 design(s.ctx);
    // The layout is checked on the form that was built but never shown, since on the shown one the
    // figures have replaced some of these texts.
    test::expectControls(design, rows);
    // Every label's face is light grey.
    const QImage img = f->formImage();
    // The design form only tells which rows are labels; the pixels come from the form on show.
    // Text boxes and buttons are passed over. The sampled point is just inside the lower left
    // corner, where centred text does not reach.
    for (const auto& r : rows) {
        if (dynamic_cast<Label*>(design.control(r.name))) {
            EXPECT_EQ(img.pixel(r.rect.left() + 1, r.rect.bottom() - 1) & 0xFFFFFFu, 0xE0E0E0u) << r.name;
        }
    }
}

TEST_F(ResultsScreen, NoSprayKeepsTheTreatmentPercentagesAtTheirDesignTexts) {
    workedExampleField();
    // Targets were reviewed but ABndTreat and NumBndTreat stay at zero, the case in which all
    // three percentages are left unwritten.
    s.q.ATreat = 1250;
    open();
    EXPECT_EQ(f->txtAtreat->text(), "12");  // 12.5 to even
    EXPECT_EQ(f->txtAreaBndTreat->text(), "0");
    EXPECT_EQ(f->txtNumBndTreat->text(), "0");
    EXPECT_EQ(f->txtMeanPerc->text(), "Mean%");
    // Left alone although 12 sq km would give 1.9: without any spraying this percentage is not
    // shown either.
    EXPECT_EQ(f->txtPercAT->text(), "%ATreat");
    EXPECT_EQ(f->txtPercTreat->text(), "% treat");
}

TEST_F(ResultsScreen, FiguresWithNoDivisorKeepTheirDesignTexts) {
    // No band left in the band list, and targets too small to make a square kilometre.
    s.q.NumBnd = 3;
    // Three rows exist but none is given a radius, so NumBnd is 3 while the count of bands is 0.
    createList(s.q.BndRad, 3);
    s.q.ATreat = 40;
    s.q.ABndTreat = 6;
    s.q.NumBndTreat = 1;
    open();
    EXPECT_EQ(f->txtNoBnd->text(), "0");
    EXPECT_EQ(f->txtAreaBnd->text(), "0");
    // Shows 0 and not its design text, because it is divided by the fixed area of the field, which
    // is never zero.
    EXPECT_EQ(f->txtNewBandPC->text(), "0");
    // The mean has the number of bands as its divisor, here 0, so nothing is written.
    EXPECT_EQ(f->txtMeanBnd->text(), "Meanbnd");
    EXPECT_EQ(f->txtAtreat->text(), "0");
    EXPECT_EQ(f->txtAreaBndTreat->text(), "2");  // 1.5 to even
    EXPECT_EQ(f->txtMeanPerc->text(), "Mean%");
    // Something was sprayed and the divisor is the fixed 625 sq km, so 0 sq km gives a real 0. The
    // mean above divides by the treated area and the percentage below by the total band area, both
    // 0 here.
    EXPECT_EQ(f->txtPercAT->text(), "0");
    EXPECT_EQ(f->txtPercTreat->text(), "% treat");
}

TEST_F(ResultsScreen, FiguresAreWorkedOutOnceAndAgainOnlyWhenLoadedAfresh) {
    workedExampleRun();
    open();
    // The run totals keep their own units.
    EXPECT_EQ(s.q.ATreat, 1234);
    // Converting the totals in place would spoil the second load below: 70 quarters would become
    // 18, and 18 would then be taken for quarters again.
    EXPECT_EQ(s.q.ABndTreat, 70);

    // Shown again while open: the same window and figures, whatever was sprayed since.
    s.q.ABndTreat = 200;
    s.q.NumBndTreat = 20;
    EXPECT_EQ(s.nav.show("Infestation5"), f);
    EXPECT_EQ(f->txtAreaBndTreat->text(), "18");
    EXPECT_EQ(f->txtNumBndTreat->text(), "9");
    // The worked totals are put back because the next load reads them afresh.
    s.q.ABndTreat = 70;
    s.q.NumBndTreat = 9;

    // Closed and shown again: loaded afresh, with the same right figures.
    f->close();
    // The closed form is deleted through a posted event that this test has no running event loop
    // to deliver, so it is sent by hand. After this f points to a deleted form until open() sets
    // it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.nav.find("Infestation5"), nullptr);
    open();
    expectWorkedExampleFigures();
}

TEST_F(ResultsScreen, PrintKeepsTheScreenWithItsFigures) {
    workedExampleField();
    open();
    QTest::mouseClick(f->cmdPrint, Qt::LeftButton);
    ASSERT_EQ(s.printer.pages.size(), 1u);
    // The page must match the form pixel for pixel, figures and buttons included. No spraying was
    // set up, so the three treatment percentages print as their design texts.
    EXPECT_EQ(s.printer.pages[0], f->formImage());
    EXPECT_EQ(s.printer.pages[0].size(), QSize(792, 573));
}

TEST_F(ResultsScreen, EndEndsTheProgramWithEveryWindow) {
    // Two more windows are opened first, so that "End" has others to close besides its own.
    for (const char* name : {"Control4", "Dist3"}) ASSERT_NE(s.show<Form>(name), nullptr);
    open();
    QTest::mouseClick(f->cmdNext, Qt::LeftButton);
    EXPECT_TRUE(s.nav.ending());
    // Quitting is asked for once, not once for each window closed.
    EXPECT_EQ(s.quits, 1);
    // Windows are looked up by name from here on, because f may no longer be used once its form
    // has been closed.
    for (const char* name : {"Control4", "Dist3", "Infestation5"}) EXPECT_EQ(s.nav.find(name), nullptr) << name;
    // An empty lookup shows only that the navigator has dropped the forms; going through Qt's own
    // list shows that no Form is left alive as a top-level window.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<Form*>(w), nullptr);
    // Nothing shows any more.
    EXPECT_EQ(s.nav.show("Dist3"), nullptr);
}
