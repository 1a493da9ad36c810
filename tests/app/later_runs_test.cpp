// Later runs in one program: the title button pressed again while the later
// screens are open, through the real screens. The screens already loaded keep
// what their loads set up; the search, the review and the spraying go on over
// the new field, within the rows of its lists; the run totals accumulate.
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "field/Find2.h"
#include "results/Control4.h"
#include "results/Dist3.h"
#include "results/DistributionMap.h"
#include "results/Infestation5.h"
#include "results/TargetRules.h"
#include "search/Find1.h"
#include "search/Preview.h"
#include "search/PreviewMap.h"
#include "search/Select1a.h"
#include "search/Sighting.h"
#include "support/FormState.h"
#include "support/ScreenFixture.h"
#include "ui/Canvas.h"

using namespace dorvak;
using namespace dorvak::ui;

namespace {

enum Level : int { High = 1, Medium = 2, Low = 3 };
enum class Stage { Settings, Search, Targets, Distribution, Results };
enum class SearchType { Ground, Air };

const char* levelName(int level) {
    switch (level) {
    case High: return "High";
    case Medium: return "Medium";
    case Low: return "Low";
    }
    return "";
}

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
void click(CaptionedBox* b) { QTest::mouseClick(b->box(), Qt::LeftButton); }

void closeBox(Form* f) {
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::size_t row(int i) { return static_cast<std::size_t>(i); }

// Every list over the band rows, by name.
std::vector<std::pair<const char*, const List16*>> bandLists(const BasQor& q) {
    return {{"BndX", &q.BndX},       {"BndY", &q.BndY},         {"BndRad", &q.BndRad},
            {"BndSize", &q.BndSize}, {"BndVis", &q.BndVis},     {"BndSeen", &q.BndSeen},
            {"BlockFound", &q.BlockFound}, {"SprayX", &q.SprayX}, {"SprayY", &q.SprayY},
            {"SprayRad", &q.SprayRad}, {"SpraySize", &q.SpraySize}, {"MapX", &q.MapX},
            {"MapY", &q.MapY},       {"MapRad", &q.MapRad}};
}

// Every band list holds exactly the rows 0..NumBnd of the current field.
::testing::AssertionResult listsHoldTheFieldsRows(const BasQor& q) {
    const std::size_t rows = row(q.NumBnd) + 1;
    for (const auto& [name, list] : bandLists(q))
        if (list->size() != rows)
            return ::testing::AssertionFailure() << name << " has " << list->size() << " rows, NumBnd " << q.NumBnd;
    return ::testing::AssertionSuccess();
}

// Whether every row 1..NumBnd keeps the rule; a failure counts the rows that
// break it and names the first.
::testing::AssertionResult everyRow(const BasQor& q, const char* what, const std::function<bool(std::size_t)>& ok) {
    std::vector<std::size_t> bad;
    for (std::size_t i = 1; i <= row(q.NumBnd); ++i)
        if (!ok(i)) bad.push_back(i);
    if (bad.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << bad.size() << " rows break \"" << what << "\", first row " << bad.front();
    return failure;
}

// What a map drawing of the current state would look like on a fresh form.
QImage drawnAfresh(void (*draw)(const BasQor&, Surface&), const BasQor& q) {
    Canvas c(792, 573, Qt::white);
    c.foreColour = Black;
    draw(q, c);
    return c.image().copy();
}

QStringList figureTexts(const Infestation5* f) {
    return {f->txtNoBnd->text(),       f->txtNewBandPC->text(),   f->txtAreaBnd->text(), f->txtMeanBnd->text(),
            f->txtAtreat->text(),      f->txtAreaBndTreat->text(), f->txtNumBndTreat->text(),
            f->txtMeanPerc->text(),    f->txtPercAT->text(),      f->txtPercTreat->text()};
}

int liveBands(const BasQor& q) {
    int n = 0;
    for (std::size_t i = 1; i <= row(q.NumBnd); ++i) n += q.BndRad[i] != 0 ? 1 : 0;
    return n;
}

// The field positions and numbers that only marking and review write.
struct TargetRows {
    std::array<Rows20, 5> flagX, flagY;
    Rows20 targX, targY;
    std::array<int32_t, 21> area;
    bool operator==(const TargetRows&) const = default;
    static TargetRows of(const BasQor& q) { return {q.FlagX, q.FlagY, q.TargX, q.TargY, q.TargArea}; }
};

// One program with its title screen, taking runs through the real screens
// much as a user does, and keeping the run totals it expects.
struct Runs {
    Runs(uint32_t seed, SearchType type, bool variableRange)
        : rnd(seed), s(rnd), q(s.q), title(s.show<Find2>("Find2")), type(type), variableRange(variableRange) {
        if (title) click(title->chkClust);  // the cluster level is the user's from now on
    }

    SeededRandom rnd;
    test::Screens s;
    BasQor& q;
    Find2* title;
    SearchType type;
    bool variableRange;
    bool settingsChosen = false;

    int32_t aTreat = 0;     // what ATreat should hold
    int aBndTreat = 0;      // ABndTreat
    int numBndTreat = 0;    // NumBndTreat
    int spraysThisRun = 0;

    Select1a* settings() const { return s.nav.find<Select1a>("Select1a"); }
    Preview* preview() const { return s.nav.find<Preview>("Preview"); }
    Find1* search() const { return s.nav.find<Find1>("Find1"); }
    Control4* targets() const { return s.nav.find<Control4>("Control4"); }
    Dist3* dist() const { return s.nav.find<Dist3>("Dist3"); }
    Infestation5* results() const { return s.nav.find<Infestation5>("Infestation5"); }

    // The rows of the spray copy that the helpers may read, whatever NumBnd says.
    std::size_t sprayRows() const {
        return row(rowsHeld(q.NumBnd, {&q.SprayX, &q.SprayY, &q.SprayRad, &q.SpraySize}));
    }

    // The title button, at the level chosen with the title screen's options.
    void newRun(int level) {
        click(level == High ? title->optHigh : level == Medium ? title->optMed : title->optLow);
        click(title->cmdContinue);
        EXPECT_EQ(q.ClustLevel, level);
        spraysThisRun = 0;
    }

    // From the settings screen on, to the screen of that stage.
    void runTo(Stage stage) {
        if (!settingsChosen) chooseSettings();
        if (stage >= Stage::Search) searchStep();
        if (stage >= Stage::Targets) reviewStep();
        if (stage >= Stage::Distribution) distributionStep();
        if (stage >= Stage::Results) resultsStep();
    }

    // Once in the program: the search type and its settings, and a look at the distribution.
    void chooseSettings() {
        Select1a* st = settings();
        ASSERT_NE(st, nullptr);
        if (variableRange) click(st->chkVRange);  // offered before the choice in both types
        if (type == SearchType::Air) {
            click(st->optAirSearch);
            test::dragThumb(st->hsbPerVis, 10);
            test::dragThumb(st->hsbVisAir, 4);
            test::dragThumb(st->hsbFlyHr, 6);
            click(st->chkFlyCoord);
        } else {
            click(st->optGrdSearch);
            test::dragThumb(st->hsbRange, 300);
            test::dragThumb(st->hsbTime, 30);
            click(st->chkShow);
            click(st->chkCoord);
            click(st->chkAll);
        }
        click(st->cmdViewDist);
        Preview* p = preview();
        ASSERT_NE(p, nullptr);
        click(p->cmdReturn);
        settingsChosen = true;
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) search()->timMove_Timer();
    }

    void steer(Heading h, int ticks) {
        click(search()->option(h));
        tick(ticks);
        click(search()->optPause);
        tick();
    }

    // Steers to within 30 field units of the live band of the spray copy
    // nearest the searcher, so that a target marked there has a band to spray.
    void approachBand() {
        int best = 0;
        long long bestDist = 0;
        for (std::size_t i = 1; i <= sprayRows(); ++i) {
            if (q.SprayRad[i] == 0 || q.SpraySize[i] == 0) continue;
            const long long d = std::max(std::llabs(q.SprayX[i] - q.PosEast), std::llabs(q.SprayY[i] - q.PosSouth));
            if (best == 0 || d < bestDist) {
                best = static_cast<int>(i);
                bestDist = d;
            }
        }
        ASSERT_GT(best, 0) << "no band in the spray copy";
        const int east = q.SprayX[row(best)], south = q.SprayY[row(best)];
        Heading current = Heading::Pause;
        for (int guard = 0; guard < 3000; ++guard) {
            const long long dx = east - q.PosEast, dy = south - q.PosSouth;
            const int sx = dx > 30 ? 1 : dx < -30 ? -1 : 0;
            const int sy = dy > 30 ? 1 : dy < -30 ? -1 : 0;
            if (sx == 0 && sy == 0) break;
            static constexpr Heading kToward[3][3] = {{Heading::NW, Heading::N, Heading::NE},
                                                      {Heading::W, Heading::Pause, Heading::E},
                                                      {Heading::SW, Heading::S, Heading::SE}};
            const Heading h = kToward[sy + 1][sx + 1];
            if (h != current) click(search()->option(h));
            current = h;
            tick();
        }
        click(search()->optPause);
        tick();
        ASSERT_LE(std::llabs(east - q.PosEast), 30);
        ASSERT_LE(std::llabs(south - q.PosSouth), 30);
    }

    // "Continue" to the search: a block search, a target of four flags near a
    // band, "Show  all" on, and the search left paused.
    void searchStep() {
        click(settings()->cmdContinue);
        Find1* f = search();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->optPause->selected());
        if (f->chkShowAll->value() == 0) click(f->chkShowAll);
        tick();  // paused: the marking and block boxes show
        // A stretch of the local transect, then back to the user.
        click(f->option(Heading::N));
        click(f->chkCount);
        tick(40);
        if (f->chkCount->value() != 0) click(f->chkCount);
        click(f->optPause);
        tick();
        approachBand();
        click(f->chkBlock);
        tick();
        EXPECT_EQ(f->chkBlock->value(), 0);

        const int16_t target = q.CntTarg;
        click(f->chkMark);
        tick();
        for (Heading side : {Heading::E, Heading::S, Heading::W, Heading::None}) {
            click(f->chkFlag);
            tick();
            if (side != Heading::None) steer(side, 30);
        }
        EXPECT_EQ(q.CntTarg, target + 1);
        EXPECT_EQ(q.CntFlag, 0);
        click(f->chkConfirm);
        click(f->optPause);
        tick();
    }

    // "Next" to the targets screen: the next target on show, and a spray on
    // the band of the spray copy nearest its centre when that band is on view.
    void reviewStep() {
        click(search()->cmdEnd);
        Control4* c = targets();
        ASSERT_NE(c, nullptr);
        const int16_t before = q.TargNo;
        click(c->cmdTargets);
        ASSERT_EQ(q.TargNo, before + 1);
        const auto t = row(q.TargNo);
        aTreat += q.TargArea[t];
        EXPECT_EQ(q.ATreat, aTreat);
        EXPECT_EQ(c->txtNumTarg->text(), QString::number(q.TargNo));

        const int cx = q.TargX[t], cy = q.TargY[t];
        const auto onView = [&](std::size_t i) {
            return QPoint(q.SprayX[i] - cx + 270, q.SprayY[i] - cy + 270);
        };
        const auto isBand = [&](std::size_t i) { return q.SprayRad[i] != 0 && q.SpraySize[i] > 0; };
        std::size_t nearest = 0;
        int nearestDist = 0;
        for (std::size_t i = 1; i <= sprayRows(); ++i) {
            if (!isBand(i)) continue;
            const QPoint p = onView(i) - QPoint(270, 270);
            const int d = std::max(std::abs(p.x()), std::abs(p.y()));
            if (nearest == 0 || d < nearestDist) {
                nearest = i;
                nearestDist = d;
            }
        }
        if (nearest == 0) return;
        const QPoint at = onView(nearest);
        if (at.x() < 5 || at.x() >= 560 || at.y() < 5 || at.y() >= 560) return;  // off the view

        // Every band whose centre lies within 3 pixels of the press goes.
        std::vector<std::size_t> hit;
        for (std::size_t i = 1; i <= sprayRows(); ++i) {
            const QPoint p = onView(i);
            if (isBand(i) && std::abs(p.x() - at.x()) <= 3 && std::abs(p.y() - at.y()) <= 3) hit.push_back(i);
        }
        for (std::size_t i : hit) aBndTreat += q.SpraySize[i];
        numBndTreat += static_cast<int>(hit.size());
        QTest::mousePress(c, Qt::LeftButton, {}, at);
        for (std::size_t i : hit) EXPECT_EQ(q.SpraySize[i], 0) << "row " << i;
        EXPECT_EQ(q.NumBndTreat, numBndTreat);
        EXPECT_EQ(q.ABndTreat, aBndTreat);
        ++spraysThisRun;
    }

    void distributionStep() {
        click(targets()->cmdNext);
        ASSERT_NE(dist(), nullptr);
    }

    void resultsStep() {
        click(dist()->cmdNext);
        ASSERT_NE(results(), nullptr);
    }
};

// ---------------------------------------------------------------------------
// Three runs: the first taken to the results screen, then the title button
// twice more at cluster levels that make the field much larger and then much
// smaller than the one before (or the other way round), each later run taken
// through every screen again.

struct ThreeRuns {
    const char* name;
    SearchType type;
    bool variableRange;
    std::array<int, 3> levels;
    uint32_t seed;
};

void PrintTo(const ThreeRuns& c, std::ostream* os) { *os << c.name; }

class LaterRunsAcrossFields : public ::testing::TestWithParam<ThreeRuns> {
protected:
    Runs r{GetParam().seed, GetParam().type, GetParam().variableRange};
};

TEST_P(LaterRunsAcrossFields, LoadedScreensKeepTheirLoadWhileSearchAndTreatmentGoOnOverTheNewField) {
    const ThreeRuns& p = GetParam();
    BasQor& q = r.q;
    ASSERT_NE(r.title, nullptr);
    r.newRun(p.levels[0]);
    r.runTo(Stage::Results);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(r.spraysThisRun, 1);

    // What the first run's screens were loaded and painted with.
    Select1a* settings = r.settings();
    Preview* preview = r.preview();
    Find1* search = r.search();
    Control4* targets = r.targets();
    Dist3* dist = r.dist();
    Infestation5* results = r.results();
    const QString cluster = settings->txtCluster->text();
    EXPECT_EQ(cluster, levelName(p.levels[0]));
    const QImage previewPicture = preview->canvas().image().copy();
    const QImage distPicture = dist->canvas().image().copy();
    const QStringList figures = figureTexts(results);
    const QStringList clusterLists = search->lstEast->items() + search->lstNorth->items();
    const int16_t airSearch = q.AirSearch, retain = q.RetainBnd, showCoord = q.ShowCoord, localInfo = q.LocalInfo;
    const int16_t radVis = q.RadVis, perVis = q.PerVis;
    const int32_t searchHr = q.SearchHr;
    bool rangeZeroed = false;  // a later field searched with the variable range on

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run + 1 << ", " << levelName(p.levels[row(run)]));
        const int16_t rowsBefore = q.NumBnd;
        const int32_t east = q.PosEast, south = q.PosSouth;
        const double lapse = q.LapseCnt;
        const int16_t cntTarg = q.CntTarg, cntFlag = q.CntFlag, targNo = q.TargNo;
        const TargetRows earlierTargets = TargetRows::of(q);
        const QString lapseText = search->txtLapseHr->text();
        const QStringList settingsShown = test::formState(*settings);

