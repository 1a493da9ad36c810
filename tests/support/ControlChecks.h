#pragma once
// Checks a form's controls against rows of a table, as the screen tests state
// them: place and size always, the rest only where the row gives it.

#include <QColor>
#include <QRect>
#include <QSize>
#include <optional>
#include <source_location>
#include <vector>

#include "ui/Form.h"

namespace dorvak::test {

// In a row's colour: the window system's own colour for the control's role,
// for controls that keep the default colours.
inline const QColor kSystemColour{};

struct ControlRow {
    const char* name;
    QRect rect;
    const char* text = nullptr;        // a label's or text box's text, a button's or box's caption
    std::optional<bool> centred = {};  // labels and text boxes: text centred across
    std::optional<int> pixels = {};    // the font's pixel size; the face is then the screens' own
    std::optional<bool> bold = {};
    std::optional<QColor> back = {};   // the palette's colour for the background role
    std::optional<QColor> fore = {};   // and for the foreground role
    std::optional<bool> visible = {};  // shown while its form is shown
    std::optional<bool> ticked = {};   // check boxes ticked, option buttons selected
};

// Each failure names the row's control and the line of the call. The kind
// of control is checked where its name's prefix tells it (lbl, txt, cmd, chk,
// opt, hsb, lst, pic).
void expectControl(const ui::Form& form, const ControlRow& row,
                   std::source_location where = std::source_location::current());
void expectControls(const ui::Form& form, const std::vector<ControlRow>& rows,
                    std::source_location where = std::source_location::current());

// The window itself: its caption, client area and background colour
// (kSystemColour for the window system's own).
void expectForm(const ui::Form& form, const char* caption, QSize client, const QColor& back,
                std::source_location where = std::source_location::current());

}  // namespace dorvak::test
