// Start-up: from nothing to the title window on the screen, with every screen
// registered (the scene picture is built in but not decoded until the search).
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include "app/Screens.h"
#include "state/BasQor.h"
#include "state/Random.h"
#include "ui/Context.h"
#include "ui/Form.h"
#include "ui/Navigator.h"
#include "ui/Printer.h"

namespace {

void BM_TitleWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        dorvak::BasQor q;
        dorvak::ClockRandom rnd;
        dorvak::ui::KeepingPrinter printer;
        dorvak::ui::Navigator nav;
        dorvak::ui::Context ctx{q, rnd, printer, nav};
        nav.setContext(&ctx);
        dorvak::registerScreens(nav);
        dorvak::ui::Form* title = nav.show("Find2");
        if (!title || !QTest::qWaitForWindowExposed(title)) state.SkipWithError("the title window did not show");
        QCoreApplication::processEvents();
    }
    state.SetLabel("target: first window under 500 ms");
}
BENCHMARK(BM_TitleWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
