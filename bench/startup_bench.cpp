// Start-up: from nothing to the title window on the screen, with every screen
// registered (the scene picture is built in but not decoded until the search).
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include "app/Program.h"
#include "state/Random.h"
#include "ui/Form.h"
#include "ui/Printer.h"

namespace {

void BM_TitleWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        dorvak::ClockRandom rnd;
        dorvak::ui::KeepingPrinter printer;
        dorvak::Program program(rnd, printer);
        dorvak::ui::Form* title = program.nav.show("Find2");
        if (!title || !QTest::qWaitForWindowExposed(title)) state.SkipWithError("the title window did not show");
        QCoreApplication::processEvents();
    }
    state.SetLabel("target: first window under 500 ms");
}
BENCHMARK(BM_TitleWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
