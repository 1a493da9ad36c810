#pragma once
// The search screen's controls as plain values, for tests of the search rules.
// Ticking a box from code runs its handler only on a change, inside the call,
// as the real controls do; selecting an option runs its handler.

#include <functional>
#include <map>
#include <vector>

#include "search/SearchControls.h"
#include "ui/Canvas.h"

namespace dorvak::test {

class FakeSearchControls : public SearchControls {
public:
    FakeSearchControls() : canvas_(540, 540, QColor(255, 255, 255)) {}

    Heading selected() const override { return selected_; }
    void select(Heading h) override {
        selected_ = h;
        if (h == Heading::Pause && onPause) onPause();
    }
    void clearSelection() override { selected_ = Heading::None; }

    bool ticked(Box b) const override {
        auto it = ticks_.find(b);
        return it != ticks_.end() && it->second;
    }
    void setTicked(Box b, bool on) override {
        const bool was = ticked(b);
        ticks_[b] = on;
        if (was != on && b == Box::Confirm && onConfirm) onConfirm();
    }

    void setVisible(Ctl c, bool on) override { visible_[c] = on; }
    bool isVisible(Ctl c) const override {
        auto it = visible_.find(c);
        return it != visible_.end() && it->second;
    }

    void setNumber(ReadOut r, double value) override { numbers_[r] = value; }
    bool hasNumber(ReadOut r) const { return numbers_.count(r) != 0; }
    double number(ReadOut r) const { return numbers_.at(r); }

    Surface& view() override { return canvas_; }
    ui::Canvas& canvas() { return canvas_; }
    void showSceneWindow(int clipX, int clipY) override {
        sceneWindows.push_back({clipX, clipY});
        canvas_.cls();
    }

    std::function<void()> onPause;    // Click of optPause
    std::function<void()> onConfirm;  // Click of chkConfirm
    std::vector<std::pair<int, int>> sceneWindows;

private:
    Heading selected_ = Heading::None;
    std::map<Box, bool> ticks_;
    std::map<Ctl, bool> visible_;
    std::map<ReadOut, double> numbers_;
    ui::Canvas canvas_;
};

}  // namespace dorvak::test
