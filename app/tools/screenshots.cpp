// dorvak_screenshots: walks one run through the real screens the way a user
// would, with a fixed seed so the pictures come out the same every time, and
// saves each screen's image as <folder>/<screen>.png.
// Usage: dorvak_screenshots <folder>   (scripts/screenshots runs it headless)
#include <QApplication>
#include <QDir>
#include <QImageWriter>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/Program.h"
#include "field/Find2.h"
#include "results/Control4.h"
#include "results/Dist3.h"
#include "results/Infestation5.h"
#include "search/Describe1.h"
#include "search/Find1.h"
#include "search/Headings.h"
#include "search/Preview.h"
#include "search/Select1a.h"
#include "state/Random.h"
#include "ui/Application.h"
#include "ui/Navigator.h"
#include "ui/Printer.h"

using namespace dorvak;
using namespace dorvak::ui;

namespace {

constexpr uint32_t kSeed = 2026;
constexpr int kHalfSide = 72;    // half the side of the target square, field units
constexpr int kEdgeMargin = 320; // the cluster looked for keeps the view inside the field
constexpr int kGather = 150;     // radius of the neighbourhood counted around a band

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "dorvak_screenshots: %s\n", what);
    std::exit(1);
}

template <typename T>
T* shown(Navigator& nav, const char* name) {
    auto* f = nav.find<T>(name);
    if (!f) fail(name);
    if (!QTest::qWaitForWindowExposed(f)) fail("window not exposed");
    return f;
}

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
void click(CaptionedBox* b) { QTest::mouseClick(b->box(), Qt::LeftButton); }

// A thumb dragged from where it is to `to`.
void drag(HScrollBar* bar, int to) {
    bar->setSliderDown(true);
    bar->setSliderPosition(to);
    bar->setSliderDown(false);
}

void save(Form* form, const QString& folder, const char* name) {
    QCoreApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromUtf8(name) + ".png");
    QImageWriter writer(path, "png");
    writer.setQuality(0);  // PNG is lossless: this only asks for the strongest compression
    if (!writer.write(form->grab().toImage().convertToFormat(QImage::Format_RGB32)))
        fail(qPrintable(path + ": " + writer.errorString()));
    std::printf("%s\n", qPrintable(path));
}

// The search screen's clock is driven tick by tick here, so that no tick
// depends on how fast the machine is.
void tick(Find1* f, int n = 1) {
    for (int i = 0; i < n; ++i) f->timMove_Timer();
}

void steer(Find1* f, Heading h, int ticks) {
    click(f->option(h));
    tick(f, ticks);
}

void pause(Find1* f) {
    click(f->optPause);
    tick(f);
}

// A box ticked with the searcher paused, and the tick that acts on it.
void pausedClick(Find1* f, CaptionedBox* box) {
    pause(f);
    click(box);
    tick(f);
}

// Walks the searcher to about (east, south): diagonally first, then straight.
void walkTo(Find1* f, const BasQor& q, int east, int south) {
    const int de = east - q.PosEast, ds = south - q.PosSouth;
    const int diag = std::min(std::abs(de), std::abs(ds)) / 2;
    if (diag > 0) {
        const Heading h = de >= 0 ? (ds >= 0 ? Heading::SE : Heading::NE) : (ds >= 0 ? Heading::SW : Heading::NW);
        steer(f, h, diag);
    }
    const int re = east - q.PosEast, rs = south - q.PosSouth;
    if (std::abs(re) >= 3) steer(f, re > 0 ? Heading::E : Heading::W, std::abs(re) / 3);
    if (std::abs(rs) >= 3) steer(f, rs > 0 ? Heading::S : Heading::N, std::abs(rs) / 3);
}

// Rows of the spray copy (the bands as generated), never past its end.
int sprayRows(const BasQor& q) { return rowsHeld(q.NumBnd, {&q.SprayX, &q.SprayY, &q.SprayRad, &q.SpraySize}); }

struct Spot {
    int east = 0, south = 0;
};

// The band with the most bands around it, away from the field's edges: a
// place where a searcher who knows the clusters would go.
Spot crowdedSpot(const BasQor& q) {
    Spot best{1250, 1250};
    int most = -1;
    const int n = sprayRows(q);
    for (int i = 1; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (q.SprayRad[r] == 0) continue;
        const int x = q.SprayX[r], y = q.SprayY[r];
        if (x < kEdgeMargin || y < kEdgeMargin || x > 2500 - kEdgeMargin || y > 2500 - kEdgeMargin) continue;
        int around = 0;
        for (int j = 1; j <= n; ++j) {
            const auto uj = static_cast<std::size_t>(j);
            if (q.SprayRad[uj] == 0) continue;
            const int dx = q.SprayX[uj] - x, dy = q.SprayY[uj] - y;
            if (dx * dx + dy * dy <= kGather * kGather) ++around;
        }
        if (around > most) {
            most = around;
            best = {x, y};
        }
    }
    return best;
}

