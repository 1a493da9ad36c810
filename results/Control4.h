#pragma once
// The targets screen: each press of cmdTargets shows the next target marked
// on the search screen with the bands around it and its area; a mouse press on
// the view sprays the bands under the pointer.

#include "ui/Form.h"

namespace dorvak {

class Control4 : public ui::Form {
public:
    explicit Control4(ui::Context& ctx);

    void Form_Load() override;
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float X, float Y) override;
    void cmdTargets_Click();
    void cmdNext_Click();

    ui::CommandButton* cmdTargets;
    ui::CommandButton* cmdNext;
    ui::TextBox* txtNumTarg;
    ui::TextBox* txtArea;
    ui::TextBox* txtSpray;
    ui::TextBox* txtTotSpray;
    ui::TextBox* txtPerc;
};

}  // namespace dorvak
