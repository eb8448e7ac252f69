/*
 * Holds small scenery behaviours that share no state with one another. Some work each frame, such
 * as the spinner; others make a single decision on their first frame, such as the light cone and
 * the random animation phase.
 */
#include "run/world/scenery/SceneryEffects.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Scenes.h"
#include "run/world/EnvironmentDataManager.h"
#include "shell/fidelity/FidelityFacade.h"
#include "shell/startup/RunFromMain.h"

ENGINE_DESCRIBE(LevelSpinner, type) {
    type.Field("_spinSpeed", &LevelSpinner::_spinSpeed).Field("_rotation", &LevelSpinner::_rotation);
}

void LevelSpinner::OnFrame() {
    // `glm::mod` rounds down, so a negative speed wraps too: -10 becomes 350. Each axis wraps by
    // itself.
    _rotation = glm::mod(_rotation + _spinSpeed * Time::Delta(), 360.0f);
    GetTransform().SetLocalEulerAngles(_rotation);
}

ENGINE_DESCRIBE(LevelStaticObject, type) {}

ENGINE_DESCRIBE(WhiteLightCone, type) {
    type.Field("_isAlwaysOn", &WhiteLightCone::_isAlwaysOn)
        .Field("_isOffInLowFidelity", &WhiteLightCone::_isOffInLowFidelity);
}

void WhiteLightCone::OnFirstFrame() {
    // Decided once, so a later change of fidelity or environment does not reach a lamp that has
    // already been set.
    Owner().SetActive(ShouldShine());
}

// The order matters: low fidelity overrides even a lamp that is always on, and the time of day is
// asked last.
bool WhiteLightCone::ShouldShine() const {
    if (_isOffInLowFidelity && FidelityFacade::_pInstance()->_pIsLowFidelity()) {
        return false;
    }
    if (_isAlwaysOn) {
        return true;
    }
    if (BraskoEngine::RunFromMain::_pDidRunFromMain()) {
        return EnvironmentDataManager::_pInstance()->_pIsCurrentEnvironmentNight();
    }
    // Without a start from main, the scene's name decides. Lower-casing it lets "Night" match as
    // well as "night".
    return Strings::ToLower(Scenes::ActiveName()).find("night") != std::string::npos;
}

ENGINE_DESCRIBE(RandomAnimationStartTime, type) {
    type.Field("thisAnimator", &RandomAnimationStartTime::thisAnimator);
}

void RandomAnimationStartTime::OnFirstFrame() {
    randStartTimeNormalized = Random::Value();
    thisAnimator->Play("Idle", 0, randStartTimeNormalized);
}

ENGINE_DESCRIBE(PlayFxAndDestroy, type) {
    type.Field("_fxParticles", &PlayFxAndDestroy::_fxParticles);
}

void PlayFxAndDestroy::OnFirstFrame() {
    if (_fxParticles) {
        _fxParticles->Play();
    }
}

void PlayFxAndDestroy::OnFrame() {
    // With no particle system assigned this never holds, and the object stays. A system that keeps
    // playing also keeps its object alive.
    if (_fxParticles && !_fxParticles->IsPlaying()) {
        Destroy(&Owner());
    }
}
