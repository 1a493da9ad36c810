// One whole run through the real screens, from the title screen to "End":
// a ground search steered by hand with a block search, two targets marked and
// confirmed, both reviewed and sprayed by mouse presses, the distribution and
// results screens printed. The results screen's figures are checked against
// figures the test works out itself from what it saw on the way.
//
// Nothing here runs the event loop once the title is up, so the search
// screen's real 100 ms timer never fires: the test runs every tick itself and
// knows exactly how far the searcher went and what the clock must show.
#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <vector>

#include "field/Find2.h"
#include "results/Control4.h"
#include "results/Dist3.h"
#include "results/Infestation5.h"
#include "search/Find1.h"
#include "search/Select1a.h"
#include "support/ScreenFixture.h"

using namespace dorvak;
using namespace dorvak::ui;

// Texts in failure messages as text.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
void click(CaptionedBox* b) { QTest::mouseClick(b->box(), Qt::LeftButton); }

// units / 10^k as the screens write numbers: the shortest decimal form with
// the user's decimal point ("2.57", "1.6", "4", "0.05"); units >= 0.
QString decimalText(long long units, int k) {
    long long scale = 1;
    for (int i = 0; i < k; ++i) scale *= 10;
    QString text = QString::number(units / scale);
    const long long frac = units % scale;
    if (frac == 0) return text;
    QString digits = QString::number(frac).rightJustified(k, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    return text + QLocale().decimalPoint() + digits;
}

// A figure cut to k decimals, floor(x × 10^k) / 10^k, as the screens write it;
// `scaled` is x × 10^k, worked out in the order the figure's formula gives.
QString cutText(double scaled, int k) { return decimalText(static_cast<long long>(std::floor(scaled)), k); }

// A size in quarter-hectares shown in hectares.
QString hectaresText(long long quarters) { return decimalText(quarters * 25, 2); }

// n / d to the nearest whole number, halves to even (n >= 0, d > 0).
long long roundHalfEven(long long n, long long d) {
    const long long whole = n / d, rest = n % d;
    if (2 * rest > d || (2 * rest == d && whole % 2 == 1)) return whole + 1;
    return whole;
}

struct Pt {
    int e = 0, s = 0;
};

// A row of the band list as generated (the spray copy before any spraying).
struct Band {
    int x = 0, y = 0, rad = 0, size = 0;
    bool sprayed = false;
};
using Field = std::vector<Band>;  // rows 0..NumBnd; row 0 unused

bool live(const Band& b) { return b.rad != 0 && !b.sprayed; }

Field fieldAsGenerated(const BasQor& q) {
    Field f(static_cast<size_t>(q.NumBnd) + 1);
    for (size_t i = 1; i < f.size(); ++i) f[i] = {q.SprayX[i], q.SprayY[i], q.SprayRad[i], q.SpraySize[i]};
    return f;
}

int bandsNear(const Field& f, Pt c, int reach) {
    return static_cast<int>(std::count_if(f.begin() + 1, f.end(), [&](const Band& b) {
        return live(b) && std::abs(b.x - c.e) <= reach && std::abs(b.y - c.s) <= reach;
    }));
}

int chebyshev(Pt a, Pt b) { return std::max(std::abs(a.e - b.e), std::abs(a.s - b.s)); }

// The band centre nearest `from`, at least `apart` from it and well inside the
// field, with at least `bands` bands within 100 units on both axes.
std::optional<Pt> nearestRichSpot(const Field& f, Pt from, int bands, int apart = 0) {
    std::optional<Pt> best;
    for (size_t i = 1; i < f.size(); ++i) {
        const Pt c{f[i].x, f[i].y};
        if (!live(f[i]) || c.e < 300 || c.e > 2200 || c.s < 300 || c.s > 2200) continue;
        if (chebyshev(c, from) < apart || (best && chebyshev(c, from) >= chebyshev(*best, from))) continue;
        if (bandsNear(f, c, 100) >= bands) best = c;
    }
    return best;
}

// The steps of the headings the test drives with, in field units.
Pt stepOf(Heading h) {
    switch (h) {
    case Heading::N: return {0, -3};
    case Heading::S: return {0, 3};
    case Heading::E: return {3, 0};
    case Heading::W: return {-3, 0};
    case Heading::NE: return {2, -2};
    case Heading::SE: return {2, 2};
    case Heading::SW: return {-2, 2};
    case Heading::NW: return {-2, -2};
    default: return {};
    }
}

struct Leg {
    Heading h;
    int ticks;
};

// The search as the test drives it, with where the searcher must stand and
// what the clock must hold: 3 units a moving tick, 4400 a block search.
struct Drive {
    Drive(Find1* form, BasQor& state) : f(form), q(state), at{state.StartEast, state.StartSouth} {}
    Find1* f;
    BasQor& q;
    Pt at;  // the search starts at the start position
    long long clock = 0;
    std::optional<long long> clockShown;  // the clock at the last moving tick, which the read-outs show
    int flagsPlanted = 0;

    void movingTick() {
        f->timMove_Timer();
        clock += 3;
        clockShown = clock;
    }
    // Steers `ticks` moving ticks on heading h, then pauses.
    void leg(Leg l) {
        if (l.ticks == 0) return;
        click(f->option(l.h));
        for (int i = 0; i < l.ticks; ++i) {
            movingTick();
            at.e += stepOf(l.h).e;
            at.s += stepOf(l.h).s;
        }
        click(f->optPause);
        f->timMove_Timer();
    }
    // Diagonally first, then straight on; ends within 2 units of the goal on each axis.
    void goTo(Pt goal) {
        const int dx = goal.e - at.e, dy = goal.s - at.s;
        const Heading diagonal =
            dx >= 0 ? (dy >= 0 ? Heading::SE : Heading::NE) : (dy >= 0 ? Heading::SW : Heading::NW);
        leg({diagonal, std::min(std::abs(dx), std::abs(dy)) / 2});
        const int rx = goal.e - at.e, ry = goal.s - at.s;
        leg({rx >= 0 ? Heading::E : Heading::W, std::abs(rx) / 3});
        leg({ry >= 0 ? Heading::S : Heading::N, std::abs(ry) / 3});
    }
    void blockSearch() {
        click(f->chkBlock);
        f->timMove_Timer();  // paused: the block search runs, the clock is not shown
        clock += 4400;
    }
    // Plants the next flag where the searcher stands and returns its place.
    Pt plantFlag() {
        click(f->chkFlag);
        ++flagsPlanted;
        if (flagsPlanted % 4 == 0) {
            movingTick();  // the fourth flag releases the pause: that tick moves, with no heading
        } else {
            f->timMove_Timer();
        }
        return at;
    }
    // Marks one target: a flag where the searcher stands, then one after each group of legs.
    std::array<Pt, 4> markTarget(const std::array<std::vector<Leg>, 3>& between) {
        click(f->chkMark);
        f->timMove_Timer();
        EXPECT_TRUE(f->lblMarking->isVisible());
        std::array<Pt, 4> flags{};
        flags[0] = plantFlag();
        for (size_t k = 0; k < 3; ++k) {
            for (const Leg& l : between[k]) leg(l);
            flags[k + 1] = plantFlag();
        }
        EXPECT_TRUE(f->chkConfirm->isVisible());
        EXPECT_EQ(f->optPause->group()->selected(), nullptr);  // the pause is released
        click(f->chkConfirm);
        EXPECT_FALSE(f->chkConfirm->isVisible());
        return flags;
    }
    void expectReadOuts() const {
        EXPECT_EQ(f->txtEast->text(), QString::number(at.e));
        EXPECT_EQ(f->txtSouth->text(), QString::number(at.s));
        EXPECT_EQ(q.PosEast, at.e);
        EXPECT_EQ(q.PosSouth, at.s);
        EXPECT_EQ(q.LapseCnt, static_cast<double>(clock));
        if (!clockShown) {
            // The clock is first shown by a moving tick.
            EXPECT_EQ(f->txtLapseHr->text(), "Lapse");
            EXPECT_EQ(f->txtHrLeft->text(), "Hr left");
            return;
        }
        // 15 clock units are a hundredth of an hour.
        const long long hundredths = *clockShown / 15;
        EXPECT_EQ(f->txtLapseHr->text(), decimalText(hundredths, 2));
        EXPECT_EQ(f->txtHrLeft->text(), decimalText(q.SearchHr * 100LL - hundredths, 2));
    }
};

// The centre of a target: the floor of the mean of its flags on each axis.
Pt centreOf(const std::array<Pt, 4>& f) {
    return {static_cast<int>(std::floor((f[0].e + f[1].e + f[2].e + f[3].e) / 4.0)),
            static_cast<int>(std::floor((f[0].s + f[1].s + f[2].s + f[3].s) / 4.0))};
}

// Hectares of a target whose diagonal from flag 1 to flag 3 is upright or
// level: the two triangles on that diagonal, each floored to whole hectares
// (100 px²) before its size is taken, so a triangle of -150 px² counts 2 ha.
int areaOf(const std::array<Pt, 4>& f) {
    const auto ha = [](double px2) { return static_cast<int>(std::abs(std::floor(px2 / 100))); };
    if (f[0].e == f[2].e) {
        const double d = f[2].s - f[0].s;
        return ha(d * (f[1].e - f[0].e) / 2) + ha(d * (f[3].e - f[0].e) / 2);
    }
    EXPECT_EQ(f[0].s, f[2].s) << "the test marks only upright or level diagonals";
    const double d = f[2].e - f[0].e;
    return ha((f[1].s - f[0].s) * d / 2) + ha((f[3].s - f[0].s) * d / 2);
}

// What the test has counted of the spraying.
struct Tally {
    long long quarters = 0;  // band size sprayed in the run
    int bands = 0;           // bands sprayed in the run
    long long onShow = 0;    // band size sprayed in the target on show
};

// The target on show as the test sees it.
struct OnShow {
    Control4* f;
    BasQor& q;
    Field& field;
    Pt centre;
    int area;

    QPoint pixelOf(const Band& b) const { return {b.x - centre.e + 270, b.y - centre.s + 270}; }
    // A press there reaches the form itself, not one of its controls.
    bool pressable(QPoint p) const {
        return p.x() >= 3 && p.x() < 580 && p.y() >= 3 && p.y() < 570 && !f->childAt(p);
    }

    // Rows whose centre lies within 3 px of the point on both axes.
    std::vector<size_t> bandsUnder(QPoint p) const {
        std::vector<size_t> rows;
        for (size_t i = 1; i < field.size(); ++i) {
            const QPoint c = pixelOf(field[i]);
            if (live(field[i]) && std::abs(c.x() - p.x()) <= 3 && std::abs(c.y() - p.y()) <= 3) rows.push_back(i);
        }
        return rows;
    }
    // Live bands on show that a press can reach, nearest the target's centre first.
    std::vector<size_t> bandsOnView() const {
        std::vector<size_t> rows;
        for (size_t i = 1; i < field.size(); ++i)
            if (live(field[i]) && pressable(pixelOf(field[i]))) rows.push_back(i);
        const auto dist = [&](size_t i) { return std::abs(field[i].x - centre.e) + std::abs(field[i].y - centre.s); };
        std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) { return dist(a) < dist(b); });
        return rows;
    }

    // Presses a mouse button at p and checks what it sprayed against the
    // test's own copy of the field; returns the rows sprayed.
    std::vector<size_t> pressAt(QPoint p, Tally& t) {
        EXPECT_TRUE(pressable(p)) << p.x() << "," << p.y();
        const std::vector<size_t> expected = bandsUnder(p);
        const std::vector<int16_t> sizesBefore = q.SpraySize;
        const QString spray = f->txtSpray->text(), tot = f->txtTotSpray->text(), perc = f->txtPerc->text();

        QTest::mouseClick(f, Qt::LeftButton, {}, p);

        std::vector<size_t> hit;
        long long quarters = 0;
        for (size_t i = 1; i < field.size(); ++i) {
            if (sizesBefore[i] == 0 || q.SpraySize[i] != 0) continue;
            hit.push_back(i);
            quarters += sizesBefore[i];
            EXPECT_EQ(sizesBefore[i], field[i].size) << "row " << i;
            EXPECT_EQ(q.SprayX[i], 0);
            EXPECT_EQ(q.SprayY[i], 0);
            EXPECT_EQ(q.SprayRad[i], field[i].rad);  // a sprayed band keeps its radius
            field[i].sprayed = true;
        }
        EXPECT_EQ(hit, expected) << "press at " << p.x() << "," << p.y();
        t.quarters += quarters;
        t.bands += static_cast<int>(hit.size());
        t.onShow += quarters;
        EXPECT_EQ(q.ABndTreat, t.quarters);
        EXPECT_EQ(q.NumBndTreat, t.bands);
        if (hit.empty()) {
            EXPECT_EQ(f->txtSpray->text(), spray);
            EXPECT_EQ(f->txtTotSpray->text(), tot);
            EXPECT_EQ(f->txtPerc->text(), perc);
        } else {
            // Rows are sprayed in row order: the box shows the band of the last row hit.
            EXPECT_EQ(f->txtSpray->text(), hectaresText(sizesBefore[hit.back()]));
            EXPECT_EQ(f->txtTotSpray->text(), hectaresText(t.onShow));
            // Band area sprayed as a share of the target's area, cut to one decimal:
            // quarters / 4 ha of area ha, in per cent, is quarters * 250 / area tenths.
            EXPECT_EQ(f->txtPerc->text(), cutText(t.onShow * 250.0 / area, 1));
        }
        return hit;
    }
};

