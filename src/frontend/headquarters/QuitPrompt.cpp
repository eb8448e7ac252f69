#include "frontend/headquarters/QuitPrompt.h"

#include "engine/app/Application.h"
#include "engine/storage/Store.h"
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
        // Quitting while saving fails loses what is unsaved, so the box must not say that all is saved.
        const char* body = Store::IsFailing() ? "POPUP_QUIT_GAME_UNSAVED_BODY" : "POPUP_QUIT_GAME_BODY";
        box->SetTwoButtonMode("POPUP_QUIT_GAME_HEADER", body,
                              [crumb = std::string(breadcrumb)] { OnQuitConfirmed(crumb); });
    }
}
