#pragma once
// A state and a form-sized white canvas, for the rules that draw a screen's view.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "state/BasQor.h"
#include "ui/Canvas.h"

namespace dorvak::test {

class ViewFixture : public ::testing::Test {
protected:
    std::unique_ptr<BasQor> owned = std::make_unique<BasQor>();
    BasQor& q = *owned;
    ui::Canvas canvas{792, 573, Qt::white};

    uint32_t px(int x, int y) const { return canvas.rgbAt(x, y); }
};

}  // namespace dorvak::test