// Target 1, diagonal 1-3 upright and 185 units long, flag 2 85 east of it and
// flag 4 94 west: 185 × 85 / 2 = 7862.5 px² gives 78 ha, −185 × 94 / 2 = −8695 px²
// gives 87 ha (floored before its size is taken); 165 ha in all. The flags'
// mean lies (−2.25, 91.75) from flag 1, so the centre is 3 west and 91 south.
const std::array<std::vector<Leg>, 3> kTarget1 = {{
    {{Heading::SE, 41}, {Heading::E, 1}, {Heading::S, 3}},  // flag 2 at (85, 91) from flag 1
    {{Heading::SW, 41}, {Heading::W, 1}, {Heading::S, 4}},  // flag 3 at (0, 185)
    {{Heading::NW, 47}},                                    // flag 4 at (−94, 91)
}};
const Pt kTarget1FromFlag1{-3, 91};

// Target 2, diagonal 1-3 level and 153 units long, flag 2 36 north of it and
// flag 4 75 south: −36 × 153 / 2 = −2754 px² gives 28 ha, 75 × 153 / 2 = 5737.5 px²
// gives 57 ha; 85 ha. With target 1 that makes 250 ha, 2.5 sq km, which the
// results round to even, 2. The flags' mean lies (75.75, 9.75) from flag 1.
const std::array<std::vector<Leg>, 3> kTarget2 = {{
    {{Heading::NE, 18}, {Heading::E, 13}},                  // flag 2 at (75, −36) from flag 1
    {{Heading::SE, 18}, {Heading::E, 14}},                  // flag 3 at (153, 0)
    {{Heading::SW, 36}, {Heading::W, 2}, {Heading::S, 1}},  // flag 4 at (75, 75)
}};
const Pt kTarget2FromFlag1{75, 9};

}  // namespace

