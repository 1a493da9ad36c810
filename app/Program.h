#pragma once
// One program's worth of parts: the scenario state, the navigator with every
// screen registered, and the context the forms are given. The random source
// and the printer are the caller's: the clock and the default printer in the
// program, scripted ones in tests.

#include "state/BasQor.h"
#include "ui/Context.h"
#include "ui/Navigator.h"

namespace dorvak {

class Random;

struct Program {
    Program(Random& random, ui::Printer& printer);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    BasQor q;
    ui::Navigator nav;
    ui::Context ctx;
};

}  // namespace dorvak
