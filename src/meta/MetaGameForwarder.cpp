/*
 * Starts the managers of the meta game in a fixed order, then drives those that need it: missions
 * and daily videos on each frame once all are ready, and a save of the active missions when the
 * app is paused.
 */
#include "meta/MetaGameForwarder.h"

#include "meta/boosts/MetaBoostManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "meta/rewards/DailyVideoManager.h"
#include "meta/roads/MetaTrophyRoadManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "services/rate_app/RateAppManager.h"

ENGINE_DESCRIBE(MetaGameForwarder, type) {}

void MetaGameForwarder::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    MetaTrophyRoadManager::Initialise();
    MetaKyrelManager::Initialise();
    MetaWeaponManager::Initialise();
    MetaPowerUpManager::Initialise();
    MetaBoostManager::Initialise();
    // The missions ask the managers above what can still be completed.
    MetaMissionManager::Initialise();
    DailyVideoManager::Initialise();
    RateAppManager::Initialise();
    // Set last, since OnFrame holds back its updates until initialising has finished.
    _currentState = InitialisationState::FINISHED;
}

void MetaGameForwarder::OnFrame() {
    if (_pIsFinished()) {
        MetaMissionManager::Update();
        DailyVideoManager::Update();
    }
}

void MetaGameForwarder::OnAppPause(bool isPaused) {
    // Saves on the way out only; coming back has nothing new to store.
    if (isPaused) {
        MetaMissionManager::SaveActiveMissions();
    }
}
