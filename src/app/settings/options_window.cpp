// The options window: one page per option group and the fixed pages, built in code.
#include "app/settings/options_controller.h"

void TOptionsController::ShowOptionsWindow(int32_t) {}
