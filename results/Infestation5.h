#pragma once
// The results screen: the figures of the field and of the treatment, worked
// out when the screen is loaded; it prints itself, and "End" ends the program.

#include "ui/Form.h"

namespace dorvak {

class Infestation5 : public ui::Form {
public:
    explicit Infestation5(ui::Context& ctx);

    void Form_Load() override;
    void cmdPrint_Click();
    void cmdNext_Click();

    ui::CommandButton* cmdPrint;
    ui::CommandButton* cmdNext;
    ui::TextBox* txtNoBnd;
    ui::TextBox* txtNewBandPC;
    ui::TextBox* txtAreaBnd;
    ui::TextBox* txtMeanBnd;
    ui::TextBox* txtAtreat;
    ui::TextBox* txtAreaBndTreat;
    ui::TextBox* txtNumBndTreat;
    ui::TextBox* txtMeanPerc;
    ui::TextBox* txtPercAT;
    ui::TextBox* txtPercTreat;
};

}  // namespace dorvak
