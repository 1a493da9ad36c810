// The title screen, driven through its real controls.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "field/Find2.h"
#include "search/Select1a.h"
#include "support/ControlChecks.h"
#include "support/ScreenFixture.h"

using namespace dorvak;
using namespace dorvak::ui;

namespace {
// The member order matters: the screens take the generator, and the form is shown through the
// screens, so each must be built after the one before it. The seed gives each test the same draws.
struct TitleScreen : ::testing::Test {
    SeededRandom rnd{7};
    test::Screens s{rnd};
    Find2* f = s.show<Find2>("Find2");
};
}  // namespace

TEST_F(TitleScreen, LoadSetsTheDefaultsAndHidesTheClusterOptions) {
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Title");
    EXPECT_EQ(f->size(), QSize(792, 573));
    EXPECT_EQ(s.q.VisRange, 100);
    EXPECT_EQ(s.q.SearchHr, 10);
    // Loading only sets defaults. The field itself is built when the button is clicked.
    EXPECT_EQ(s.q.NumBnd, 0);
    EXPECT_FALSE(f->optHigh->isVisible());
    EXPECT_FALSE(f->optMed->isVisible());
    EXPECT_FALSE(f->optLow->isVisible());
    EXPECT_EQ(f->chkClust->value(), 0);
    // No option is selected at first, so ticking the box without choosing a level leaves the drawn
    // level in force.
    EXPECT_EQ(f->optHigh->group()->selected(), nullptr);
    EXPECT_TRUE(f->cmdContinue->hasFocus());
    EXPECT_EQ(f->get<Label>("lblKel")->text(), "Dorvak 2026");
    EXPECT_EQ(f->cmdContinue->caption(), "\"Click\" to run the programme");
}

TEST_F(TitleScreen, ControlsWearTheTitleGreysExceptTheCredit) {
    const QImage img = f->formImage();
    EXPECT_EQ(img.pixelColor(5, 5), QColor(192, 192, 192));      // the form
    // Each probe lies two pixels inside the control's top left corner, so that it meets the
    // background and not the caption: lblTitle starts at (216, 104) and is read at (218, 106).
    EXPECT_EQ(img.pixelColor(218, 106), QColor(224, 224, 224));  // lblTitle
    EXPECT_EQ(img.pixelColor(266, 370), QColor(224, 224, 224));  // lblClust
    EXPECT_EQ(img.pixelColor(18, 522), QApplication::palette().color(QPalette::Window));  // lblKel
    EXPECT_EQ(f->get<Label>("lblKel")->geometry(), QRect(16, 520, 185, 17));
    EXPECT_EQ(f->cmdContinue->geometry(), QRect(288, 208, 209, 133));
}

TEST_F(TitleScreen, EveryControlAsItsTableHasIt) {
    test::expectForm(*f, "Title", {792, 573}, QColor(192, 192, 192));
    const QColor grey(224, 224, 224);
    const QColor sys = test::kSystemColour;
    // Name, place and size, caption, centred, font pixel size (24 pt = 32, the
    // 8.25 pt default = 11), bold, background and text colours, shown after the
    // load, ticked or selected. The credit's text is the program's own.
    test::expectControls(*f, {
        {"lblTitle", {216, 104, 345, 81}, "Band block target delimitation", true, 32, true, grey, sys, true},
        {"cmdContinue", {288, 208, 209, 133}, "\"Click\" to run the programme", {}, 32, true, grey, sys, true},
        {"lblClust", {264, 368, 249, 49},
         "Degree of clustering -Select ONLY for exploratory purposes. Ignore in normal operation when "
         "\"clustering\" selected randomly",
         true, 11, false, grey, sys, true},
        {"chkClust", {304, 432, 169, 25}, "\"Click\" to select cluster level", {}, 11, false, grey, sys, true, false},
        {"optHigh", {240, 464, 81, 33}, "High", {}, 11, false, grey, sys, false, false},
        {"optMed", {344, 464, 81, 33}, "Medium", {}, 11, false, grey, sys, false, false},
        {"optLow", {448, 464, 81, 33}, "Low", {}, 11, false, grey, sys, false, false},
        {"lblKel", {16, 520, 185, 17}, nullptr, true, 11, false, sys, sys, true},
    });
}

TEST_F(TitleScreen, ClusterBoxShowsTheOptionsForGood) {
    QTest::mouseClick(f->chkClust->box(), Qt::LeftButton);
    EXPECT_EQ(f->chkClust->value(), 1);
    EXPECT_TRUE(f->optHigh->isVisible());
    EXPECT_TRUE(f->optLow->isVisible());
    // Clearing the box changes its value but must not hide the options again.
    QTest::mouseClick(f->chkClust->box(), Qt::LeftButton);
    EXPECT_EQ(f->chkClust->value(), 0);
    EXPECT_TRUE(f->optMed->isVisible());
}