TEST(WholeRun, TitleToEnd) {
    SeededRandom rnd(2026);
    test::Screens s(rnd);
    BasQor& q = s.q;

    // Title: a field of high clustering, chosen as the user may.
    auto* title = s.show<Find2>("Find2");
    ASSERT_NE(title, nullptr);
    click(title->chkClust);
    click(title->optHigh);
    click(title->cmdContinue);
    EXPECT_EQ(q.ClustLevel, 1);
    ASSERT_GT(q.NumBnd, 0);
    Field field = fieldAsGenerated(q);
    for (size_t i = 1; i < field.size(); ++i) {
        // The band list and the map copy hold the same bands as the spray copy.
        ASSERT_EQ(q.BndRad[i], field[i].rad) << "row " << i;
        ASSERT_EQ(q.MapRad[i] != 0, field[i].rad != 0) << "row " << i;
    }

    // Settings: a ground search, 237 m of sight (23 field units), 20 hours,
    // bands found kept, coordinates and every major cluster listed, variable range.
    auto* settings = s.nav.find<Select1a>("Select1a");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->txtCluster->text(), "High");
    click(settings->optGrdSearch);
    EXPECT_FALSE(settings->optAirSearch->isVisible());
    test::dragThumb(settings->hsbRange, 237);
    test::dragThumb(settings->hsbTime, 20);
    EXPECT_EQ(settings->txtRange->text(), "237");
    EXPECT_EQ(settings->txtTime->text(), "20");
    click(settings->chkShow);
    click(settings->chkCoord);
    ASSERT_TRUE(settings->chkAll->isVisible());
    click(settings->chkAll);
    click(settings->chkVRange);
    EXPECT_EQ(q.VisRange, 23);
    EXPECT_EQ(q.SearchHr, 20);
    EXPECT_EQ(q.LocalInfo, 1);
    EXPECT_EQ(q.VRange, 1);
    click(settings->cmdContinue);
    EXPECT_EQ(q.RetainBnd, 1);
    EXPECT_EQ(q.ShowCoord, 1);

    auto* search = s.nav.find<Find1>("Find1");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->optPause->selected());
    QStringList east, north;
    for (int k = 1; k <= q.NumBlk; ++k) {
        east << QString::number(q.LocEast[k]);
        north << QString::number(q.LocNorth[k]);
    }
    EXPECT_EQ(search->lstEast->items(), east);
    EXPECT_EQ(search->lstNorth->items(), north);

    // The search starts on a band of a block, so bands lie round the start:
    // steer to the nearest spot with a few bands close together, and to a
    // second such spot clear of the first target.
    Drive drive(search, q);
    const std::optional<Pt> spot1 = nearestRichSpot(field, drive.at, 4);
    ASSERT_TRUE(spot1) << "no band-rich spot in the field";
    const std::optional<Pt> spot2 = nearestRichSpot(field, *spot1, 4, 250);
    ASSERT_TRUE(spot2) << "no second band-rich spot in the field";

    drive.goTo(*spot1);
    drive.expectReadOuts();

    // A block search where the first target will stand: every band whose centre
    // lies within 105 units of the searcher on both axes is found, at a cost of
    // 4400 clock units that the read-outs show only at the next moving tick.
    const QString lapseBefore = search->txtLapseHr->text();
    drive.blockSearch();
    EXPECT_EQ(q.LapseCnt, static_cast<double>(drive.clock));
    EXPECT_EQ(search->txtLapseHr->text(), lapseBefore);
    EXPECT_EQ(search->chkBlock->value(), 0);
    int found = 0;
    for (size_t i = 1; i < field.size(); ++i) {
        const bool inSquare = std::abs(field[i].x - drive.at.e) <= 105 && std::abs(field[i].y - drive.at.s) <= 105;
        const int mark = inSquare ? field[i].rad : 0;
        EXPECT_EQ(q.BlockFound[i], mark) << "row " << i;
        if (mark != 0) ++found;
    }
    EXPECT_GT(found, 0);

    // Target 1 round the spot searched.
    drive.goTo({spot1->e - kTarget1FromFlag1.e, spot1->s - kTarget1FromFlag1.s});
    drive.expectReadOuts();  // the block search's hours now show
    const std::array<Pt, 4> flags1 = drive.markTarget(kTarget1);
    const Pt centre1 = centreOf(flags1);
    EXPECT_EQ(centre1.e, flags1[0].e + kTarget1FromFlag1.e);
    EXPECT_EQ(centre1.s, flags1[0].s + kTarget1FromFlag1.s);
    const int area1 = areaOf(flags1);
    EXPECT_EQ(area1, 165);

    // Target 2 round the second spot.
    drive.goTo({spot2->e - kTarget2FromFlag1.e, spot2->s - kTarget2FromFlag1.s});
    const std::array<Pt, 4> flags2 = drive.markTarget(kTarget2);
    const Pt centre2 = centreOf(flags2);
    EXPECT_EQ(centre2.e, flags2[0].e + kTarget2FromFlag1.e);
    EXPECT_EQ(centre2.s, flags2[0].s + kTarget2FromFlag1.s);
    const int area2 = areaOf(flags2);
    EXPECT_EQ(area2, 85);

    EXPECT_EQ(q.CntTarg, 3);
    for (auto [t, flags, centre] : {std::tuple{1, flags1, centre1}, std::tuple{2, flags2, centre2}}) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(q.FlagX[k + 1][t], flags[k].e) << "target " << t << " flag " << k + 1;
            EXPECT_EQ(q.FlagY[k + 1][t], flags[k].s) << "target " << t << " flag " << k + 1;
        }
        EXPECT_EQ(q.TargX[t], centre.e);
        EXPECT_EQ(q.TargY[t], centre.s);
    }
    // Paused, so the search stands still behind the later screens.
    click(search->optPause);
    search->timMove_Timer();
    drive.expectReadOuts();

    // Targets: each review shows the target's area; presses spray the bands under them.
    click(search->cmdEnd);
    auto* targets = s.nav.find<Control4>("Control4");
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->txtNumTarg->text(), "0");
    Tally tally;

    click(targets->cmdTargets);
    EXPECT_EQ(targets->txtNumTarg->text(), "1");
    EXPECT_EQ(targets->txtArea->text(), decimalText(area1, 2));
    EXPECT_EQ(q.TargArea[1], area1);
    EXPECT_EQ(q.ATreat, area1);
    {
        OnShow view{targets, q, field, centre1, area1};
        tally.onShow = 0;
        const std::vector<size_t> near = view.bandsOnView();
        // First a band with no other centre close by, so a second press on it meets nothing.
        const auto alone = std::find_if(near.begin(), near.end(), [&](size_t i) {
            const QPoint p = view.pixelOf(field[i]) + QPoint(3, 3);
            return view.pressable(p) && view.bandsUnder(p).size() == 1 && view.bandsUnder(p - QPoint(3, 3)).size() == 1;
        });
        ASSERT_NE(alone, near.end()) << "no band on the first target's view";
        const size_t first = *alone;
        const QPoint firstAt = view.pixelOf(field[first]) + QPoint(3, 3);  // the corner of the hit square
        EXPECT_EQ(view.pressAt(firstAt, tally), std::vector<size_t>{first});
        const auto next = std::find_if(near.begin(), near.end(), [&](size_t i) { return live(field[i]); });
        ASSERT_NE(next, near.end());
        EXPECT_FALSE(view.pressAt(view.pixelOf(field[*next]), tally).empty());

        // On a band's disc but 4 px from its centre: nothing.
        const std::vector<size_t> left = view.bandsOnView();
        const auto wide = std::find_if(left.begin(), left.end(), [&](size_t i) {
            const QPoint p = view.pixelOf(field[i]) + QPoint(4, 0);
            return field[i].rad >= 5 && view.pressable(p) && view.bandsUnder(p).empty();
        });
        ASSERT_NE(wide, left.end());
        EXPECT_TRUE(view.pressAt(view.pixelOf(field[*wide]) + QPoint(4, 0), tally).empty());
        // Where the first band was: it is gone.
        EXPECT_TRUE(view.pressAt(firstAt, tally).empty());
    }

    click(targets->cmdTargets);
    EXPECT_EQ(targets->txtNumTarg->text(), "2");
    EXPECT_EQ(targets->txtArea->text(), decimalText(area2, 2));
    EXPECT_EQ(q.TargArea[2], area2);
    EXPECT_EQ(q.ATreat, area1 + area2);
    {
        OnShow view{targets, q, field, centre2, area2};
        tally.onShow = 0;  // the target's tally starts again
        for (int n = 0; n < 2; ++n) {
            const std::vector<size_t> near = view.bandsOnView();
            ASSERT_FALSE(near.empty()) << "no band left on the second target's view";
            EXPECT_FALSE(view.pressAt(view.pixelOf(field[near.front()]), tally).empty());
        }
    }
    ASSERT_GE(tally.bands, 4);

    // Distribution: both outlines over the bands, sprayed ones still drawn.
    click(targets->cmdNext);
    auto* dist = s.nav.find<Dist3>("Dist3");
    ASSERT_NE(dist, nullptr);
    click(dist->cmdPrint);
    ASSERT_EQ(s.printer.pages.size(), 1u);
    const QImage map = s.printer.pages[0];
    for (const auto& flags : {flags1, flags2}) {
        for (const Pt& fl : flags) EXPECT_EQ(map.pixel(fl.e / 5, fl.s / 5) & 0xFFFFFFu, 0u) << fl.e << "," << fl.s;
    }
    for (size_t i = 1; i < field.size(); ++i) {
        if (!field[i].sprayed) continue;
        EXPECT_EQ(map.pixel(q.MapX[i], q.MapY[i]) & 0xFFFFFFu, 0u) << "row " << i;
    }
    click(dist->cmdNext);

    // Results, worked out from what the run showed: the bands as generated (a
    // ground search removes none), the two areas reviewed and the sizes sprayed.
    int noBnd = 0;
    long long sumRad2 = 0;
    for (size_t i = 1; i < field.size(); ++i) {
        if (field[i].rad == 0) continue;
        ++noBnd;
        sumRad2 += field[i].rad * field[i].rad;
    }
    // A band of radius r field units (10 m) covers 3.142 r² / 100 ha; the field is 62,500 ha.
    const double bndHa = static_cast<double>(sumRad2) * 3.142 / 100;
    const long long aTreatKm = roundHalfEven(area1 + area2, 100);  // ha to sq km
    const long long aBndHa = roundHalfEven(tally.quarters, 4);     // quarter-hectares to ha
    EXPECT_EQ(aTreatKm, 2);                                        // 2.5 rounds to even

    auto* results = s.nav.find<Infestation5>("Infestation5");
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->txtNoBnd->text(), QString::number(noBnd));
    EXPECT_EQ(results->txtNewBandPC->text(), cutText(bndHa / 625 * 100, 2));
    EXPECT_EQ(results->txtAreaBnd->text(), cutText(bndHa, 0));
    EXPECT_EQ(results->txtMeanBnd->text(), cutText(bndHa * 100 / noBnd, 2));
    EXPECT_EQ(results->txtAtreat->text(), QString::number(aTreatKm));
    EXPECT_EQ(results->txtAreaBndTreat->text(), QString::number(aBndHa));
    EXPECT_EQ(results->txtNumBndTreat->text(), QString::number(tally.bands));
    // Band area treated over area treated (1 sq km = 100 ha), in per cent, to one decimal.
    EXPECT_EQ(results->txtMeanPerc->text(), cutText(aBndHa * 10.0 / aTreatKm, 1));
    // Area treated over the field's 625 sq km, in per cent, to one decimal.
    EXPECT_EQ(results->txtPercAT->text(), cutText(aTreatKm * 1000.0 / 625, 1));
    // Band area treated over the field's band area, in whole per cent.
    EXPECT_EQ(results->txtPercTreat->text(), cutText(aBndHa * 100.0 / bndHa, 0));
    click(results->cmdPrint);
    EXPECT_EQ(s.printer.pages.size(), 2u);

    // The search screen's timer still runs behind the last screens until the end.
    EXPECT_TRUE(search->timMove->isActive());
    click(results->cmdNext);
    EXPECT_TRUE(s.nav.ending());
    EXPECT_EQ(s.quits, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList left = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](QWidget* w) { return w->isVisible(); }));
    for (const char* name : {"Find2", "Select1a", "Find1", "Control4", "Dist3", "Infestation5"})
        EXPECT_EQ(s.nav.find(name), nullptr) << name;
}
