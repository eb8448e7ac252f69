#include "inrun_ui/tutorials/FrontEndFtueManager.h"

#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"

ENGINE_DESCRIBE(FrontEndFtueManager, type) {
    type.Field("_ftueStageScripts", &FrontEndFtueManager::_ftueStageScripts);
}

void FrontEndFtueManager::OnCreate() {
    if (_instance) {
        Log::Error("[FrontEndFtueManager] Instance already exists");
        Destroy(&Owner());
        return;
    }
    _instance = this;
    for (const Ref<Component>& script : _ftueStageScripts) {
        if (!_stages.emplace_back(script.As<IFTUEStage>())) {
            Log::Error("[FrontEndFtueManager] _ftueStageScripts[{}] does not implement IFTUEStage interface",
                       _stages.size() - 1);
        }
    }
}

void FrontEndFtueManager::OnStartInitialising() {
    AddDebugMenu();
    _initState = InitialisationState::FINISHED;
}

bool FrontEndFtueManager::BeginNextFTUEStage(int index) {
    const Ref<IFTUEStage> stage = index >= 0 && index < std::ssize(_stages) ? _stages[index] : nullptr;
    if (_hasCurrStageBegun || !stage || !stage->_pCanBeginStage()) {
        return false;
    }
    _hasCurrStageBegun = true;
    stage->BeginStage({this, &FrontEndFtueManager::OnFtueStageComplete});
    return true;
}

void FrontEndFtueManager::AddDebugMenu() {
    const auto page = std::make_shared<BraskoDebugMenu>("FrontEndFTUE");
    const auto reset = [this] {
        BeginNextFTUEStage(0);
        ActionPhaseFTUEController::Reset();
    };
    page->AddButton("Reset", Callback<>(this, reset));
    BraskoDebugMenuManager::RegisterRootDebugMenu(page);
}
