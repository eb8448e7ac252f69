/*
 * Passes changes of pause, focus and quitting on to components, sound and store. The program
 * counts as paused while a caller wants it or an overlay is open, so closing the overlay does not
 * undo a caller's pause.
 */
#include "engine/app/Application.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/device/ModalOverlay.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/Store.h"

namespace engine {

void Application::SetPaused(bool isPaused) {
    _isPauseRequested = isPaused;
    RefreshPause();
}

void Application::RefreshPause() {
    const bool isPaused = _isPauseRequested || ModalOverlay::IsOpen();
    // Stored before anyone is told, so a callback that asks sees the new state.
    if (std::exchange(_isPaused, isPaused) == isPaused) {
        return;
    }
    Lifecycle::SendAppPause(isPaused);
    Audio::SetPaused(isPaused);
    if (isPaused) {
        Store::Checkpoint();
    }
}

void Application::SetFocused(bool hasFocus) {
    Lifecycle::SendAppFocus(hasFocus);
}

void Application::QuitForProblem(std::string problem) {
    Log::Error("{}", problem);
    _quitProblem = std::move(problem);
    RequestQuit();
}

void Application::Shutdown() {
    SetPaused(true);
    Lifecycle::SendAppQuit();
    // Objects go while store and sound are still open, as their last callbacks may use them.
    Lifecycle::DestroyObjects(SceneTree::Roots());
    Routines::FreeEnded();
    Lifecycle::FinishFrame();
    Store::Close();
    Audio::Close();
}

} // namespace engine
