// Random user actions across whatever screens are open, many thousands of
// them, with the scenario state checked after every one.
//
// DORVAK_ROBUST_EVENTS (default 10000) sets the number of actions per seed,
// DORVAK_ROBUST_SEED (default 1) the first seed and DORVAK_ROBUST_SEEDS
// (default 1) how many seeds follow it, e.g.
//   DORVAK_ROBUST_EVENTS=200000 DORVAK_ROBUST_SEED=7 build/tests/app_robustness_test
// A failure names the seed and the action, with the actions that led to it;
// DORVAK_ROBUST_TRACE=N prints every action from action N on.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "search/Find1.h"
#include "state/BasQor.h"
#include "state/Random.h"
#include "support/ScrollBars.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Navigator.h"
#include "ui/Printer.h"

using namespace dorvak;

namespace {

// Plays a random user against the program and stops at the first action that leaves its state
// broken, throws, or shows a bad number. The test builds one Driver per seed; Driver::run() picks
// an action, lets posted events finish, checks the state with faults() and then adds to the reach
// counters. One generator, pick_, makes the choices and also seeds the program's own random
// source, so the order and number of draws decide what a seed replays. A program that has ended or
// has no open window is replaced by a new one within the same run. The last actions are kept as
// text for the failure report.
long envNumber(const char* name, long fallback) {
    bool ok = false;
    const long v = qEnvironmentVariable(name).toLong(&ok);
    return ok && v > 0 ? v : fallback;
}

// Prints nothing and keeps nothing, so a long run does not fill the memory.
class CountingPrinter final : public ui::Printer {
public:
    // Returns true so the program sees a successful print. Blank images are counted rather than
    // refused; Driver::check() turns that count into a fault after the action.
    bool print(const QImage& image, QWidget*) override {
        if (image.isNull()) ++blank;
        ++pages;
        return true;
    }
    long pages = 0;
    long blank = 0;
};

// Everything wrong with the state, one line each; empty when all is well.
std::vector<std::string> faults(const BasQor& q) {
    std::vector<std::string> out;
    // Takes a condition that must hold and records the text when it does not, so one pass can
    // collect several faults.
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) out.push_back(what);
    };
    // Both bounds are allowed values. The value is widened to long long, so a fraction would be
    // cut off: -0.5 would pass as 0. Floating totals therefore go through expect() with isfinite
    // instead.
    auto in = [&](long long v, long long lo, long long hi, const char* name) {
        if (v < lo || v > hi) out.push_back(std::string(name) + " = " + std::to_string(v));
    };

    in(q.NumBndScat, 0, kScatRows, "NumBndScat");
    in(q.NumBnd, 0, kScatRows + 6 * kBlockSlots, "NumBnd");
    // NumBnd is 0 until a field has been made, and the block and cluster settings have no valid
    // values to hold until then.
    if (q.NumBnd > 0) {
        long long rows = q.NumBndScat;
        for (int k = 1; k <= 6; ++k) {
            in(q.Blk[k].NumBnd, 0, kBlockSlots, "block band count");
            rows += q.Blk[k].NumBnd;
        }
        expect(rows == q.NumBnd, "NumBnd does not count the scattered and block rows");
        // Equal bounds make this an equality test whose message still shows the wrong value, which
        // expect() would not.
        in(q.NumBlk, 6, 6, "NumBlk");
        in(q.ClustLevel, 1, 3, "ClustLevel");
        in(q.NumClustPass, 2, 6, "NumClustPass");
        expect(q.NumBndBase == 50 || q.NumBndBase == 125 || q.NumBndBase == 200, "NumBndBase");
        expect(q.ClustFactor == 5 || q.ClustFactor == 3 || q.ClustFactor == 1, "ClustFactor");
    }

    // Every list has the rows of the current field, row 0 included.
    const auto rows = static_cast<std::size_t>(q.NumBnd) + 1;
    struct Named {
        const List16* list;
        const char* name;
    };
    const Named lists[] = {{&q.BndX, "BndX"},         {&q.BndY, "BndY"},         {&q.BndRad, "BndRad"},
                           {&q.BndSize, "BndSize"},   {&q.BndVis, "BndVis"},     {&q.BndSeen, "BndSeen"},
                           {&q.BlockFound, "BlockFound"}, {&q.SprayX, "SprayX"}, {&q.SprayY, "SprayY"},
                           {&q.SprayRad, "SprayRad"}, {&q.SpraySize, "SpraySize"}, {&q.MapX, "MapX"},
                           {&q.MapY, "MapY"},         {&q.MapRad, "MapRad"}};
    // Turned off by a single list of the wrong length. The row loops below index several lists
    // with one counter, so they must not run unless all lengths agree.
    bool sized = true;
    for (const auto& l : lists) {
        // Before the first field a list may be empty or hold just row 0; both are accepted. With
        // NumBnd 120, a list must hold 121 rows.
        if (q.NumBnd == 0 && l.list->empty()) continue;  // before the first field
        if (l.list->size() != rows) {
            sized = false;
            out.push_back(std::string(l.name) + " holds " + std::to_string(l.list->size()) + " rows for NumBnd " +
                          std::to_string(q.NumBnd));
        }
    }
    if (sized && q.NumBnd > 0) {
        // Row 0 exists but carries no band, so the walk starts at 1.
        for (std::size_t i = 1; i < rows; ++i) {
            const int rad = q.BndRad[i], srad = q.SprayRad[i];
            // A radius is either 0 or 3 to 18, so 2 is as wrong as 19. A row with map radius 0 may
            // not have a spray radius, and BndSeen may be 0, 3, 6 or 9.
            if (!(rad == 0 || (rad >= 3 && rad <= 18)) || !(srad == 0 || (srad >= 3 && srad <= 18)) ||
                q.BndSize[i] < 0 || q.BndSize[i] > 50 || q.SpraySize[i] < 0 || q.SpraySize[i] > 50 ||
                q.MapRad[i] < 0 || q.MapRad[i] > 4 || (q.MapRad[i] == 0 && srad != 0) ||
                (q.BndSeen[i] % 3 != 0 || q.BndSeen[i] < 0 || q.BndSeen[i] > 9) ||
                !(q.BlockFound[i] == 0 || (q.BlockFound[i] >= 3 && q.BlockFound[i] <= 18)) ||
                !(q.BndVis[i] == 0 || (q.BndVis[i] >= 5 && q.BndVis[i] <= 24))) {
                out.push_back("band row " + std::to_string(i) + ": rad " + std::to_string(rad) + " size " +
                              std::to_string(q.BndSize[i]) + " spray " + std::to_string(srad) + "/" +
                              std::to_string(q.SpraySize[i]) + " map " + std::to_string(q.MapRad[i]) + " seen " +
                              std::to_string(q.BndSeen[i]) + " block " + std::to_string(q.BlockFound[i]) + " vis " +
                              std::to_string(q.BndVis[i]));
                // One bad row is enough: a fault that hits the whole field would otherwise fill
                // the report with thousands of lines.
                break;
            }
        }
    }

    // The band list holds the field's centres less the shifts of the search.
    if (sized && q.NumBnd > 0) {
        for (std::size_t i = 1; i < rows; ++i) {
            // Rows with a zero radius or size in either list are left out, as their positions need
            // not agree.
            if (q.BndRad[i] == 0 || q.SprayRad[i] == 0 || q.SpraySize[i] == 0) continue;
            // With BndX 1200 and BndShiftEast 40, SprayX must be 1160; the south shift works the
            // same way on Y.
            if (q.BndX[i] - q.BndShiftEast != q.SprayX[i] || q.BndY[i] - q.BndShiftSouth != q.SprayY[i]) {
                out.push_back("band row " + std::to_string(i) + " is not where its shifts put it");
                break;
            }
        }
    }

    in(q.VRange, 0, 1, "VRange");
    in(q.VisRange, 0, 250, "VisRange");
    in(q.SearchHr, 0, 40, "SearchHr");
    in(q.RadVis, 0, 13, "RadVis");
    in(q.PerVis, 0, 20, "PerVis");
    in(q.AirSearch, 0, 1, "AirSearch");
    in(q.RetainBnd, 0, 1, "RetainBnd");
    in(q.ShowCoord, 0, 1, "ShowCoord");
    in(q.LocalInfo, 0, 2, "LocalInfo");

    in(q.CntSlow, 0, 4, "CntSlow");
    in(q.PosEast, 0, 2520, "PosEast");
    in(q.PosSouth, 0, 2520, "PosSouth");
    // Infinity is not below 0, so the sign test alone would let it through.
    expect(std::isfinite(q.LapseCnt) && q.LapseCnt >= 0, "LapseCnt");
    expect(q.StartEast == 0 || (q.StartEast >= 500 && q.StartEast <= 2000), "StartEast");
    expect(q.StartSouth == 0 || (q.StartSouth >= 500 && q.StartSouth <= 2000), "StartSouth");
    in(q.CntPerVis, 0, 20, "CntPerVis");
    in(q.LocalCnt, 0, 32767, "LocalCnt");

    // The upper bound works out to 23 * 783 = 18009.
    in(q.CntTrans, 0, 23 * (33 + 750), "CntTrans");
    in(q.TransN, 0, 1, "TransN");
    in(q.TransS, 0, 1, "TransS");
    in(q.TransE, 0, 1, "TransE");

    // Targets: rows 1..20, the one being marked may be 21 once the list is full.
    in(q.CntTarg, 0, kTargetRows + 1, "CntTarg");
    in(q.CntFlag, 0, 3, "CntFlag");
    in(q.TargNo, 0, kTargetRows, "TargNo");
    // Remembers how many messages there were before the targets, so that the flag checks can tell
    // whether this part has added one.
    const std::size_t before = out.size();
    bool flagFault = false;
    // The flag arrays are indexed by flag first and target second, [k][t], both counted from 1.
    for (int t = 1; t <= kTargetRows; ++t) {
        in(q.TargArea[t], 0, 70000, "TargArea");
        for (int k = 1; k <= 4; ++k) {
            // kNotPlanted marks a flag that is not on the ground. Both coordinates must carry it
            // or neither, or the flag would be half planted.
            const bool xOff = q.FlagScrX[k][t] == kNotPlanted, yOff = q.FlagScrY[k][t] == kNotPlanted;
            if (xOff != yOff)
                out.push_back("flag " + std::to_string(k) + " of target " + std::to_string(t) + " half planted: " +
                              std::to_string(q.FlagScrX[k][t]) + ", " + std::to_string(q.FlagScrY[k][t]));
            // A planted flag belongs to a target marked since the search screen's
            // load, and lies on the view where it was planted, seen from the searcher.
            // (Before the first field every view position is still 0.)
            if ((!xOff || !yOff) && q.NumBnd > 0 && !flagFault) {
                const std::string flag = "flag " + std::to_string(k) + " of target " + std::to_string(t) + " (" +
                                         std::to_string(q.FlagScrX[k][t]) + ", " + std::to_string(q.FlagScrY[k][t]) +
                                         "; CntTarg " + std::to_string(q.CntTarg) + ", CntFlag " +
                                         std::to_string(q.CntFlag) + ")";
                // Targets are marked in order, so a planted flag in a row above CntTarg belongs to
                // no target yet.
                if (t > q.CntTarg) out.push_back(flag + " planted beyond the target being marked");
                if (q.FlagScrX[k][t] != q.FlagX[k][t] - q.PosEast + 270 ||
                    q.FlagScrY[k][t] != q.FlagY[k][t] - q.PosSouth + 270)
                    out.push_back(flag + " is not where it was planted");
                // Compares with the count from before the target loop, so any message from this
                // part ends the detailed flag checks. The range checks go on for the remaining
                // flags.
                flagFault = out.size() > before;
            }
            in(q.FlagX[k][t], 0, 2520, "FlagX");
            in(q.FlagY[k][t], 0, 2520, "FlagY");
        }
    }
    expect(std::isfinite(q.TotSpray) && q.TotSpray >= 0, "TotSpray");
    // The upper bounds here and in the next two lines are the largest signed 32-bit and 16-bit
    // values, so a total that wrapped round to a negative number is reported.
    in(q.ATreat, 0, 2147483647LL, "ATreat");
    in(q.ABndTreat, 0, 32767, "ABndTreat");
    in(q.NumBndTreat, 0, 32767, "NumBndTreat");
    return out;
}

