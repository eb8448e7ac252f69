#include "inrun_ui/tutorials/OnboardingManager.h"

#include "engine/storage/Store.h"
#include "inrun_ui/tutorials/FrontEndFtueManager.h"

namespace {

/// In the order of the states.
constexpr std::array SAVE_KEYS{
    "FTUE_Welcome",
    "FTUE_TR_Intro",
    "FTUE_TR_Return",
    "FTUE_Shop",
    "FTUE_Shop_Upgrades",
    "FTUE_Action_Phase_Shop",
    "FTUE_Armoury",
    "FTUE_Daily_Missions",
    "FTUE_Revolver_License",
    "FTUE_SMG_License",
    "FTUE_Rifle_License",
    "FTUE_Special_License",
    "FTUE_Single_Mission_Upgrade",
};

/// Null for the states that are no tutorial.
const char* SaveKeyOf(OnboardingManager::eFTUEState state) {
    const auto index = static_cast<std::size_t>(state);
    return index < SAVE_KEYS.size() ? SAVE_KEYS[index] : nullptr;
}

} // namespace

bool OnboardingManager::GetFTUEProgress(eFTUEState tutorial) {
    return SaveKeyOf(tutorial) == nullptr || Store::GetInt(SaveKeyOf(tutorial)) != 1;
}

void OnboardingManager::SaveFTUEProgress(eFTUEState tutorial, int completeTutorial) {
    if (const char* key = SaveKeyOf(tutorial)) {
        Store::SetInt(key, completeTutorial);
    }
    Store::Flush();
}

void OnboardingManager::SetFTUEState(eFTUEState state) {
    const eFTUEState before = std::exchange(_ftueState, state);
    const Ref<FrontEndFtueManager> sequencer = FrontEndFtueManager::_pInstance();
    if (sequencer && SaveKeyOf(state) != nullptr && !sequencer->BeginNextFTUEStage(static_cast<int>(state))) {
        _ftueState = before;
    }
}
