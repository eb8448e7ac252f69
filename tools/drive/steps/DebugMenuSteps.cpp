#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Script.h"

#include <algorithm>
#include <ranges>

namespace drive {
namespace {

using Manager = BraskoDebugMenuManager;

/// Long enough for what a button has started to come to its end.
constexpr double SECONDS_PER_PRESS = 0.5;

/// Presses the buttons of the page on top, and of the pages that they lead to, and ends on that page again.
void PressButtonsOfCurrentPage(Driver& driver, const Step& skipped) {
    const Manager::Page page = Manager::_pInstance()->_pCurrentMenu();
    const auto buttons = page->_pButtons();
    for (const auto& button : buttons | std::views::drop(1)) {
        if (std::ranges::count(skipped.words, button->_pText()) > 0) {
            continue;
        }
        Log::Info("Pressing {}: {}", page->_pName(), button->_pText());
        button->Press();
        driver.RunSeconds(SECONDS_PER_PRESS);
        if (Manager::_pInstance()->_pCurrentMenu() != page) {
            PressButtonsOfCurrentPage(driver, skipped);
            Manager::NavigateBack();
        }
    }
}

void PressDebugButtons(Driver& driver, const Step& step) {
    if (!driver.RunUntil([] { return Manager::_pExists() && Manager::_pInstance()->_pCurrentMenu(); })) {
        throw Failure("the debug menu is not open");
    }
    PressButtonsOfCurrentPage(driver, step);
}

const bool HAS_STEPS = Steps::Add({{"press-debug-buttons", PressDebugButtons}});

} // namespace
} // namespace drive
