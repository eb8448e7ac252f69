#pragma once

#include "shell/state/GameStateController.h"
#include "support/TestKit.h"

using eGameState = GameStateController::eGameState;

/// Boots the whole game for a player who is past the tutorials and sees no interstitials.
void BootToHeadquarters();
/// Boots, and plays the first moments of a run.
void BootIntoRun();

bool IsGameState(eGameState state);
void PressBackKey();
/// The text of the label at a path below a component's object.
std::string TextAt(const Component& root, std::string_view path);

/// The component on the root of a new copy of a template.
template <class T>
Ref<T> MakeFromTemplate(std::string_view path) {
    return MakeObject(fmt::format(R"({{"use": "{}"}})", path))->template GetComponent<T>();
}
