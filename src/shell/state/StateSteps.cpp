/*
 * Holds the steps that the run and mission-end handlers share. The sound and pose steps do nothing
 * when their singleton is absent. WithScene either continues at once or finishes later, so callers
 * put whatever needs the scene into its callback.
 */
#include "frontend/headquarters/Screen_GameLoading.h"
#include "frontend/world/PoseWorld.h"
#include "shell/scenes/DefaultSceneLoader.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/sound/SoundFacade.h"
#include "shell/state/StateHandlers.h"

void StateSteps::WithScene(const std::string& sceneName, const Callback<>& then, const Callback<>& onFailure) {
    if (SceneLoader::IsSceneLoaded(sceneName)) {
        then();
        return;
    }
    // The lambda copies its arguments because it can run after WithScene has returned.
    GameStateController::ShowScreen(Screen_GameLoading::_pInstance(), [sceneName, then, onFailure] {
        DefaultSceneLoader::LoadLevel(sceneName, {.waitsForStartUpJobs = true}, then, onFailure);
    });
}

void StateSteps::PlayMusic(std::string_view group) {
    if (const Ref<SoundFacade> sound = SoundFacade::_pInstance()) {
        sound->PlayMusic(group);
    }
}

void StateSteps::StopLoopingSounds() {
    if (const Ref<SoundFacade> sound = SoundFacade::_pInstance()) {
        sound->StopAllLoopingAudio();
    }
}

void StateSteps::DeactivatePoseWorld() {
    if (const Ref<PoseWorld> poses = PoseWorld::_pInstance()) {
        poses->Deactivate();
    }
}
