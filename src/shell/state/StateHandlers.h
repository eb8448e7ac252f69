#pragma once

#include "shell/state/GameStateController.h"

// What `GameStateController` does on entering and leaving its states, by family. Nobody else calls these.

/// Steps that several states share.
namespace StateSteps {

/// Calls `then` at once when the scene is loaded, and otherwise after loading it behind the loading screen. When it
/// cannot be loaded, `onFailure` is called in place of `then`.
void WithScene(const std::string& sceneName, const Callback<>& then, const Callback<>& onFailure);
void PlayMusic(std::string_view group);
void StopLoopingSounds();
void DeactivatePoseWorld();

} // namespace StateSteps

/// The headquarters' screens and pop-ups.
namespace MenuStates {

/// Does nothing for a state of another family.
void Enter(GameStateController::eGameState state);

} // namespace MenuStates

/// A run, from the boost panel on.
namespace RunStates {

void EnterBoosts();
void ExitBoosts();
void EnterCountdown();
void EnterPlaying();
void EnterPaused();
void ExitPaused();

} // namespace RunStates

/// A run's end, and the decision whether a fallen heroine comes back.
namespace MissionEndStates {

void EnterFailed();
void EnterSuccess();
/// For both of those.
void ExitResults();
void EnterRevive();

} // namespace MissionEndStates