        r.newRun(p.levels[row(run)]);

        // A new field of quite another size, in lists of its own rows.
        if (p.levels[row(run)] > p.levels[row(run - 1)]) {
            EXPECT_GT(q.NumBnd, rowsBefore + 100);
        } else {
            EXPECT_LT(q.NumBnd + 100, rowsBefore);
        }
        // The rows are checked here; the ticks below run in any case, so that a
        // list left short is also read past its end where a sanitizer sees it.
        const ::testing::AssertionResult held = listsHoldTheFieldsRows(q);
        EXPECT_TRUE(held);
        if (held) {
            EXPECT_TRUE(everyRow(q, "no sighting distance, no seen or block-search mark", [&](std::size_t i) {
                return q.BndVis[i] == 0 && q.BndSeen[i] == 0 && q.BlockFound[i] == 0;
            }));
            EXPECT_TRUE(everyRow(q, "the spray copy is the band list as generated", [&](std::size_t i) {
                return q.SprayX[i] == q.BndX[i] && q.SprayY[i] == q.BndY[i] && q.SprayRad[i] == q.BndRad[i] &&
                       q.SpraySize[i] == q.BndSize[i];
            }));
        }

        // The settings screen comes forward as the user left it.
        EXPECT_EQ(r.settings(), settings);
        EXPECT_TRUE(settings->isVisible());
        EXPECT_EQ(settings->txtCluster->text(), cluster);
        EXPECT_EQ(test::formState(*settings), settingsShown);
        EXPECT_EQ(q.AirSearch, airSearch);
        EXPECT_EQ(q.RetainBnd, retain);
        EXPECT_EQ(q.ShowCoord, showCoord);
        EXPECT_EQ(q.LocalInfo, localInfo);
        EXPECT_EQ(q.RadVis, radVis);
        EXPECT_EQ(q.PerVis, perVis);
        EXPECT_EQ(q.SearchHr, searchHr);

