/*
 * Turns the collection of a mission item into a score entry, a mission event and an analytics
 * event. `LevelPickUp::SetCollected` calls `OnCollected`, which calls the `Report` of the concrete
 * kind and then sends the analytics event itself, so a new kind has to supply only `Report`. The
 * gadget also starts and stops its own particle as it is spawned, collected and despawned.
 */
#include "run/world/pickups/LevelMissionItems.h"

#include "engine/particles/ParticleSystem.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/score/ScoreManager.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/startup/RunFromMain.h"

ENGINE_DESCRIBE(LevelMissionItem, type) {}

void LevelMissionItem::OnCollected() {
    if (!BraskoEngine::RunFromMain::_pDidRunFromMain()) {
        return;
    }
    Report();
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnRunMissionItemCollected(ProjectAnalyticsFacade::ERunMissionItemCollectedType::MISSION_ITEM,
                                             std::string(EnumName(_pType())), 1);
    }
}

ENGINE_DESCRIBE(LevelGadget, type) {
    type.Field("_energyParticle", &LevelGadget::_energyParticle);
}

void LevelGadget::Spawn(Vector3 position) {
    LevelMissionItem::Spawn(position);
    _energyParticle->Play();
}

// `LevelPickUp::Initialise` ends in this virtual call, so `_energyParticle` must be set before the
// first spawn.
void LevelGadget::Despawn() {
    LevelMissionItem::Despawn();
    _energyParticle->Stop();
}

void LevelGadget::OnCollected() {
    // Collection hides only the meshes and leaves the object active for its particles, so waiting
    // for `Despawn` would let the energy crackle on around nothing.
    _energyParticle->Stop();
    LevelMissionItem::OnCollected();
}

void LevelGadget::Report() {
    ScoreManager::AddGadgetsToRun(1);
    MetaMissionManager::OnZelphorCollected(1);
}

ENGINE_DESCRIBE(LevelRedBinder, type) {}

void LevelRedBinder::Report() {
    ScoreManager::AddBindersToRun(1);
    MetaMissionManager::OnRedBinderCollected(1);
}

ENGINE_DESCRIBE(LevelPickUpExplosive, type) {}

void LevelPickUpExplosive::Report() {
    ScoreManager::AddExplosivesToRun(1);
    MetaMissionManager::OnExplosiveCollected(1);
}

ENGINE_DESCRIBE(LevelPickUpPackage, type) {}

void LevelPickUpPackage::Report() {
    ScoreManager::AddPackagesToRun(1);
    MetaMissionManager::OnPackageCollected(1);
}
