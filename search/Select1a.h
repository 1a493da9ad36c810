#pragma once
// The settings screen: the choice of aerial or ground search and its
// settings, a preview of the field, a printed record of the settings, and
// "Continue" to the search screen.

#include <vector>

#include "ui/Form.h"

namespace dorvak {

class Select1a : public ui::Form {
public:
    explicit Select1a(ui::Context& ctx);

    void Form_Load() override;
    void optAirSearch_Click();
    void optGrdSearch_Click();
    void chkVRange_Click();
    void chkCoord_Click();
    void chkFlyCoord_Click();
    void chkAll_Click();
    void chkSome_Click();
    void cmdContinue_Click();
    void cmdRetain_Click();
    void cmdViewDist_Click();

    // Each runs for every position v that the bar's thumb passes while dragged.
    void hsbFlyHr_Scroll(int v);
    void hsbPerVis_Scroll(int v);
    void hsbSizeVis_Scroll(int v);
    void hsbVisAir_Scroll(int v);
    void hsbRange_Scroll(int v);
    void hsbTime_Scroll(int v);

    // Aerial half
    ui::OptionButton* optAirSearch;
    ui::TextBox* txtSizeVis;
    ui::HScrollBar* hsbSizeVis;
    ui::TextBox* txtPerVis;
    ui::HScrollBar* hsbPerVis;
    ui::TextBox* txtVisAir;
    ui::HScrollBar* hsbVisAir;
    ui::TextBox* txtFlyHr;
    ui::HScrollBar* hsbFlyHr;
    ui::CheckBox* chkFlyCoord;
    // Middle column
    ui::CommandButton* cmdRetain;
    ui::CommandButton* cmdViewDist;
    ui::TextBox* txtCluster;
    // Ground half
    ui::OptionButton* optGrdSearch;
    ui::TextBox* txtRange;
    ui::HScrollBar* hsbRange;
    ui::TextBox* txtTime;
    ui::HScrollBar* hsbTime;
    ui::CheckBox* chkShow;
    ui::CheckBox* chkCoord;
    ui::CheckBox* chkSome;
    ui::CheckBox* chkAll;
    ui::CheckBox* chkVRange;
    ui::CommandButton* cmdContinue;

private:
    void showControls(const std::vector<const char*>& names, bool visible);
};

}  // namespace dorvak
