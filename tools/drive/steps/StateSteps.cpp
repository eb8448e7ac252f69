/*
 * Adds the fact "state" and the steps that wait for a game state or a screen. Screens are searched
 * for in the scene tree on each test, so one that appears during the wait is found as well.
 */
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Script.h"
#include "engine/scene/SceneTree.h"
#include "shell/state/GameStateController.h"
#include "ui/screens/ScreenBase.h"

#include <algorithm>

namespace drive {
namespace {

std::string State(const Step&) {
    return EnumName(GameStateController::_pGameState());
}

bool IsShowing(const std::string& screenClass) {
    const std::vector<Ref<ScreenBase>> screens = SceneTree::FindComponents<ScreenBase>();
    // With no screens in the tree this is false, and the wait simply goes on.
    return std::any_of(screens.begin(), screens.end(), [&](const Ref<ScreenBase>& screen) {
        return screen->GetType().Name() == screenClass && screen->_pIsShowing();
    });
}

void WaitState(Driver& driver, const Step& step) {
    if (!driver.RunUntil([&] { return State(step) == step.Word(0); }, step.Number(1, Driver::PATIENCE))) {
        throw Failure(fmt::format("the state is {}", State(step)));
    }
}

void WaitScreen(Driver& driver, const Step& step) {
    if (!driver.RunUntil([&] { return IsShowing(step.Word(0)); }, step.Number(1, Driver::PATIENCE))) {
        throw Failure(fmt::format("it is not showing, in the state {}", State(step)));
    }
}

// The fact is added only if adding the steps gives true, since && stops at a false left side.
const bool IS_ADDED =
    Steps::Add({{"wait-state", WaitState}, {"wait-screen", WaitScreen}}) && Facts::Add({{"state", State}});

} // namespace
} // namespace drive