// A text that no screen should ever show.
bool badText(const QString& s) {
    // The test is for a substring in any case, so "Information" would match "inf" as well. It
    // suits boxes that hold numbers, and check() applies it to line edits and not to captions.
    const QString t = s.toLower();
    return t.contains("nan") || t.contains("inf");
}

class Driver {
public:
    // The members' initialisers have run before the body, so startProgram() can already draw from
    // pick_ and write to recent_.
    explicit Driver(uint32_t seed) : seed_(seed), pick_(seed) { startProgram(); }

    // Runs n actions; returns the first fault, or an empty text.
    std::string run(long n) {
        for (long i = 0; i < n; ++i) {
            event_ = i;
            // Replacing the program uses up no action: the new one is started and then acted on
            // within the same turn.
            if (!program_ || program_->nav.ending() || openForms().empty()) startProgram();
            try {
                act();
            } catch (const std::exception& e) {
                return report(std::string("exception: ") + e.what());
            }
            // Must come before check(): windows waiting for deferred deletion would otherwise
            // still be there to be inspected.
            settle();
            if (auto f = check(); !f.empty()) return report(f);
            tally();
        }
        return {};
    }

    long programs() const { return programs_; }
    // How far the actions got, so a change that starves a screen shows.
    std::string reach() const {
        std::ostringstream os;
        os << "ended by End " << ended_ << ", by closing every window " << closed_ << "; targets marked up to " << maxTarg_ << ", reviewed up to " << maxReview_ << ", bands sprayed "
           << sprayed_ << ", block searches " << blocks_ << ", air searches " << air_;
        return os.str();
    }
    long pages() const { return printer_.pages; }

private:
    void startProgram() {
        if (program_) {
            // Runs before the reset, while the navigator can still say whether End was used or the
            // windows were closed one by one.
            ++(program_->nav.ending() ? ended_ : closed_);
            program_.reset();
            // Delivers the events and deferred deletions that the old program left behind, before
            // its random source is replaced below.
            settle();
        }
        // The program gets its own generator, seeded by one draw from pick_. The number of draws
        // it makes therefore does not shift the choice of actions.
        rnd_ = std::make_unique<SeededRandom>(static_cast<uint32_t>(pick_()));
        program_ = std::make_unique<Program>(*rnd_, printer_);
        // An empty quit action keeps End from stopping the test process; run() sees nav.ending()
        // instead and starts again.
        program_->nav.setQuit([] {});
        ++programs_;
        // The counters of a new program start afresh. With 12 kept from the old one, a first count
        // of 3 would look like no increase and tally() would miss those bands.
        lastTreat_ = 0;
        lastLapse_ = 0;
        note("new program");
        program_->nav.show("Find2");
    }