// True when no band lies within a few units of the place.
bool clearOfBands(const BasQor& q, int east, int south) {
    for (int i = 1, n = sprayRows(q); i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (q.SprayRad[r] == 0) continue;
        const int dx = q.SprayX[r] - east, dy = q.SprayY[r] - south, reach = q.SprayRad[r] + 8;
        if (dx * dx + dy * dy <= reach * reach) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dorvak_screenshots <output folder>\n");
        return 2;
    }
    auto app = makeApplication(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) fail("cannot make the output folder");

    SeededRandom rnd(kSeed);
    KeepingPrinter printer;
    Program program(rnd, printer);
    Navigator& nav = program.nav;
    BasQor& q = program.q;
    nav.setQuit([] {});

    // Title
    if (!nav.show("Find2")) fail("Find2");
    auto* title = shown<Find2>(nav, "Find2");
    save(title, out, "Find2");
    click(title->cmdContinue);

    // Settings: a ground search seeing 500 m for 20 hours, bands kept, coordinates and every cluster shown.
    auto* settings = shown<Select1a>(nav, "Select1a");
    click(settings->optGrdSearch);
    drag(settings->hsbRange, 500);
    drag(settings->hsbTime, 20);
    click(settings->chkShow);
    click(settings->chkCoord);
    click(settings->chkAll);
    save(settings, out, "Select1a");

    click(settings->cmdViewDist);
    auto* preview = shown<Preview>(nav, "Preview");
    save(preview, out, "Preview");
    click(preview->cmdReturn);
    click(settings->cmdContinue);

    // Search
    auto* search = shown<Find1>(nav, "Find1");
    search->timMove->stop();  // ticks come from tick() alone
    tick(search);

    // Drive to where the bands gather, searching a block on the way in.
    const Spot spot = crowdedSpot(q);
    walkTo(search, q, spot.east - 3 * kHalfSide, spot.south);
    walkTo(search, q, spot.east - kHalfSide, spot.south);
    pausedClick(search, search->chkBlock);
    walkTo(search, q, spot.east, spot.south);

    // Mark a target: a square around the spot, red flags in opposite corners.
    pausedClick(search, search->chkMark);
    walkTo(search, q, spot.east - kHalfSide, spot.south - kHalfSide);
    for (Heading side : {Heading::E, Heading::S, Heading::W}) {
        pausedClick(search, search->chkFlag);
        steer(search, side, 2 * kHalfSide / 3);
    }
    pausedClick(search, search->chkFlag);  // the fourth flag releases the pause
    click(search->chkConfirm);
    tick(search);

    // Back into the square, stopping where the searcher's dot is not hidden
    // under a band, and a last block search there, paused.
    int back = kHalfSide / 2;
    for (int n = back; n > back / 2; --n) {
        if (clearOfBands(q, q.PosEast + 2 * n, q.PosSouth - 2 * n)) {
            back = n;
            break;
        }
    }
    steer(search, Heading::NE, back);
    pausedClick(search, search->chkBlock);
    save(search, out, "Find1");

    click(search->cmdDescribe);
    auto* describe = shown<Describe1>(nav, "Describe1");
    save(describe, out, "Describe1");
    click(describe->cmdReturn);
    click(search->cmdEnd);

    // Targets: the target reviewed and the bands inside it sprayed, one press each.
    auto* targets = shown<Control4>(nav, "Control4");
    click(targets->cmdTargets);
    const int tx = q.TargX[1], ty = q.TargY[1];
    for (int i = 1, n = sprayRows(q); i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (q.SprayRad[r] == 0 || q.SpraySize[r] == 0) continue;
        const int px = q.SprayX[r] - tx + 270, py = q.SprayY[r] - ty + 270;
        if (std::abs(px - 270) < kHalfSide && std::abs(py - 270) < kHalfSide)
            QTest::mousePress(targets, Qt::LeftButton, {}, QPoint(px, py));
    }
    save(targets, out, "Control4");
    click(targets->cmdNext);

    auto* dist = shown<Dist3>(nav, "Dist3");
    save(dist, out, "Dist3");
    click(dist->cmdNext);

    auto* results = shown<Infestation5>(nav, "Infestation5");
    save(results, out, "Infestation5");
    click(results->cmdNext);  // "End"
    return nav.ending() ? 0 : 1;
}
