/*
 * Ties each tutorial state to the key that stores its progress, and passes requests for a tutorial
 * on to FrontEndFtueManager. A state's number is the index both of its key and of its stage, so
 * the order of all three must agree.
 */
#include "inrun_ui/tutorials/OnboardingManager.h"

#include "engine/storage/Store.h"
#include "inrun_ui/tutorials/FrontEndFtueManager.h"

namespace {

/// In the order of the states.
constexpr std::array SAVE_KEYS{
    OnboardingManager::SAVE_KEY_FTUE_WELCOME,
    OnboardingManager::SAVE_KEY_FTUE_TROPY_ROAD_INTRO,
    OnboardingManager::SAVE_KEY_FTUE_TROPHY_ROAD_RETURN,
    OnboardingManager::SAVE_KEY_FTUE_SHOP,
    OnboardingManager::SAVE_KEY_FTUE_SHOP_UPGRADES,
    OnboardingManager::SAVE_KEY_FTUE_ACTION_PHASE_SHOP,
    OnboardingManager::SAVE_KEY_FTUE_ARMOURY,
    OnboardingManager::SAVE_KEY_FTUE_DAILY_MISSIONS,
    OnboardingManager::SAVE_KEY_FTUE_REVOLVER_LICENSE,
    OnboardingManager::SAVE_KEY_FTUE_SMG_LICENSE,
    OnboardingManager::SAVE_KEY_FTUE_RIFLE_LICENSE,
    OnboardingManager::SAVE_KEY_FTUE_SPECIAL_LICENSE,
    OnboardingManager::SAVE_KEY_FTUE_SINGLE_MISSION_UPGRADE,
};

/// Null for the states that are no tutorial.
const char* SaveKeyOf(OnboardingManager::eFTUEState state) {
    const auto index = static_cast<std::size_t>(state);
    // With 13 keys, FTUE_SHOP (3) finds the fourth, while COMPLETE (13) and INVALID (14) lie past
    // the end and get null.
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

void OnboardingManager::SetFTUEState(eFTUEState newFTUEState) {
    // Written before the stage begins, so that whatever its beginning runs sees the new state, and
    // a state set in there is not overwritten. If FTUE_ARMOURY is refused while FTUE_SHOP runs,
    // FTUE_SHOP is put back.
    const eFTUEState before = std::exchange(_ftueState, newFTUEState);
    // A tutorial that cannot begin must not take the place of the one that runs, whose presses test its own state.
    if (SaveKeyOf(newFTUEState) != nullptr && !SetFTUEStage(static_cast<int>(newFTUEState))) {
        _ftueState = before;
    }
}

bool OnboardingManager::SetFTUEStage(int index) {
    const Ref<FrontEndFtueManager> sequencer = FrontEndFtueManager::_pInstance();
    // Without a sequencer no stage begins, but the caller keeps the new state.
    return !sequencer || sequencer->BeginNextFTUEStage(index);
}
