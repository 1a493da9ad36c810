#pragma once

namespace dorvak::ui {
class Navigator;
}

namespace dorvak {

// Registers every screen of a run with the navigator, by its form name.
void registerScreens(ui::Navigator& nav);

}  // namespace dorvak