    // Posted events (deferred deletes, repaints) run; timers do not, so a seed
    // replays exactly.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        // Qt treats deferred deletes specially: outside a running event loop the plain call above
        // leaves them queued, so they are asked for by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // any() picks windows by their place in the list made from these names, so adding or
    // reordering names changes what an old seed does. A window not named here does not count as
    // open.
    static constexpr const char* kScreens[] = {"Find2",   "Select1a", "Preview", "Find1",
                                               "Describe1", "Control4", "Dist3",   "Infestation5"};

    // The program's open windows, in a fixed order so that a seed replays exactly.
    std::vector<ui::Form*> openForms() const {
        std::vector<ui::Form*> out;
        if (!program_) return out;
        for (const char* name : kScreens)
            if (ui::Form* f = program_->nav.find(name); f && f->isVisible()) out.push_back(f);
        return out;
    }

    // Gives 0 to n - 1, so a draw of 1037 with n = 100 gives 37. n must be above 0, since the
    // remainder by 0 is undefined; callers guard sizes that could be 0.
    int below(int n) { return static_cast<int>(pick_() % static_cast<uint32_t>(n)); }

    template <typename T>
    T* any(const std::vector<T*>& v) {
        // An empty list gives null without drawing a number, and callers test for it.
        return v.empty() ? nullptr : v[static_cast<std::size_t>(below(static_cast<int>(v.size())))];
    }

