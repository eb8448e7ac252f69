/*
 * Shows one of two pictures, chosen once on the first frame by whether the display is narrow, and
 * turns a spinner on each frame after that.
 */
#include "frontend/headquarters/Screen_Loading.h"

#include "frontend/FrontEnd.h"
#include "frontend/headquarters/LoadingSpinner.h"

ENGINE_DESCRIBE(Screen_Loading, type) {
    type.Field("_loadingSpinner", &Screen_Loading::_loadingSpinner)
        .Field("_spinningSpeed", &Screen_Loading::_spinningSpeed)
        .Field("_loadingScreen", &Screen_Loading::_loadingScreen)
        .Field("_loadingScreen4_3", &Screen_Loading::_loadingScreen4_3);
}

ENGINE_DESCRIBE(Screen_LoadingFTUE, type) {}

void Screen_Loading::OnCreate() {
    ScreenBase::OnCreate();
    _instance = this;
}

void Screen_Loading::OnFirstFrame() {
    // Both calls test the same condition in opposite senses, so exactly one of the pictures is
    // switched on.
    _loadingScreen->SetActive(!FrontEnd::IsNarrow());
    _loadingScreen4_3->SetActive(FrontEnd::IsNarrow());
}

void Screen_Loading::OnFrame() {
    ScreenBase::OnFrame();
    TurnLoadingSpinner(_loadingSpinner, _spinningSpeed);
}

void Screen_LoadingFTUE::OnCreate() {
    ScreenBase::OnCreate();
    _instance = this;
}
