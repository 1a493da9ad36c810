#pragma once
// Checks a form's controls against rows of a table, as the screen tests state
// them: place and size always, the rest only where the row gives it.

#include <QColor>
#include <QRect>
#include <optional>
#include <source_location>
#include <vector>

#include "ui/Form.h"

namespace dorvak::test {

struct ControlRow {
    const char* name;
    QRect rect;
    const char* text = nullptr;        // a label's or text box's text, a button's or box's caption
    std::optional<bool> centred = {};  // labels and text boxes: text centred across
    std::optional<int> pixels = {};    // the font's pixel size
    std::optional<bool> bold = {};
    std::optional<QColor> back = {};   // the palette's colour for the background role
    std::optional<QColor> fore = {};   // and for the foreground role
};

// Each failure names the row's control and the line of the call.
void expectControl(const ui::Form& form, const ControlRow& row,
                   std::source_location where = std::source_location::current());
void expectControls(const ui::Form& form, const std::vector<ControlRow>& rows,
                    std::source_location where = std::source_location::current());

}  // namespace dorvak::test