        // The search screen is not loaded again: where it stood, its numbering, its clock and lists.
        EXPECT_EQ(r.search(), search);
        EXPECT_EQ(q.PosEast, east);
        EXPECT_EQ(q.PosSouth, south);
        EXPECT_EQ(q.CntTarg, cntTarg);
        EXPECT_EQ(q.CntFlag, cntFlag);
        EXPECT_EQ(q.LapseCnt, lapse);
        EXPECT_EQ(search->txtLapseHr->text(), lapseText);
        EXPECT_EQ(search->lstEast->items() + search->lstNorth->items(), clusterLists);
        EXPECT_TRUE(search->optPause->selected());
        EXPECT_TRUE(search->timMove->isActive());

        // Earlier targets keep their rows but have left the search view.
        EXPECT_TRUE(TargetRows::of(q) == earlierTargets);
        for (int k = 1; k <= 4; ++k)
            for (int t = 1; t <= kTargetRows; ++t) {
                EXPECT_EQ(q.FlagScrX[row(k)][row(t)], kNotPlanted);
                EXPECT_EQ(q.FlagScrY[row(k)][row(t)], kNotPlanted);
            }
        EXPECT_EQ(q.TargNo, targNo);
        EXPECT_EQ(q.ATreat, r.aTreat);
        EXPECT_EQ(q.ABndTreat, r.aBndTreat);
        EXPECT_EQ(q.NumBndTreat, r.numBndTreat);

