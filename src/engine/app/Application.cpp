#include "engine/app/Application.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneTree.h"

namespace engine {

void Application::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) {
        return;
    }
    Lifecycle::SendAppPause(isPaused);
    // TODO: commit the store when pausing.
}

void Application::SetFocused(bool hasFocus) {
    Lifecycle::SendAppFocus(hasFocus);
}

void Application::Shutdown() {
    SetPaused(true);
    Lifecycle::SendAppQuit();
    Lifecycle::DestroyObjects(SceneTree::Roots());
    Routines::FreeEnded();
    Lifecycle::FinishFrame();
    // TODO: the store's last commit.
}

} // namespace engine
