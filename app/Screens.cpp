/*
 * Ties each form name to a factory, through which the navigator can have that screen built from a
 * context.
 */
#include "app/Screens.h"

#include "field/Find2.h"
#include "results/Control4.h"
#include "results/Dist3.h"
#include "results/Infestation5.h"
#include "search/Describe1.h"
#include "search/Find1.h"
#include "search/Preview.h"
#include "search/Select1a.h"
#include "ui/Navigator.h"

namespace dorvak {

namespace {
template <typename F>
void screen(ui::Navigator& nav, const char* name) {
    // The lambda captures nothing, as F is fixed at compile time; it returns a raw pointer from
    // new, and nothing here deletes the form.
    nav.add(name, [](ui::Context& ctx) -> ui::Form* { return new F(ctx); });
}
}  // namespace

void registerScreens(ui::Navigator& nav) {
    screen<Find2>(nav, "Find2");
    screen<Select1a>(nav, "Select1a");
    screen<Preview>(nav, "Preview");
    screen<Find1>(nav, "Find1");
    screen<Describe1>(nav, "Describe1");
    screen<Control4>(nav, "Control4");
    screen<Dist3>(nav, "Dist3");
    screen<Infestation5>(nav, "Infestation5");
}

}  // namespace dorvak
