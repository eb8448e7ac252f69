#include "frontend/headquarters/QuitPrompt.h"

#include "engine/app/Application.h"
#include "frontend/FrontEnd.h"
#include "frontend/layers/ScreenLayer_MessagePopUp.h"

namespace {

void OnQuitConfirmed(const std::string& breadcrumb) {
    if (!breadcrumb.empty()) {
        FrontEnd::AddBreadcrumb(breadcrumb);
    }
    Log::Info("QUIT APPLICATION");
    Application::RequestQuit();
}

} // namespace

void QuitPrompt::Show(const char* breadcrumb) {
    if (const Ref<ScreenLayer_MessagePopUp> box = ScreenLayer_MessagePopUp::_pInstance()) {
        box->SetTwoButtonMode("POPUP_QUIT_GAME_HEADER", "POPUP_QUIT_GAME_BODY",
                              [crumb = std::string(breadcrumb)] { OnQuitConfirmed(crumb); });
    }
}