        // The preview keeps its first painting.
        click(settings->cmdViewDist);
        EXPECT_EQ(r.preview(), preview);
        EXPECT_EQ(preview->canvas().image(), previewPicture);
        EXPECT_NE(drawnAfresh(drawPreview, q), previewPicture);
        click(preview->cmdReturn);

        // The third run turns the variable range over where the search type offers it.
        if (run == 2 && p.type == SearchType::Ground) click(settings->chkVRange);
        if (q.VRange == 1) rangeZeroed = true;

        r.runTo(Stage::Results);
        ASSERT_FALSE(HasFatalFailure());

        // The search went on over the new field within its rows, without a load.
        ASSERT_TRUE(listsHoldTheFieldsRows(q));
        EXPECT_EQ(r.search(), search);
        EXPECT_GT(q.LapseCnt, lapse);
        EXPECT_EQ(q.CntTarg, cntTarg + 1);
        EXPECT_TRUE(everyRow(q, "sighting distance stays 0", [&](std::size_t i) { return q.BndVis[i] == 0; }));
        if (rangeZeroed) {
            EXPECT_EQ(q.VisRange, 0);  // each band's own distance, 0 in this field
        }
        EXPECT_TRUE(everyRow(q, "not thinned by the share seen",
                             [&](std::size_t i) { return q.BndRad[i] == q.SprayRad[i]; }));
        EXPECT_TRUE(everyRow(q, "a block-search mark is the band's radius", [&](std::size_t i) {
            return q.BlockFound[i] == 0 || q.BlockFound[i] == q.BndRad[i];
        }));
        EXPECT_TRUE(everyRow(q, "a seen mark fits the band", [&](std::size_t i) {
            return q.BndSeen[i] == 0 ||
                   (q.RetainBnd == 1 && q.BndRad[i] != 0 && q.BndSeen[i] == seenMarkRadius(q.BndRad[i]));
        }));
        EXPECT_EQ(earlierTargets.targX[1], q.TargX[1]);  // the new target took a row of its own

