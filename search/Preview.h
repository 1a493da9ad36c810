#pragma once
// The distribution preview: the field's bands at 1:5 with a grid and the band
// blocks' information points, painted once when first shown and kept while
// the window stays open; it prints itself and returns to the settings screen.

#include "ui/Form.h"

namespace dorvak {

class Preview : public ui::Form {
public:
    explicit Preview(ui::Context& ctx);

    void Form_Paint() override;
    void cmdPrint1_Click();
    void cmdReturn_Click();

    ui::CommandButton* cmdPrint1;
    ui::CommandButton* cmdReturn;
};

}  // namespace dorvak
