#pragma once
// A whole program's worth of context for screen tests: the state, a scripted
// or seeded random source, a printer that keeps its pages and a navigator
// with every screen registered. Nothing really quits.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/Program.h"
#include "state/BasQor.h"
#include "state/Random.h"
#include "support/ScrollBars.h"
#include "ui/Context.h"
#include "ui/Form.h"
#include "ui/Navigator.h"
#include "ui/Printer.h"

namespace dorvak::test {

struct Screens {
    explicit Screens(Random& random) : rnd(random), program(random, printer) {
        nav.setQuit([this] { ++quits; });
    }
    template <typename T>
    T* show(const char* name) {
        auto* f = dynamic_cast<T*>(nav.show(name));
        if (f) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        }
        return f;
    }
    Random& rnd;
    ui::KeepingPrinter printer;
    Program program;
    BasQor& q = program.q;
    ui::Navigator& nav = program.nav;
    ui::Context& ctx = program.ctx;
    int quits = 0;
};

}  // namespace dorvak::test
