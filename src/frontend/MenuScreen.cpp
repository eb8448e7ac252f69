/*
 * Runs a single clip in both directions and remembers in a flag whether the screen is leaving.
 * Exit sets the flag, and both the next show and the end of the exit clear it. The clip looks the
 * same to the player either way, so the flag is what tells tweening in from tweening out. A
 * derived screen that overrides these hooks must call them here.
 */
#include "frontend/MenuScreen.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Canvas.h"
#include "shell/state/GameStateController.h"

ENGINE_DESCRIBE(MenuScreen, type) {
    type.Field("_animation", &MenuScreen::_animation);
}

void MenuScreen::KeepHighlighted(SceneObject* control) {
    constexpr int HIGHLIGHT_ORDER = 3;
    if (const Ref<Canvas> canvas = control != nullptr ? control->GetComponent<Canvas>() : nullptr) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayer("FTUE");
        canvas->SetSortingOrder(HIGHLIGHT_ORDER);
    }
}

void MenuScreen::OnShowScreen() {
    ScreenSafeScreenBase::OnShowScreen();
    _exiting = false;
}

void MenuScreen::OnExitScreen() {
    ScreenSafeScreenBase::OnExitScreen();
    _exiting = true;
}

void MenuScreen::OnScreenExitComplete() {
    // First, because the base may go straight on to show this screen again.
    _exiting = false;
    ScreenSafeScreenBase::OnScreenExitComplete();
}

void MenuScreen::OnDeviceBackButtonPressed(bool& isHandled) {
    // The exchange claims the press and tells whether somebody had claimed it before, in which
    // case the game state stays as it is.
    if (!std::exchange(isHandled, true)) {
        GameStateController::SetGameState(GameStateController::eGameState::HQ);
    }
}

bool MenuScreen::IsClipPlaying() const {
    return _animation && _animation->IsPlaying(ClipName());
}

// Entry starts at 0 with speed 1.5 and takes 0.833333 / 1.5, about 0.56 seconds. Exit starts at 1
// with speed -2 and takes about 0.42.
void MenuScreen::PlayClip(float normalisedTime, float speed) {
    const std::string clip = ClipName();
    if (_animation && _animation->HasClip(clip)) {
        _animation->SetNormalisedTime(clip, normalisedTime);
        _animation->SetSpeed(clip, speed);
        _animation->Play(clip);
        _animation->Sample();
    }
}
