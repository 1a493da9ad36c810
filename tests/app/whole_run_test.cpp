// One whole run, from the title screen to "End", through the real screens.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "field/Find2.h"
#include "results/Control4.h"
#include "results/Dist3.h"
#include "results/Infestation5.h"
#include "search/Find1.h"
#include "search/Select1a.h"
#include "support/ScreenFixture.h"

using namespace dorvak;
using namespace dorvak::ui;

namespace {

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
void click(CaptionedBox* b) { QTest::mouseClick(b->box(), Qt::LeftButton); }

// Steers the searcher `ticks` moving ticks in heading h, then pauses.
void steer(Find1* f, Heading h, int ticks) {
    click(f->option(h));
    for (int i = 0; i < ticks; ++i) f->timMove_Timer();
    click(f->optPause);
    f->timMove_Timer();
}

void plantFlag(Find1* f) {
    click(f->chkFlag);
    f->timMove_Timer();
}

}  // namespace

TEST(WholeRun, TitleToEnd) {
    SeededRandom rnd(2026);
    test::Screens s(rnd);

    auto* title = s.show<Find2>("Find2");
    ASSERT_NE(title, nullptr);
    click(title->cmdContinue);
    auto* settings = s.nav.find<Select1a>("Select1a");
    ASSERT_NE(settings, nullptr);
    ASSERT_GT(s.q.NumBnd, 0);

    click(settings->optGrdSearch);
    test::dragThumb(settings->hsbRange, 500);
    test::dragThumb(settings->hsbTime, 20);
    click(settings->chkShow);
    click(settings->chkCoord);
    EXPECT_EQ(s.q.VisRange, 50);
    EXPECT_EQ(s.q.SearchHr, 20);
    click(settings->cmdContinue);
    EXPECT_EQ(s.q.RetainBnd, 1);
    EXPECT_EQ(s.q.ShowCoord, 1);

    auto* search = s.nav.find<Find1>("Find1");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->optPause->selected());
    const int startEast = s.q.PosEast, startSouth = s.q.PosSouth;

    // Mark one target: a square of 90 field units, red flags in opposite corners.
    click(search->chkMark);
    search->timMove_Timer();
    EXPECT_TRUE(search->lblMarking->isVisible());
    plantFlag(search);
    steer(search, Heading::E, 30);
    plantFlag(search);
    steer(search, Heading::S, 30);
    plantFlag(search);
    steer(search, Heading::W, 30);
    plantFlag(search);
    EXPECT_EQ(s.q.CntTarg, 2);
    EXPECT_TRUE(search->chkConfirm->isVisible());
    EXPECT_EQ(search->optPause->group()->selected(), nullptr);  // the pause is released
    click(search->chkConfirm);
    EXPECT_FALSE(search->chkConfirm->isVisible());
    EXPECT_EQ(s.q.TargX[1], startEast + 45);
    EXPECT_EQ(s.q.TargY[1], startSouth + 45);
    EXPECT_EQ(search->txtEast->text().toInt(), startEast);
    EXPECT_GT(s.q.LapseCnt, 0.0);

    click(search->cmdEnd);
    auto* targets = s.nav.find<Control4>("Control4");
    ASSERT_NE(targets, nullptr);
    click(targets->cmdTargets);
    EXPECT_EQ(targets->txtNumTarg->text(), "1");
    ASSERT_GT(s.q.TargArea[1], 70);
    EXPECT_LE(s.q.TargArea[1], 81);
    EXPECT_EQ(s.q.ATreat, s.q.TargArea[1]);

    // Spray the first band that lies on the open part of the view.
    int sprayed = -1;
    for (int i = 1; i <= s.q.NumBnd && sprayed < 0; ++i) {
        if (s.q.SprayRad[i] == 0) continue;
        const int px = s.q.SprayX[i] - s.q.TargX[1] + 270, py = s.q.SprayY[i] - s.q.TargY[1] + 270;
        if (px >= 5 && px < 560 && py >= 5 && py < 560) sprayed = i;
    }
    ASSERT_GT(sprayed, 0) << "no band near the target in this field";
    const int size = s.q.SpraySize[sprayed];
    const QPoint at(s.q.SprayX[sprayed] - s.q.TargX[1] + 270, s.q.SprayY[sprayed] - s.q.TargY[1] + 270);
    QTest::mousePress(targets, Qt::LeftButton, {}, at);
    EXPECT_GE(s.q.NumBndTreat, 1);
    EXPECT_GE(s.q.ABndTreat, size);
    EXPECT_EQ(s.q.SpraySize[sprayed], 0);

    click(targets->cmdNext);
    auto* dist = s.nav.find<Dist3>("Dist3");
    ASSERT_NE(dist, nullptr);
    click(dist->cmdPrint);
    EXPECT_EQ(s.printer.pages.size(), 1u);
    click(dist->cmdNext);

    auto* results = s.nav.find<Infestation5>("Infestation5");
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->txtNumBndTreat->text(), QString::number(s.q.NumBndTreat));
    EXPECT_EQ(results->txtAtreat->text(), QString::number(qRound(s.q.ATreat / 100.0)));
    EXPECT_NE(results->txtNoBnd->text(), "bands");
    click(results->cmdPrint);
    EXPECT_EQ(s.printer.pages.size(), 2u);

    // The search screen's timer still runs behind the last screens until the end.
    EXPECT_TRUE(search->timMove->isActive());
    click(results->cmdNext);
    EXPECT_TRUE(s.nav.ending());
    EXPECT_EQ(s.quits, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
    for (const char* name : {"Find2", "Select1a", "Find1", "Control4", "Dist3", "Infestation5"})
        EXPECT_EQ(s.nav.find(name), nullptr) << name;
}
