/*
 * Starts tutorial stages by index and lets one at a time hold the sequencer. OnCreate turns the
 * listed scripts into stages, BeginNextFTUEStage picks one, and the callback handed to that stage
 * clears the flag that blocks the next. Stages built on FtueStage pass the callback on when they
 * hang up the phone, which can be before their routine ends.
 */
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
        // A script that fails the cast still takes up a slot, as null. If script 2 fails, index 3
        // still means script 3, and a request for 2 is refused.
        if (!_stages.emplace_back(script.As<IFTUEStage>())) {
            Log::Error("[FrontEndFtueManager] _ftueStageScripts[{}] does not implement IFTUEStage interface",
                       _stages.size() - 1);
        }
    }
}

void FrontEndFtueManager::OnStartInitialising() {
    _initState = InitialisationState::INITIALISING;
    _currStageIdx = 0;
    AddDebugMenu();
    _initState = InitialisationState::FINISHED;
}

bool FrontEndFtueManager::BeginNextFTUEStage(int index) {
    _currStageIdx = index;
    if (_hasCurrStageBegun || index < 0 || index >= std::ssize(_stages)) {
        return false;
    }
    return TryBeginCurrentStage();
}

bool FrontEndFtueManager::TryBeginCurrentStage() {
    const Ref<IFTUEStage> stage = _stages[_currStageIdx];
    // A refusal here leaves the flag unset, so another stage can be asked for straight away.
    if (!stage || !stage->_pCanBeginStage()) {
        return false;
    }
    // Before the beginning, since a stage may end within it.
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
