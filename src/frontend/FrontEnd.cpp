/*
 * Wraps short calls to services, scene objects and animation in the checks that screens would
 * otherwise repeat. With an absent target, an action does nothing and a question answers false or
 * zero. Nothing is stored here, so each answer reflects the moment of the call.
 */
#include "frontend/FrontEnd.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/core/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "services/publisher/BraskoKestrowFacade.h"
#include "shell/sound/SoundFacade.h"
#include "ui/screens/ScreenBase.h"
#include "ui/text/LocalisationFacade.h"
#include "ui/widgets/layout/AspectRatioChecker.h"

namespace FrontEnd {

void PlaySound(std::string_view soundGroup) {
    if (const Ref<SoundFacade> sound = SoundFacade::_pInstance()) {
        sound->PlayOneShotSFX(soundGroup);
    }
}

void AddBreadcrumb(const std::string& crumb) {
    if (const Ref<BraskoKestrowFacade> publisher = BraskoKestrowFacade::_pInstance()) {
        publisher->AddBreadcrumb(crumb);
    }
}

bool IsNarrow() {
    return AspectRatioChecker::_adjustForScreenRatio;
}

bool LanguageContains(std::string_view part) {
    // Only the language is put in lower case, so the part must be given in lower case: "TR" would
    // never match.
    return Strings::Contains(Strings::ToLower(LocalisationFacade::Instance().language()), part);
}

bool IsShowing(const ScreenBase* screen) {
    return screen != nullptr && screen->_pIsShowing();
}

Vector2 ScreenPoint(const SceneObject* object) {
    return object != nullptr ? ScreenSpace::LocalToScreen(object->GetTransform()) : Vector2(0);
}

Vector2 ScreenPoint(const Component* component) {
    // A missing component is passed on as a missing object, which gives (0, 0).
    return ScreenPoint(component != nullptr ? &component->Owner() : nullptr);
}

void SetActive(SceneObject* object, bool isActive) {
    if (object != nullptr) {
        object->SetActive(isActive);
    }
}

void SetActive(Component* component, bool isActive) {
    if (component != nullptr) {
        component->Owner().SetActive(isActive);
    }
}

void SetTrigger(Animator* animator, const std::string& trigger) {
    if (animator != nullptr) {
        animator->SetTrigger(trigger);
    }
}

bool HasPlayed(const Animator* animator, std::string_view state) {
    // The name is tested as well, because another state may also have run past its end. A time of
    // 1 is the end of the first pass, so 0.5 is halfway and still false. Once the animator moves
    // on to another state, the answer is false again.
    return animator != nullptr && animator->CurrentState().IsName(state) &&
           animator->CurrentState().normalisedTime >= 1;
}

void ShowEffect(ParticleSystem* effect, bool isShown) {
    if (effect == nullptr) {
        return;
    }
    effect->Owner().SetActive(isShown);
    if (isShown) {
        effect->Play();
    } else {
        effect->Stop();
    }
}

bool IsTutorialRunning(OnboardingManager::eFTUEState tutorial) {
    return OnboardingManager::GetFTUEProgress(tutorial) && OnboardingManager::_pFtueState() == tutorial;
}

void CompleteTutorialAction(OnboardingManager::eFTUEState tutorial) {
    // The completion call does not say which tutorial it is for. Without this test, pressing a
    // control outside its own tutorial would complete an action in whichever one is running.
    if (IsTutorialRunning(tutorial)) {
        OnboardingManager::_pActionComplete(true);
    }
}

} // namespace FrontEnd
