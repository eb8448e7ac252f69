/*
 * Picks a background from the current environment type whenever the screen is shown, starts a
 * short fade-in, and turns the spinner on each frame. The day and night variants of Turkey share
 * one picture, and any other type gets Hamburg's. If there is no environment manager, the location
 * chosen last time stands, which is Hamburg at first.
 */
#include "frontend/headquarters/Screen_GameLoading.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "frontend/headquarters/LoadingSpinner.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "run/world/EnvironmentDataManager.h"
#include "run/world/EnvironmentType.h"

namespace {

constexpr float FADE_IN_SECONDS = 0.1f;

} // namespace

ENGINE_DESCRIBE(Screen_GameLoading, type) {
    type.Field("_loadingSpinner", &Screen_GameLoading::_loadingSpinner)
        .Field("_spinningSpeed", &Screen_GameLoading::_spinningSpeed)
        .Field("_environmentBG", &Screen_GameLoading::_environmentBG)
        .Field("_environmentBGSprites", &Screen_GameLoading::_environmentBGSprites);
}

void Screen_GameLoading::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
}

void Screen_GameLoading::OnNewScreensRegistered() {
    ScreenSafeScreenBase::OnNewScreensRegistered();
    AddLayer(ScreenLayer_Fade::_pInstance());
}

void Screen_GameLoading::OnShowScreen() {
    ScreenSafeScreenBase::OnShowScreen();
    if (const Ref<EnvironmentDataManager> environments = EnvironmentDataManager::_pInstance()) {
        const eEnvironmentType city = environments->_pCurrentEnvironmentType();
        const bool isTurkey = city == eEnvironmentType::TURKEY_DAY || city == eEnvironmentType::TURKEY_NIGHT;
        _location = isTurkey ? eEnvironment::TURKEY : eEnvironment::HAMBURG;
    }
    // The enumerator's value is the index, so HAMBURG reads element 0 and TURKEY element 1. The
    // list therefore needs a sprite for each enumerator, as `at` throws on an index past its end.
    _environmentBG->SetSprite(_environmentBGSprites.at(static_cast<std::size_t>(_location)));

    if (const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance()) {
        fade->SetAlpha(0);
        fade->FadeIn(FADE_IN_SECONDS);
    }
}

void Screen_GameLoading::OnFrame() {
    ScreenSafeScreenBase::OnFrame();
    TurnLoadingSpinner(_loadingSpinner, _spinningSpeed);
}
