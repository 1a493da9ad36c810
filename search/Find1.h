#pragma once
// The search screen: the search view over the scene picture, the compass rose,
// the block search, marking and transect boxes and the read-outs. Its 100 ms
// timer runs the search tick from the load on; the form is the tick's
// SearchControls over its real controls.

#include <array>

#include "search/SearchControls.h"
#include "ui/Form.h"

namespace dorvak {

class Find1 : public ui::Form, public SearchControls {
public:
    explicit Find1(ui::Context& ctx);

    void Form_Load() override;
    void Form_Paint() override;
    void optPause_Click();
    void cmdDescribe_Click();
    void cmdEnd_Click();
    void chkConfirm_Click();
    void cmdCancel_Click();
    void timMove_Timer();

    // SearchControls
    Heading selected() const override;
    void select(Heading h) override;
    void clearSelection() override;
    bool ticked(Box b) const override;
    void setTicked(Box b, bool on) override;
    using QWidget::isVisible;
    using QWidget::setVisible;
    void setVisible(Ctl c, bool on) override;
    bool isVisible(Ctl c) const override;
    void setNumber(ReadOut r, double value) override;
    Surface& view() override;
    void showSceneWindow(int clipX, int clipY) override;

    // The option of a heading (Pause included); nullptr for None.
    ui::OptionButton* option(Heading h) const;
    ui::CheckBox* checkBox(Box b) const;
    QWidget* widget(Ctl c) const;
    ui::TextBox* readOut(ReadOut r) const;

    ui::PictureBox* picScene;
    ui::Timer* timMove;
    ui::CheckBox *chkBlock, *chkCount, *chkGenSpace, *chkSlow, *chkConfirm, *chkMark, *chkFlag, *chkShowAll;
    ui::TextBox *txtCount, *txtVRange, *txtFlag, *txtTarget, *txtHrLeft, *txtLapseHr, *txtEast, *txtSouth;
    ui::Label *lblMarking, *lblConfirm, *lblFlag, *lblTarget, *lblHrLeft, *lblLapse, *lblEast, *lblNorth, *lblLocal1,
        *lblLocal, *lblListFull;
    ui::ListBox *lstEast, *lstNorth;
    ui::CommandButton *cmdCancel, *cmdDescribe, *cmdEnd;
    ui::OptionButton* optPause;

private:
    std::array<ui::OptionButton*, 17> options_{};  // by Heading value, Pause at 0
};

}  // namespace dorvak