        // The targets screen counted on, and sprayed the new field's copy.
        EXPECT_EQ(r.targets(), targets);
        EXPECT_EQ(q.TargNo, targNo + 1);
        EXPECT_EQ(r.spraysThisRun, 1);
        EXPECT_EQ(q.ATreat, r.aTreat);
        EXPECT_EQ(q.ABndTreat, r.aBndTreat);
        EXPECT_EQ(q.NumBndTreat, r.numBndTreat);

        // The distribution and results screens keep what they showed first.
        EXPECT_EQ(r.dist(), dist);
        EXPECT_EQ(dist->canvas().image(), distPicture);
        EXPECT_NE(drawnAfresh(drawDistribution, q), distPicture);
        EXPECT_EQ(r.results(), results);
        EXPECT_EQ(figureTexts(results), figures);
        EXPECT_NE(results->txtNumBndTreat->text(), QString::number(q.NumBndTreat));
    }
    EXPECT_EQ(r.s.quits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeFields, LaterRunsAcrossFields,
    ::testing::Values(ThreeRuns{"GroundVariableRangeHighLowHigh", SearchType::Ground, true, {High, Low, High}, 11},
                      ThreeRuns{"GroundFixedRangeLowHighLow", SearchType::Ground, false, {Low, High, Low}, 12},
                      ThreeRuns{"AirVariableRangeLowHighLow", SearchType::Air, true, {Low, High, Low}, 13},
                      ThreeRuns{"AirFixedRangeHighLowHigh", SearchType::Air, false, {High, Low, High}, 14}),
    [](const ::testing::TestParamInfo<ThreeRuns>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The title button pressed again while the first run stands at a given
// screen: the screens loaded by then keep their loads, the ones shown first
// in the second run load on the second field.

const char* stageName(Stage stage) {
    switch (stage) {
    case Stage::Settings: return "Settings";
    case Stage::Search: return "Search";
    case Stage::Targets: return "Targets";
    case Stage::Distribution: return "Distribution";
    case Stage::Results: return "Results";
    }
    return "";
}

void PrintTo(Stage stage, std::ostream* os) { *os << stageName(stage); }

class SecondRunFrom : public ::testing::TestWithParam<Stage> {
protected:
    Runs r{21, SearchType::Ground, false};
};

TEST_P(SecondRunFrom, ScreensLoadedBeforeKeepTheirLoadAndLaterOnesLoadOnTheNewField) {
    const Stage stage = GetParam();
    BasQor& q = r.q;
    ASSERT_NE(r.title, nullptr);
    r.newRun(High);
    r.runTo(stage);
    ASSERT_FALSE(HasFatalFailure());
    Find1* search = r.search();
    Control4* targets = r.targets();
    Dist3* dist = r.dist();
    const QImage distPicture = dist ? dist->canvas().image().copy() : QImage();
    const int16_t targNo = q.TargNo;

    r.newRun(Low);
    r.runTo(Stage::Results);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(r.settings()->txtCluster->text(), "High");
    ASSERT_TRUE(listsHoldTheFieldsRows(q));

    if (search) {
        EXPECT_EQ(r.search(), search);
        EXPECT_EQ(q.CntTarg, 3);  // one target in each run, numbered on
        EXPECT_TRUE(everyRow(q, "no sighting distance drawn", [&](std::size_t i) { return q.BndVis[i] == 0; }));
    } else {
        EXPECT_EQ(q.CntTarg, 2);
        EXPECT_TRUE(everyRow(q, "a sighting distance of 5 to 24",
                             [&](std::size_t i) { return q.BndVis[i] >= 5 && q.BndVis[i] <= 24; }));
    }
    if (targets) {
        EXPECT_EQ(r.targets(), targets);
        EXPECT_EQ(q.TargNo, targNo + 1);
    } else {
        EXPECT_EQ(q.TargNo, 1);  // loaded with 0, one target shown
    }
    if (dist) {
        EXPECT_EQ(r.dist(), dist);
        EXPECT_EQ(dist->canvas().image(), distPicture);
    } else {
        EXPECT_EQ(r.dist()->canvas().image(), drawnAfresh(drawDistribution, q));
    }
    // The results screen is first shown in the second run: figures of the second field.
    EXPECT_EQ(r.results()->txtNoBnd->text(), QString::number(liveBands(q)));
    EXPECT_EQ(r.results()->txtNumBndTreat->text(), QString::number(q.NumBndTreat));
    EXPECT_EQ(r.results()->txtAtreat->text(), QString::number(resultFigures(q).aTreat));
    EXPECT_EQ(q.ATreat, r.aTreat);
    EXPECT_EQ(q.NumBndTreat, r.numBndTreat);
}

INSTANTIATE_TEST_SUITE_P(FirstRunAt, SecondRunFrom,
                         ::testing::Values(Stage::Settings, Stage::Search, Stage::Targets, Stage::Distribution),
                         [](const ::testing::TestParamInfo<Stage>& info) {
                             return std::string(stageName(info.param));
                         });

// ---------------------------------------------------------------------------
// A screen closed with its close box after the first run and reached again in
// the second: loaded afresh, on the state of that moment.

struct Earlier {
    double lapse;
    int32_t aTreat;
    QImage previewPicture, distPicture;
    QStringList figures;
};

struct Reopening {
    const char* screen;
    std::function<void(Runs&)> reach;                  // from the second run's settings screen
    std::function<void(Runs&, const Earlier&)> check;  // once the screen is reached
};

void PrintTo(const Reopening& c, std::ostream* os) { *os << c.screen; }

class ClosedScreen : public ::testing::TestWithParam<Reopening> {
protected:
    Runs r{31, SearchType::Ground, false};
};

TEST_P(ClosedScreen, ReachedAgainLoadsAfreshOnTheCurrentState) {
    const Reopening& p = GetParam();
    ASSERT_NE(r.title, nullptr);
    r.newRun(High);
    r.runTo(Stage::Results);
    ASSERT_FALSE(HasFatalFailure());
    const Earlier earlier{r.q.LapseCnt, r.q.ATreat, r.preview()->canvas().image().copy(),
                          r.dist()->canvas().image().copy(), figureTexts(r.results())};

    Form* f = r.s.nav.find(p.screen);
    ASSERT_NE(f, nullptr);
    closeBox(f);
    EXPECT_EQ(r.s.nav.find(p.screen), nullptr);
    EXPECT_EQ(r.s.quits, 0);

    r.newRun(Low);
    p.reach(r);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(r.s.nav.find(p.screen), nullptr);
    EXPECT_TRUE(r.s.nav.find(p.screen)->isVisible());
    ASSERT_TRUE(listsHoldTheFieldsRows(r.q));
    p.check(r, earlier);
}

INSTANTIATE_TEST_SUITE_P(
    EachScreen, ClosedScreen,
    ::testing::Values(
        Reopening{"Select1a", [](Runs&) {},
                  [](Runs& r, const Earlier&) {
                      Select1a* st = r.settings();
                      // Back to the choice, with the second field's level and the design texts ...
                      EXPECT_EQ(st->txtCluster->text(), "Low");
                      EXPECT_TRUE(st->optAirSearch->isVisible());
                      EXPECT_TRUE(st->optGrdSearch->isVisible());
                      EXPECT_FALSE(st->hsbRange->isVisible());
                      EXPECT_EQ(st->txtRange->text(), "Text1");
                      EXPECT_EQ(st->hsbTime->value(), 12);
                      // ... while the settings keep every value.
                      EXPECT_EQ(r.q.VisRange, 30);
                      EXPECT_EQ(r.q.SearchHr, 30);
                      EXPECT_EQ(r.q.RetainBnd, 1);
                      EXPECT_EQ(r.q.LocalInfo, 1);
                  }},
        Reopening{"Preview", [](Runs& r) { click(r.settings()->cmdViewDist); },
                  [](Runs& r, const Earlier& e) {
                      const QImage now = r.preview()->canvas().image();
                      EXPECT_EQ(now, drawnAfresh(drawPreview, r.q));
                      EXPECT_NE(now, e.previewPicture);
                  }},
        Reopening{"Find1", [](Runs& r) { click(r.settings()->cmdContinue); },
                  [](Runs& r, const Earlier& e) {
                      BasQor& q = r.q;
                      Find1* f = r.search();
                      EXPECT_EQ(q.CntTarg, 1);
                      EXPECT_EQ(q.PosEast, q.StartEast);
                      EXPECT_EQ(q.PosSouth, q.StartSouth);
                      EXPECT_EQ(f->txtEast->text(), QString::number(q.StartEast));
                      EXPECT_EQ(q.LapseCnt, e.lapse);  // the clock lives as long as the program
                      EXPECT_TRUE(f->optPause->selected());
                      EXPECT_TRUE(f->timMove->isActive());
                      EXPECT_TRUE(everyRow(q, "a sighting distance of 5 to 24",
                                           [&](std::size_t i) { return q.BndVis[i] >= 5 && q.BndVis[i] <= 24; }));
                      EXPECT_TRUE(everyRow(q, "no block-search mark",
                                           [&](std::size_t i) { return q.BlockFound[i] == 0; }));
                      QStringList east;
                      for (int k = 1; k <= 6; ++k) east << QString::number(q.LocEast[row(k)]);
                      EXPECT_EQ(f->lstEast->items(), east);
                      // And it searches the new field as a first search does.
                      r.searchStep();
                      EXPECT_EQ(q.CntTarg, 2);
                      EXPECT_TRUE(listsHoldTheFieldsRows(q));
                  }},
        Reopening{"Control4", [](Runs& r) { click(r.search()->cmdEnd); },
                  [](Runs& r, const Earlier& e) {
                      Control4* c = r.targets();
                      EXPECT_EQ(r.q.TargNo, 0);
                      EXPECT_EQ(c->txtNumTarg->text(), "0");
                      EXPECT_EQ(c->txtArea->text(), "Area");
                      EXPECT_EQ(c->txtSpray->text(), "Spray");
                      EXPECT_EQ(r.q.ATreat, e.aTreat);
                      // The first target again, its area added once more.
                      click(c->cmdTargets);
                      EXPECT_EQ(r.q.TargNo, 1);
                      EXPECT_EQ(r.q.ATreat, e.aTreat + r.q.TargArea[1]);
                  }},
        Reopening{"Dist3", [](Runs& r) { click(r.targets()->cmdNext); },
                  [](Runs& r, const Earlier& e) {
                      const QImage now = r.dist()->canvas().image();
                      EXPECT_EQ(now, drawnAfresh(drawDistribution, r.q));
                      EXPECT_NE(now, e.distPicture);
                  }},
        Reopening{"Infestation5", [](Runs& r) { click(r.dist()->cmdNext); },
                  [](Runs& r, const Earlier& e) {
                      Infestation5* f = r.results();
                      EXPECT_EQ(f->txtNoBnd->text(), QString::number(liveBands(r.q)));
                      EXPECT_EQ(f->txtNumBndTreat->text(), QString::number(r.q.NumBndTreat));
                      EXPECT_NE(figureTexts(f), e.figures);
                  }}),
    [](const ::testing::TestParamInfo<Reopening>& info) { return std::string(info.param.screen); });

// ---------------------------------------------------------------------------
// Target numbers run on from field to field until the list of 20 is full.

TEST(ManyRuns, TargetsNumberOnAcrossFieldsUntilTheListIsFull) {
    Runs r{51, SearchType::Ground, false};
    BasQor& q = r.q;
    ASSERT_NE(r.title, nullptr);
    for (int run = 1; run <= kTargetRows; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        r.newRun(run % 2 == 1 ? High : Low);
        r.runTo(Stage::Targets);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(listsHoldTheFieldsRows(q));
        EXPECT_EQ(q.CntTarg, run + 1);
        EXPECT_EQ(q.TargNo, run);
    }
    EXPECT_EQ(q.NumBndTreat, r.numBndTreat);

    // One more field: the search goes on, but no row is left for a target ...
    r.newRun(Medium);
    click(r.settings()->cmdContinue);
    Find1* f = r.search();
    r.tick();
    EXPECT_FALSE(f->chkMark->isVisible());
    EXPECT_TRUE(f->lblListFull->isVisible());
    r.steer(Heading::SE, 20);
    click(f->chkBlock);
    r.tick();
    EXPECT_EQ(q.CntTarg, kTargetRows + 1);

    // ... nor for a review: the targets screen stays at the last one.
    click(f->cmdEnd);
    const int32_t aTreat = q.ATreat;
    click(r.targets()->cmdTargets);
    EXPECT_EQ(q.TargNo, kTargetRows);
    EXPECT_EQ(q.ATreat, aTreat);
    EXPECT_EQ(r.targets()->txtNumTarg->text(), QString::number(kTargetRows));

    // The distribution, first shown now, outlines all twenty on the last field.
    r.distributionStep();
    r.resultsStep();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(r.dist()->canvas().image(), drawnAfresh(drawDistribution, q));
    EXPECT_EQ(r.results()->txtAtreat->text(), QString::number(resultFigures(q).aTreat));
    EXPECT_EQ(r.results()->txtNumBndTreat->text(), QString::number(r.numBndTreat));
}

// ---------------------------------------------------------------------------

TEST(TitleScreenClosed, AfterTheFirstRunTheProgramRunsOn) {
    Runs r{41, SearchType::Ground, false};
    ASSERT_NE(r.title, nullptr);
    r.newRun(Medium);
    r.runTo(Stage::Search);
    ASSERT_FALSE(HasFatalFailure());

    int lastClosed = 0;
    QObject listening;  // the connection ends with the test
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &listening, [&] { ++lastClosed; });
    closeBox(r.title);
    EXPECT_EQ(r.s.nav.find("Find2"), nullptr);
    EXPECT_EQ(lastClosed, 0);
    EXPECT_FALSE(r.s.nav.ending());
    EXPECT_TRUE(r.settings()->isVisible());
    EXPECT_TRUE(r.search()->isVisible());
    EXPECT_TRUE(r.search()->timMove->isActive());

    // The run goes on to its end.
    r.reviewStep();
    r.distributionStep();
    r.resultsStep();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(r.s.quits, 0);
    click(r.results()->cmdNext);
    EXPECT_EQ(r.s.quits, 1);
    EXPECT_TRUE(r.s.nav.ending());
}

}  // namespace
