/*
 * Boots tests into a run on a street assembled from JSON templates, and places objects relative to
 * the heroine. BootIntoArena has to come first, since the other helpers reach her, the level and
 * the managers through their instances. An enemy takes a longer path: its spawn point is built in
 * her section, initialised, handed to the manager and used at once, so the caller gets the enemy
 * without running a frame.
 */
#include "run/ArenaTestKit.h"

#include "engine/physics/Physics.h"
#include "foundation/reflection/ReflectionExtensions.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/hostiles/enemies/EnemyManager.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/LevelSection.h"

namespace {

// The pieces at x 0, 16 and 32 are spaced evenly over the width of 48, and both paths end at x 48
// to match it.
constexpr std::string_view EMPTY_STREET = R"({
  "use": "Kit/Section",
  "set": { "LevelSection._width": 48,
           "CameraPath/WaypointPath.waypoints": [[0, 7.5, 0], [24, 7.5, 0], [48, 7.5, 0]],
           "HeliPath/WaypointPath.waypoints": [[0, 12, 0], [24, 12, 0], [48, 12, 0]] },
  "children": [ { "use": "Kit/Street16", "position": [0, 6, -1] },
                { "use": "Kit/Street16", "position": [16, 6, -1] },
                { "use": "Kit/Street16", "position": [32, 6, -1] },
                { "use": "Kit/RevivePoint", "position": [3, 6.5, 0] } ] })";

constexpr std::string_view LEVEL = R"({
  "components": { "LevelController": { "_FTUEStartStyle": "Streets" } },
  "children": [
    { "name": "Streets",
      "components": { "LevelSectionStyle": { "_isStartStyle": true, "_chance": 1, "_nextStyles": ["."] } },
      "children": [ { "use": "EmptyStreet" }, { "use": "EmptyStreet" }, { "use": "EmptyStreet" },
                    { "use": "EmptyStreet" }, { "use": "EmptyStreet" } ] } ] })";

constexpr int DISTANT_GOAL = 1000;

} // namespace

void BootIntoArena(MetaMission::eType missionType) {
    // Both templates must be in place before the boot, which builds the run from them.
    AddContent("templates/EmptyStreet.json", EMPTY_STREET);
    AddContent("templates/Levels/Easy.json", LEVEL);
    BootIntoRun();
    MetaMission& mission = *MetaMissionManager::_pActiveMission();
    Extensions::SetFieldOrProperty(mission, "_type", Box(missionType), false);
    Extensions::SetFieldOrProperty(mission, "_countTarget", Box(DISTANT_GOAL), false);

    // Switched off, she stays where she is while the second below passes.
    Heroine().SetEnabled(false);
    // For the camera to settle.
    RunSeconds(1);
}

void LetHerRun() {
    Heroine().SetEnabled(true);
}

Player& Heroine() {
    return *Player::_pInstance();
}

Ref<SceneObject> PlaceInArena(std::string_view json, Vector3 offset) {
    const Vector3 position = Heroine()._pPosition3D() + offset;
    const Ref<LevelSection> section = LevelController::_pInstance()->GetLevelSectionPlayerIsOn();
    const Ref<SceneObject> object = MakeObject(json, &section->Owner());
    object->GetTransform().SetPosition(position);
    // Without this, a physics query made before the next step could miss the object at its new
    // place.
    Physics::SyncTransforms();
    return object;
}

Ref<EnemySpawn> PlaceEnemySpawn(std::string_view json, Vector3 offset) {
    const Ref<EnemySpawn> point = PlaceInArena(json, offset)->GetComponent<EnemySpawn>();
    point->Initialise();
    SpawnNow<EnemyManager>(point->Owner());
    return point;
}

Ref<Enemy> SpawnEnemy(Vector3 offset, std::string_view json) {
    return PlaceEnemySpawn(json, offset)->_pSpawnedEnemy();
}

std::string Use(std::string_view path) {
    // Doubled braces are fmt's escape for single ones. The path goes in unescaped, so it must hold
    // no quotes or backslashes.
    return fmt::format(R"({{"use": "{}"}})", path);
}
