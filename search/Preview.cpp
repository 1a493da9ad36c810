#include "search/Preview.h"

#include "search/PreviewMap.h"
#include "state/BasQor.h"
#include "ui/Navigator.h"
#include "ui/Printer.h"

namespace dorvak {

using namespace ui;

Preview::Preview(Context& c) : Form(c, "Preview", rgb(255, 255, 255)) {
    // clang-format off
    build({
        {.kind = Kind::Command, .name = "cmdPrint1", .caption = "Print1",
         .x = 688, .y = 464, .w = 81, .h = 33},
        {.kind = Kind::Command, .name = "cmdReturn", .caption = "Return",
         .x = 688, .y = 512, .w = 81, .h = 33},
    });
    // clang-format on
    setTabOrder({"cmdReturn", "cmdPrint1"});

    cmdPrint1 = get<CommandButton>("cmdPrint1");
    cmdReturn = get<CommandButton>("cmdReturn");
    // First in the tab order: it has the focus when the window opens.
    cmdReturn->setFocus();

    cmdPrint1->onClick = [this] { cmdPrint1_Click(); };
    cmdReturn->onClick = [this] { cmdReturn_Click(); };
}

// The form's image is persistent: this one painting stays until the window closes.
void Preview::Form_Paint() { drawPreview(ctx.q, canvas()); }

void Preview::cmdPrint1_Click() { ctx.printer.print(formImage(), this); }

void Preview::cmdReturn_Click() { ctx.nav.show("Select1a"); }

}  // namespace dorvak
