#include "app/Screens.h"

#include "ui/Navigator.h"

namespace dorvak {

void registerScreens(ui::Navigator& nav) {
    (void)nav;
}

}  // namespace dorvak