TEST_F(TitleScreen, ChosenLevelHoldsOnlyWhileTheBoxIsTicked) {
    QTest::mouseClick(f->chkClust->box(), Qt::LeftButton);
    QTest::mouseClick(f->optMed->box(), Qt::LeftButton);
    for (int run = 0; run < 5; ++run) {
        QTest::mouseClick(f->cmdContinue, Qt::LeftButton);
        EXPECT_EQ(s.q.ClustLevel, 2);
        // Medium has a base of 125 scattered bands and at most doubles it. Thinned rows stay in
        // the count, so it cannot fall below 125.
        EXPECT_GE(s.q.NumBndScat, 125);
        EXPECT_LE(s.q.NumBndScat, 250);
    }
    // The Medium option stays selected while the box is clear, so the choice must depend on the
    // box as well as on the option.
    QTest::mouseClick(f->chkClust->box(), Qt::LeftButton);  // clear: drawn at random again
    bool other = false;
    // One run may draw Medium by chance, so the loop goes on until another level turns up. With
    // three levels equally likely, 30 Mediums in a row are practically impossible.
    for (int run = 0; run < 30 && !other; ++run) {
        QTest::mouseClick(f->cmdContinue, Qt::LeftButton);
        other = s.q.ClustLevel != 2;
    }
    EXPECT_TRUE(other);
}

TEST_F(TitleScreen, EveryRunBuildsAFieldAndClearsTheFlagViews) {
    for (int run = 0; run < 3; ++run) {
        for (int k = 1; k <= 4; ++k)
            for (int t = 0; t <= 20; ++t) {
                // Entry 0 is filled too but not checked afterwards, as the views count from 1.
                s.q.FlagScrX[k][t] = 270;
                s.q.FlagScrY[k][t] = 271;
            }
        QTest::mouseClick(f->cmdContinue, Qt::LeftButton);
        // The smallest field has 50 scattered rows and 2 bands in each of 6 blocks: 50 + 6 * 2 =
        // 62. Removed rows are included, so overlaps do not lower it.
        EXPECT_GE(s.q.NumBnd, 62);
        EXPECT_EQ(s.q.NumBlk, 6);
        for (int k = 1; k <= 4; ++k)
            for (int t = 1; t <= 20; ++t) {
                EXPECT_EQ(s.q.FlagScrX[k][t], 5000);
                EXPECT_EQ(s.q.FlagScrY[k][t], 5000);
            }
    }
    // The title window stays open for the next run.
    EXPECT_EQ(s.nav.find("Find2"), f);
}

TEST_F(TitleScreen, ALaterRunBringsTheSettingsScreenForwardWithoutReloadingIt) {
    QTest::mouseClick(f->chkClust->box(), Qt::LeftButton);
    QTest::mouseClick(f->optHigh->box(), Qt::LeftButton);
    QTest::mouseClick(f->cmdContinue, Qt::LeftButton);
    auto* settings = s.nav.find<Select1a>("Select1a");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->txtCluster->text(), "High");

    QTest::mouseClick(f->optLow->box(), Qt::LeftButton);
    QTest::mouseClick(f->cmdContinue, Qt::LeftButton);
    EXPECT_EQ(s.q.ClustLevel, 3);
    EXPECT_EQ(s.nav.find("Select1a"), settings);
    // The level is now 3, yet the text still reads "High". The text was set when the screen
    // loaded, so the old word is the sign that the second run only brought the screen forward.
    EXPECT_EQ(settings->txtCluster->text(), "High");
    EXPECT_TRUE(f->isVisible());
}

TEST_F(TitleScreen, TabOrderRunsFromTheButtonThroughTheOptionsToTheBox) {
    QTest::mouseClick(f->chkClust->box(), Qt::LeftButton);
    std::vector<QWidget*> chain;
    QWidget* w = f->cmdContinue;
    for (int i = 0; i < 5; ++i) {
        chain.push_back(w);
        // Qt's focus chain also runs through labels and containers that take no focus, so these
        // are stepped over. The test looks at the focus policy and not at visibility.
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
    }
    // The check box comes last although it stands above the options on the form, so the tab order
    // does not follow the layout.
    EXPECT_EQ(chain, (std::vector<QWidget*>{f->cmdContinue, f->optHigh->box(), f->optMed->box(), f->optLow->box(),
                                            f->chkClust->box()}));
}
