#pragma once
// What every form is given: the scenario state, the random source, the
// printer and the navigator that shows the other forms.

namespace dorvak {
struct BasQor;
class Random;
}  // namespace dorvak

namespace dorvak::ui {

class Printer;
class Navigator;

struct Context {
    BasQor& q;
    Random& rnd;
    Printer& printer;
    Navigator& nav;
};

}  // namespace dorvak::ui
