#pragma once

#include "engine/Engine.h"
#include "inrun_ui/tutorials/OnboardingManager.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

class ScreenBase;

/// The small steps that all front-end screens take. Each skips a part or a service that is absent.
namespace FrontEnd {

void PlaySound(std::string_view soundGroup);
/// Leaves a note for crash reports.
void AddBreadcrumb(const std::string& crumb);

/// Whether screens take their layout for 16:10 and squarer.
bool IsNarrow();
/// Whether the current language's code, in lower case, contains this.
bool LanguageContains(std::string_view part);
bool IsShowing(const ScreenBase* screen);

/// The pixel at which an interface object's pivot shows; (0, 0) for none.
Vector2 ScreenPoint(const SceneObject* object);
Vector2 ScreenPoint(const Component* component);

void SetActive(SceneObject* object, bool isActive);
void SetActive(Component* component, bool isActive);
void SetTrigger(Animator* animator, const std::string& trigger);
/// Whether the animator is in that state and has played it through.
bool HasPlayed(const Animator* animator, std::string_view state);
/// Switches the effect's object on and plays it, or stops it and switches it off.
void ShowEffect(ParticleSystem* effect, bool isShown);

/// Whether that tutorial is still to do, and is the one that is running.
bool IsTutorialRunning(OnboardingManager::eFTUEState tutorial);
/// Tells that tutorial, if it is running, that the player has pressed what it points at.
void CompleteTutorialAction(OnboardingManager::eFTUEState tutorial);

} // namespace FrontEnd
