#pragma once
// The description screen reached from the search screen: two headed panels
// and a button back to the search.

#include "ui/Form.h"

namespace dorvak {

class Describe1 : public ui::Form {
public:
    explicit Describe1(ui::Context& ctx);

    void cmdReturn_Click();

    ui::CommandButton* cmdReturn;
};

}  // namespace dorvak
