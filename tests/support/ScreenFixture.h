#pragma once
// A whole program's worth of context for screen tests: the state, a scripted
// or seeded random source, a printer that keeps its pages and a navigator
// with every screen registered. Nothing really quits.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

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

inline constexpr const char* kScreens[] = {"Find2",     "Select1a", "Preview", "Find1",
                                           "Describe1", "Control4", "Dist3",   "Infestation5"};

// Every screen loaded on one field, as a run shows them, each control shown,
// those hidden at start as they show later.
struct AllScreens : ::testing::Test {
    SeededRandom rnd{2026};
    Screens s{rnd};
    std::vector<ui::Form*> forms;
    void SetUp() override {
        auto* title = s.show<ui::Form>("Find2");
        title->get<ui::CommandButton>("cmdContinue")->click();
        for (const char* name : kScreens) forms.push_back(s.show<ui::Form>(name));
        for (ui::Form* f : forms)
            for (QWidget* w : f->findChildren<QWidget*>())
                if (!w->objectName().isEmpty() && w->parentWidget() == f) w->show();
    }
};

// A form's command buttons. The layer's classes carry no meta-object of their
// own: they are found by type.
inline std::vector<ui::CommandButton*> buttonsOf(ui::Form* f) {
    std::vector<ui::CommandButton*> out;
    for (auto* w : f->findChildren<QPushButton*>())
        if (auto* b = dynamic_cast<ui::CommandButton*>(w)) out.push_back(b);
    return out;
}

}  // namespace dorvak::test
