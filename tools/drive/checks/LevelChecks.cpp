/*
 * Tries out every level section that the missions can reach, by building it alone on a bare stage
 * and asking the level controller and a route search about it. CheckLevels collects the levels,
 * checks the styles of each, and hands each section to CheckSection, which instantiates it, runs
 * the checks for lanes, paths, markers, models and vehicles on the copy, and destroys it again.
 * The floor queries all go through the one LevelController instance, so the stage must be set up
 * first and only one section may be active at a time. The environments are checked separately,
 * from their own data.
 */
#include "drive/Registry.h"
#include "drive/checks/Require.h"
#include "drive/checks/RouteSearch.h"
#include "engine/physics/Physics.h"
#include "engine/render/model/Model.h"
#include "engine/resources/Scenes.h"
#include "meta/missions/MetaMission.h"
#include "run/heroine/Player.h"
#include "run/heroine/markers/RevivePoint.h"
#include "run/hostiles/enemies/EnemySpawn.h"
#include "run/world/EnvironmentData.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/LevelSection.h"
#include "run/world/scenery/CityModel.h"
#include "run/world/scenery/LevelDynamicObject.h"

namespace drive {
namespace {

constexpr std::array CITIES = {"Harbour", "Bazaar"};
constexpr const char* HEROINE = "Kyrels/GamePrefabs/Zarvel";
constexpr float STREET_HEIGHT = 6;
constexpr float TOLERANCE = 0.05f;
/// Far enough into a section for a floor query to stay clear of its neighbour.
constexpr float SEAM_INSET = 0.5f;
/// A helicopter ride ends only at a revive point this far before the section's end.
constexpr float DROP_OFF_DISTANCE = 11;
constexpr int SAFE_DISTANCE = 10;

// The position is that of her centre, not her feet: the radius goes into the floor query so that
// both heights can be compared directly. On street at height 6, OnStreet therefore places her at 6
// plus the radius.
bool StandsOnFloor(Vector3 position) {
    const int lane = LevelController::ZPositionToLane(position.z);
    const float floor = LevelController::_pInstance()->GetFloorHeightForLane(position.x, lane, Player::RADIUS);
    return std::abs(floor - position.y) < TOLERANCE;
}

Vector3 OnStreet(float x, int lane) {
    return {x, STREET_HEIGHT + Player::RADIUS, LevelController::LaneToZPosition(lane)};
}

void CheckLanes(const LevelSection& section, const Player& heroine) {
    // For a section 40 wide, the floor is tested at 0.5 and 39.5, and the route search is given
    // 38.5, so that it also stays short of the seam, beyond which there is no floor on this stage.
    const float end = section._pWidth() - SEAM_INSET;
    RouteSearch search(heroine, end - 1);
    for (int lane = 0; lane < LevelController::_pInstance()->_pZLayers(); ++lane) {
        const std::string subject = fmt::format("{}, lane {}", section.Name(), lane);
        Require(StandsOnFloor(OnStreet(SEAM_INSET, lane)) && StandsOnFloor(OnStreet(end, lane)), subject,
                "it must begin and end with street");
        // A way through is needed from every lane, since she may enter the section in any of them.
        Require(search.CanFinishFrom(OnStreet(SEAM_INSET, lane)), subject, "there must be a way through");
    }
}

void CheckPaths(const LevelSection& section) {
    for (const Ref<WaypointPath>& path : {section._pCameraPath(), section._pHeliPath()}) {
        const std::vector<Vector3>& points = path->Waypoints();
        // The test for an empty path comes first, because front and back may not be called on one.
        // The ends may lie outside the section, but must not fall short of it.
        const bool spansSection = !points.empty() && points.front().x <= 0 && points.back().x >= section._pWidth();
        Require(spansSection && std::ranges::is_sorted(points, {}, [](Vector3 point) { return point.x; }),
                section.Name(), path->Name() + " must run from left to right across the whole section");
    }
}

void CheckMarkers(const LevelSection& section) {
    bool hasDropOff = false;
    for (const Ref<RevivePoint>& point : section._pRevivePoints()) {
        const Vector3 position = point->_pPosition();
        bool isSafe = true;
        // Both ends count, so this samples 11 points, one unit apart. The height stays that of the
        // revive point, so a step up or down ahead fails just as a gap does.
        for (int ahead = 0; ahead <= SAFE_DISTANCE; ++ahead) {
            isSafe = isSafe && StandsOnFloor(position + Axis::RIGHT * static_cast<float>(ahead));
        }
        Require(StandsOnFloor(position), section.Name(), "a revive point must be 0.5 above the floor");
        // The section stands at the origin, so x is the distance from its start: in one 60 wide,
        // the point may lie at 49 at most. One such point is enough for the section; the others
        // need only stand on the floor.
        hasDropOff = hasDropOff || (isSafe && position.x <= section._pWidth() - DROP_OFF_DISTANCE);
    }
    Require(hasDropOff, section.Name(), "it needs a revive point 11 before its end, with 10 of level floor ahead");
    for (const Ref<EnemySpawn>& enemy : section._pEnemySpawners()) {
        Require(StandsOnFloor(enemy->GetTransform().Position()), section.Name(),
                enemy->Name() + " must be 0.5 above the floor");
    }
}

void CheckCityModels(const LevelSection& section) {
    for (const Ref<CityModel>& piece : section.Owner().GetComponentsInChildren<CityModel>()) {
        for (const char* city : CITIES) {
            const std::string path = fmt::format("{}/{}", city, piece->_pModelName());
            Require(Resources::Load<Model>(path) != nullptr, section.Name(), "there is no model " + path);
        }
    }
}

/// The front lane is nearest the camera: a vehicle there stands between it and her whenever she runs in a lane behind.
void CheckFrontLane(const LevelSection& section) {
    for (const Ref<LevelDynamicObject>& thing : section.Owner().GetComponentsInChildren<LevelDynamicObject>()) {
        // A vehicle is recognised by its child objects, so renaming Mover or Hull in a template
        // would exempt it from this check.
        const bool isVehicle = thing->Owner().Find("Mover/Hull") != nullptr;
        const int lane = LevelController::ZPositionToLane(thing->GetTransform().Position().z);
        Require(!isVehicle || lane != 0, section.Name(),
                thing->Name() + " must not stand in the front lane, where it hides her running behind it");
    }
}

/// Places the section alone at the origin, without handing its spawn points to anyone.
void CheckSection(LevelSection& base, const Player& heroine) {
    // These two are read from the template itself; everything after this works on a copy, which
    // leaves the loaded template as it was.
    Require(base._pWidth() > 0 && base._pChance() > 0, base.Name(), "it needs a width and a chance");
    const Ref<LevelSection> section = Instantiate(base);
    // The checks report the section by name, so the copy takes that of its template.
    section->Owner().SetName(base.Name());
    section->Initialise(base);
    section->Owner().SetActive(true);
    // StandsOnFloor asks the controller, which must know the section before any check runs. The
    // transforms are then synchronised so that physics queries find the colliders where the
    // section has just been placed.
    LevelController::_pInstance()->AddActiveLevelSection(*section);
    Physics::SyncTransforms();
    // Paths are optional, and are checked only when the section has both.
    if (section->_pCameraPath() && section->_pHeliPath()) {
        CheckPaths(*section);
    }
    CheckLanes(*section, heroine);
    CheckMarkers(*section);
    CheckCityModels(*section);
    CheckFrontLane(*section);
    // The section must be gone before the next one is placed on the same spot, or its floor would
    // answer for the other's gaps. That is why it is destroyed at once.
    section->Deactivate();
    DestroyNow(&section->Owner());
}

void CheckStyles(const LevelController& level) {
    const auto styles = level.Owner().GetComponentsInChildren<LevelSectionStyle>();
    Require(level._pFTUEStartStyle() != nullptr, level.Name(), "it needs a style for the tutorial");
    // One start style is enough, whereas the conditions in the loop below hold for every style.
    Require(std::ranges::any_of(styles, [](const auto& style) { return style->_pIsStartStyle(); }), level.Name(),
            "it needs a start style");
    for (const Ref<LevelSectionStyle>& style : styles) {
        const bool hasSections = style->Owner().GetComponentInChildren<LevelSection>() != nullptr;
        Require(style->_pChance() > 0 && hasSections && !style->_pNextStyles().empty(), style->Owner().Path(),
                "a style needs a chance, sections and next styles");
    }
}

void CheckLevels() {
    const Ref<Player> heroine = Resources::Load<Player>(HEROINE);
    Require(heroine != nullptr, HEROINE, "the levels are checked with this heroine");
    // Several missions may share a level, and the set sees to it that each is loaded and checked
    // once.
    std::set<std::string> levels;
    for (const Ref<MetaMission>& mission : Resources::LoadAll<MetaMission>("Missions")) {
        levels.insert(mission->_pMissionPrefabName());
    }
    const Ref<SceneObject> stage = SceneObject::Create("Stage");
    // The checks reach the controller through LevelController::_pInstance(), so one has to be
    // initialised before the first section is placed. The controllers in the level templates are
    // only read.
    stage->AddComponent<LevelController>()->Initialise();
    std::set<std::string> checkedSections;
    for (const std::string& path : levels) {
        const Ref<LevelController> level = Resources::Load<LevelController>(path);
        Require(level != nullptr, path, "a mission's level must be a template with a LevelController");
        // Both are dereferenced below, so a failed load skips the level instead of stopping the
        // other checks.
        if (!level || !heroine) {
            continue;
        }
        CheckStyles(*level);
        for (const Ref<LevelSection>& section : level->Owner().GetComponentsInChildren<LevelSection>()) {
            // Sections are told apart by name across all levels: one that appears in three levels
            // is tried out once.
            if (checkedSections.insert(section->Name()).second) {
                CheckSection(*section, *heroine);
            }
        }
    }
    DestroyNow(stage);
}

void CheckEnvironments() {
    const auto& environments = Resources::Load<EnvironmentData>("EnvironmentData")->_pEnvironments();
    // This goes through the enumeration rather than the entries, so a newly added type fails until
    // it has an entry. The search result is compared with the end before its scene name is read.
    for (const EnvironmentData::eType type : EnumValues<EnvironmentData::eType>()) {
        const auto found = std::ranges::find(environments, type, &EnvironmentData::Environment::_sceneType);
        Require(found != environments.end() && Scenes::Exists(found->_sceneName), EnumName(type),
                "an environment needs an entry with a scene");
    }
}

const bool IS_ADDED = Checks::Add({{"levels", CheckLevels}, {"environments", CheckEnvironments}});

} // namespace
} // namespace drive