    template <typename T>
    static std::vector<T*> visible(ui::Form* f) {
        // findChildren searches the whole tree below the form. isVisible() and isEnabled() also
        // take the parents into account, so a control in a hidden frame is left out.
        std::vector<T*> out;
        for (T* c : f->findChildren<T*>())
            if (c->isVisible() && c->isEnabled()) out.push_back(c);
        return out;
    }

    void act() {
        const auto forms = openForms();
        ui::Form* form = any(forms);
        if (!form) return;
        // Each range is as wide as its share in percent: a roll of 45 falls in 43 to 46 and pokes
        // a scroll bar. Clicks get 36 rolls at the start and the last 4, 40 in all. Changing a
        // limit changes every replay.
        const int roll = below(100);
        if (roll < 36) clickButton(form);
        else if (roll < 43) dragBar(form);
        else if (roll < 47) pokeBar(form);
        else if (roll < 58) pressOnForm(form);
        else if (roll < 74) ticks();
        else if (roll < 78) keys(form);
        else if (roll < 86) markTarget();
        else if (roll < 90) sprayPress();
        else if (roll < 94) titleButton();
        else if (roll < 96) closeForm(forms);
        else clickButton(form);
    }

    void clickButton(ui::Form* form) {
        auto* b = any(visible<QAbstractButton>(form));
        if (!b) return;
        if (spareEnd(b)) return;
        // Noted before the click, so that an exception thrown by it finds this action in the list.
        note("click " + label(b));
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // "End" ends the program: it is pressed only now and then, so programs
    // live long enough to fill their target lists.
    bool spareEnd(const QWidget* w) {
        auto* c = dynamic_cast<const ui::CommandButton*>(w);
        // True means leave the button alone, which happens 39 times in 40. The number is drawn
        // last, so a widget other than End uses none.
        return c && c->caption() == "End" && below(40) != 0;
    }

    void dragBar(ui::Form* form) {
        auto* bar = any(visible<ui::HScrollBar>(form));
        if (!bar) return;
        // The + 1 lets the maximum be reached: a bar from 1 to 4 gives below(4), 0 to 3, and so 1
        // to 4.
        const int to = bar->minimum() + below(bar->maximum() - bar->minimum() + 1);
        note("drag " + label(bar) + " to " + std::to_string(to));
        if (below(2) == 0) {
            test::dragThumb(bar, to);
            return;
        }
        // With the mouse: press on the thumb, move in a few steps, let go.
        const QRect thumb = test::scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        const QRect groove = test::scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
        QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
        const int steps = 1 + below(4);
        for (int s = 1; s <= steps; ++s) {
            // Moves the fraction s / steps of the way to a groove point drawn anew at each step,
            // so the path wavers. From 20 towards 100, step 1 of 4 lands on 40. The max() keeps a
            // groove without width from giving below(0).
            const int x = thumb.center().x() + (groove.left() + below(std::max(1, groove.width())) - thumb.center().x()) * s / steps;
            // A move event names no button as its cause but lists the left one as held, which is
            // what makes it a drag.
            QMouseEvent move(QEvent::MouseMove, QPointF(x, thumb.center().y()), bar->mapToGlobal(QPointF(x, thumb.center().y())),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(groove.left() + below(std::max(1, groove.width())), thumb.center().y()));
    }

    void pokeBar(ui::Form* form) {
        auto* bar = any(visible<ui::HScrollBar>(form));
        if (!bar) return;
        static const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                                   QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage};
        if (below(5) == 0) {
            note("wheel on " + label(bar));
            const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
            // 120 is one notch of a common wheel in Qt's units of an eighth of a degree; the sign
            // sets the direction.
            QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, below(2) ? 120 : -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
            return;
        }
        const QRect r = test::scrollBarPart(bar, parts[below(4)]);
        // A page area has no size when the thumb lies against that end, and then there is nothing
        // to click.
        if (r.isEmpty()) return;
        note("poke " + label(bar));
        QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
    }

    // A press anywhere on a form goes to whatever lies under the pointer.
    void pressOnForm(ui::Form* form) {
        const QPoint at(below(form->width()), below(form->height()));
        press(form, at, below(4) == 0 ? Qt::RightButton : Qt::LeftButton);
    }

    void press(ui::Form* form, QPoint at, Qt::MouseButton button) {
        // childAt() returns null over bare form, and the press then goes to the form itself.
        QWidget* target = form->childAt(at);
        if (!target) target = form;
        if (spareEnd(target)) return;
        // The event needs the target's own coordinates, while the note keeps those of the form.
        const QPoint local = target->mapFrom(form, at);
        note("press " + label(target) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
        QTest::mouseClick(target, button, {}, local);
    }

    // A press on a band of the target on show, sprayed or not, so spraying
    // is reached far more often than by chance.
    void sprayPress() {
        auto* form = program_->nav.find("Control4");
        const BasQor& q = program_->q;
        // TargNo is 0 while no target is on show and is used as an index below, so its range is
        // tested first. A list shorter than 2 has no row after row 0.
        if (!form || !form->isVisible() || q.TargNo < 1 || q.TargNo > kTargetRows || q.SprayX.size() < 2) {
            titleOrTick();
            return;
        }
        const int t = q.TargNo;
        std::vector<QPoint> bands;
        for (std::size_t i = 1; i < q.SprayX.size(); ++i) {
            // The target's centre lies at 270, 270 on the form. With TargX 900, a band at SprayX
            // 930 is drawn at x = 300.
            const QPoint p(q.SprayX[i] - q.TargX[t] + 270, q.SprayY[i] - q.TargY[t] + 270);
            if (q.SprayRad[i] != 0 && form->rect().contains(p)) bands.push_back(p);
        }
        QPoint at(below(form->width()), below(form->height()));
        // Shifts the press by -3 to +3 each way, so it does not always hit the exact centre. With
        // no band in view the random point stands.
        if (!bands.empty()) at = bands[static_cast<std::size_t>(below(static_cast<int>(bands.size())))] + QPoint(below(7) - 3, below(7) - 3);
        press(form, at, Qt::LeftButton);
    }

    // A user marking a target: pause, tick the marking box, then plant the
    // flags with moves between them (sometimes fewer than four).
    void markTarget() {
        auto* f = program_->nav.find<Find1>("Find1");
        if (!f || !f->isVisible()) return;
        auto box = [&](ui::CaptionedBox* b, const char* what) {
            if (!b->isVisible()) return;
            note(std::string("mark: ") + what);
            QTest::mouseClick(b->box(), Qt::LeftButton);
        };
        // Calls the timer handler directly, as real timers do not run here. The step may close the
        // search screen, so the form is looked up again afterwards; on false, f must not be
        // touched any more.
        auto tick = [&] {
            if (program_->nav.find("Find1") == f) f->timMove_Timer();
            return program_->nav.find("Find1") == f;
        };
        box(f->optPause, "pause");
        if (!tick()) return;
        // A click on a ticked box would untick it, so the box is clicked when its value is 0.
        if (f->chkMark->value() == 0) box(f->chkMark, "tick the marking box");
        if (!tick()) return;
        // Three times in four all four flags are planted, otherwise 1 to 3, which leaves a target
        // unfinished for later actions to meet.
        const int flags = below(4) == 0 ? 1 + below(3) : 4;
        for (int k = 0; k < flags; ++k) {
            if (f->chkFlag->value() == 0) box(f->chkFlag, "plant a flag");
            if (!tick()) return;
            if (k + 1 == flags) break;
            // Headings are drawn from 1 to 16. The 1 to 40 ticks that follow carry the searcher
            // away from the last flag before the next pause.
            box(f->option(static_cast<Heading>(1 + below(16))), "steer");
            for (int n = 1 + below(40); n > 0; --n)
                if (!tick()) return;
            box(f->optPause, "pause");
            if (!tick()) return;
        }
        // One target in three is confirmed and 2 in 15 are cancelled, provided the control is
        // visible; the rest stay as they are.
        if (below(3) == 0) {
            box(f->chkConfirm, "confirm");
        } else if (below(5) == 0 && f->cmdCancel->isVisible()) {
            note("mark: cancel");
            QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        }
    }

    void titleOrTick() {
        if (below(2)) ticks();
        else titleButton();
    }

    void ticks() {
        auto* search = program_->nav.find("Find1");
        if (!search) return;
        auto* timer = search->findChild<ui::Timer*>();
        if (!timer || !timer->isActive()) return;
        // One time in four the run is drawn from 1 to 400 ticks, otherwise from 1 to 30, so long
        // walks occur without filling the test.
        const int n = 1 + below(below(4) == 0 ? 400 : 30);
        note("timer x" + std::to_string(n));
        // The timer is a child of the search form and goes with it, so the form is looked up
        // before each tick.
        for (int i = 0; i < n && program_->nav.find("Find1"); ++i) {
            timer->onTimer();
            // Stops at the tick that broke the state, before later ticks can hide the fault;
            // check() then reports it.
            if (!faults(program_->q).empty()) return;
        }
    }

    void titleButton() {
        auto* title = program_->nav.find("Find2");
        if (!title) return;
        auto* b = dynamic_cast<QAbstractButton*>(title->control("cmdContinue"));
        if (!b || !b->isVisible()) return;
        note("title button");
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void keys(ui::Form* form) {
        static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Left,
                                       Qt::Key_Right, Qt::Key_Escape, Qt::Key_7, Qt::Key_Backspace};
        const Qt::Key k = keys[below(8)];
        // Keys reach the control with the focus; a control hidden since it had
        // the focus gets none (a user cannot type to a hidden control).
        QWidget* to = form->focusWidget();
        if (!to || !to->isVisible()) to = form;
        // Space or Return could press a focused End button, so keys are held back in the same way
        // as clicks.
        if (spareEnd(to)) return;
        note("key " + std::to_string(k) + " to " + label(to));
        QTest::keyClick(to, k);
    }

    void closeForm(const std::vector<ui::Form*>& forms) {
        ui::Form* form = any(forms);
        // The title window goes rarely: without it no new field can be made.
        if (!form || (form == program_->nav.find("Find2") && below(6) != 0)) return;
        note("close " + label(form));
        form->close();
    }

    std::string check() {
        const BasQor& q = program_->q;
        auto f = faults(q);
        // The count runs across all programs of the seed, but the first blank page already ends
        // the run.
        if (printer_.blank) f.push_back("a blank page was printed");
        if (program_->nav.ending()) {
            settle();
            // Asks Qt for its top-level windows rather than the navigator, so a form the navigator
            // no longer knows is found too.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (dynamic_cast<ui::Form*>(w) && w->isVisible()) f.push_back("a window is still open after End");
        }
        for (ui::Form* form : openForms())
            for (QLineEdit* t : visible<QLineEdit>(form))
                if (badText(t->text())) f.push_back("text box shows " + t->text().toStdString());
        // Joins the messages into one line; an empty result is what run() takes as no fault.
        std::string all;
        for (const auto& s : f) all += s + "; ";
        return all;
    }

    static std::string label(const QWidget* w) {
        // Climbs to the nearest ancestor with a name, so an unnamed inner part is reported under
        // the control that holds it.
        for (const QWidget* p = w; p; p = p->parentWidget())
            if (!p->objectName().isEmpty()) return p->objectName().toStdString();
        return w->isWindow() ? w->windowTitle().toStdString() : std::string(w->metaObject()->className());
    }

    void tally() {
        const BasQor& q = program_->q;
        // CntTarg is the target being marked, so one fewer is complete: 4 means 3. The max() keeps
        // a CntTarg of 0 from giving -1.
        maxTarg_ = std::max<long>(maxTarg_, q.CntTarg - 1);
        maxReview_ = std::max<long>(maxReview_, q.TargNo);
        // Adds the increase alone: going from 5 to 8 adds 3, and a fall back to 0 adds nothing.
        if (q.NumBndTreat > lastTreat_) sprayed_ += q.NumBndTreat - lastTreat_;
        lastTreat_ = q.NumBndTreat;
        if (q.LapseCnt - lastLapse_ >= 4400) ++blocks_;
        lastLapse_ = q.LapseCnt;
        // Counts actions that end in this state, so one long air search adds many.
        if (q.AirSearch == 1 && program_->nav.find("Find1")) ++air_;
    }

    void note(const std::string& what) {
        // traceFrom_ stays at -1, which turns tracing off, unless the variable holds a number
        // above 0.
        if (traceFrom_ >= 0 && event_ >= traceFrom_ && program_) {
            const BasQor& q = program_->q;
            std::fprintf(stderr, "%ld: %s [CntTarg %d CntFlag %d TargNo %d at %d,%d]\n", event_, what.c_str(), q.CntTarg,
                         q.CntFlag, q.TargNo, q.PosEast, q.PosSouth);
        }
        recent_.push_back(std::to_string(event_) + ": " + what);
        // Keeps the last 40 notes. One action can write several, so they may cover fewer than 40
        // actions.
        if (recent_.size() > 40) recent_.pop_front();
    }

    std::string report(const std::string& fault) const {
        std::ostringstream os;
        os << "seed " << seed_ << ", action " << event_ << ": " << fault << "\nlast actions:\n";
        for (const auto& r : recent_) os << "  " << r << "\n";
        return os.str();
    }

    uint32_t seed_;
    std::mt19937 pick_;
    // Declared before program_, as is rnd_, because the program is built on both: members are
    // destroyed in reverse order, so the program goes first.
    CountingPrinter printer_;
    std::unique_ptr<SeededRandom> rnd_;
    std::unique_ptr<Program> program_;
    std::deque<std::string> recent_;
    long event_ = 0;
    long programs_ = 0;
    // DORVAK_ROBUST_TRACE=N prints every action from action N on, with the counters.
    long traceFrom_ = envNumber("DORVAK_ROBUST_TRACE", -1);
    long ended_ = 0, closed_ = 0;
    long maxTarg_ = 0, maxReview_ = 0, sprayed_ = 0, blocks_ = 0, air_ = 0;
    int lastTreat_ = 0;
    double lastLapse_ = 0;
};

}  // namespace

TEST(Robustness, RandomActionsKeepTheStateSound) {
    const long events = envNumber("DORVAK_ROBUST_EVENTS", 10000);
    const long first = envNumber("DORVAK_ROBUST_SEED", 1);
    const long seeds = envNumber("DORVAK_ROBUST_SEEDS", 1);
    // A first seed of 7 with 3 seeds runs 7, 8 and 9, each with a new Driver, so any one of them
    // can be replayed alone.
    for (long s = first; s < first + seeds; ++s) {
        Driver d(static_cast<uint32_t>(s));
        const std::string fault = d.run(events);
        // ASSERT leaves the test at the first failing seed, so the seeds after it do not run.
        ASSERT_TRUE(fault.empty()) << fault;
        std::printf("seed %ld: %ld actions, %ld programs, %ld pages; %s\n", s, events, d.programs(), d.pages(),
                    d.reach().c_str());
    }
}
