#pragma once
// The distribution screen: the whole field at 1:5 with the outline of every
// target reviewed, painted once at its first showing and kept from then on.

#include "ui/Form.h"

namespace dorvak {

class Dist3 : public ui::Form {
public:
    explicit Dist3(ui::Context& ctx);

    void Form_Load() override;
    void Form_Paint() override;
    void cmdPrint_Click();
    void cmdNext_Click();

    ui::CommandButton* cmdPrint;
    ui::CommandButton* cmdNext;
};

}  // namespace dorvak
