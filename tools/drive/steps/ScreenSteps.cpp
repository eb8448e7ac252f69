/*
 * Adds facts about the game state and the screens, and the steps that wait for them. Screens are
 * looked up by class name in the list of ScreenFacade, and the facts also answer while there is no
 * facade, with an empty string or false. Both waiting steps go through WaitFor, which shares the
 * time limit and the message on failure.
 */
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Script.h"
#include "engine/core/Strings.h"
#include "shell/state/GameStateController.h"
#include "ui/screens/ScreenFacade.h"

namespace drive {
namespace {

Ref<ScreenBase> FindScreen(const std::string& className) {
    if (const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance()) {
        // The list can hold empty references, which are skipped before their type is asked for.
        for (const Ref<ScreenBase>& screen : facade->_pScreens()) {
            if (screen && screen->GetType().Name() == className) {
                return screen;
            }
        }
    }
    return nullptr;
}

std::string State(const Step&) {
    return EnumName(GameStateController::_pGameState());
}

std::string Location(const Step&) {
    const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    return facade ? facade->_pCurrentLocation() : "";
}

std::string CurrentScreen(const Step&) {
    const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    return facade && facade->_pCurrentScreen() ? facade->_pCurrentScreen()->GetType().Name() : "";
}

std::string Showing(const Step& words) {
    const Ref<ScreenBase> screen = FindScreen(words.Word(0));
    return Strings::FromBool(screen && screen->_pIsShowing());
}

// The limit is the step's second word, or the driver's patience without one. The state and
// location in the message are read after the wait has failed, so they tell where the game got
// stuck.
void WaitFor(Driver& driver, const Step& step, const std::function<bool()>& condition) {
    if (!driver.RunUntil(condition, step.Number(1, Driver::PATIENCE))) {
        throw Failure(fmt::format("the state is {}, at \"{}\"", State(step), Location(step)));
    }
}

void WaitState(Driver& driver, const Step& step) {
    WaitFor(driver, step, [&] { return State(step) == step.Word(0); });
}

void WaitScreen(Driver& driver, const Step& step) {
    WaitFor(driver, step, [&] {
        const Ref<ScreenBase> screen = FindScreen(step.Word(0));
        // Stricter than the fact "showing": a screen that is still tweening does not count yet, so
        // the next step meets it at rest.
        return screen && screen->_pIsShowing() && !screen->_pIsTweening();
    });
}

const bool HAS_STEPS = Steps::Add({{"wait-state", WaitState}, {"wait-screen", WaitScreen}});
const bool HAS_FACTS =
    Facts::Add({{"state", State}, {"screen", CurrentScreen}, {"location", Location}, {"showing", Showing}});

} // namespace
} // namespace drive
