#pragma once
// The title screen: its Load sets the search defaults; its big button builds a
// new field and shows the settings screen.

#include "ui/Form.h"

namespace dorvak {

class Find2 : public ui::Form {
public:
    explicit Find2(ui::Context& ctx);

    void Form_Load() override;
    void chkClust_Click();
    void cmdContinue_Click();

    ui::CommandButton* cmdContinue;
    ui::CheckBox* chkClust;
    ui::OptionButton* optHigh;
    ui::OptionButton* optMed;
    ui::OptionButton* optLow;
};

}  // namespace dorvak
