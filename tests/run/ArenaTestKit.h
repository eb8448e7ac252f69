#pragma once

#include "inrun_ui/HudTestKit.h"
#include "meta/missions/MetaMission.h"
#include "run/heroine/Player.h"
#include "run/hostiles/enemies/Enemy.h"

/// Boots into a run on an endless, empty street, with a mission of the given type that is far from complete.
/// The heroine stands still until `LetHerRun`.
void BootIntoArena(MetaMission::eType missionType = MetaMission::eType::DESTROY_X_BARRELS);
void LetHerRun();
Player& Heroine();

/// Builds an object in her section, at an offset from her position, which is 0.5 above the floor.
Ref<SceneObject> PlaceInArena(std::string_view json, Vector3 offset);

/// Hands the spawn points in an object to their manager, and has it use them at once.
template <class Manager>
void SpawnNow(SceneObject& points) {
    using Point = std::remove_reference_t<decltype(*std::declval<typename Manager::SpawnPoints>().front())>;
    Manager::_pInstance()->AddSpawnLocations(points.GetComponentsInChildren<Point>(eSearch::INCLUDE_INACTIVE));
    Manager::_pInstance()->SetViewPoint(Math::LOWEST, Math::LARGEST);
}

Ref<EnemySpawn> PlaceEnemySpawn(std::string_view json, Vector3 offset);
/// By default one who never shoots.
Ref<Enemy> SpawnEnemy(Vector3 offset,
                      std::string_view json = R"({"components": {"EnemySpawn": {}, "EnemyWaypoint": {}}})");

/// The JSON of an object that is a copy of a template.
std::string Use(std::string_view path);
