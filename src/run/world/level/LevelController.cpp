/*
 * Builds the level ahead of the camera and clears it behind the player. Each frame compares two
 * windows around the camera with their last positions: the distant one places sections and informs
 * the managers of enemies and scenery, the close one those of coins, pick-ups, drones and
 * obstacles. Sections come from a current style, which hands over to another after a drawn number
 * of them. The active sections also serve the searches for revive and extraction points, while
 * floor queries cast into the physics scene. Initialise must come first, then Reset.
 */
#include "run/world/level/LevelController.h"

#include "engine/physics/Physics.h"
#include "foundation/GlobalDefines.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "run/camera/CameraController.h"
#include "run/heroine/Player.h"
#include "run/heroine/markers/RevivePoint.h"
#include "run/hostiles/destructables/DestructableManager.h"
#include "run/hostiles/enemies/EnemyManager.h"
#include "run/hostiles/hazards/DroneManager.h"
#include "run/hostiles/hazards/MissileManager.h"
#include "run/world/coins/LevelCoinManager.h"
#include "run/world/level/LevelBackgroundManager.h"
#include "run/world/level/LevelSection.h"
#include "run/world/level/WeightedDraw.h"
#include "run/world/obstacles/ObstacleManager.h"
#include "run/world/pickups/LevelPickUpManager.h"
#include "run/world/pigeons/PigeonManager.h"
#include "run/world/surfaces/LevelSurface.h"

namespace {

/// Floors are looked for from this height, down to 0.
constexpr float FLOOR_CAST_HEIGHT = 100;
constexpr int MAX_SECTIONS_PER_MOVE = 10;
/// A section stays while it ends no further than this behind the one that the heroine is on.
constexpr float KEPT_BEHIND = 1;
constexpr float EXTRACT_DISTANCE = 50;

/// Stores the window's right edge when that has moved by more than the step, either way.
bool HasWindowMoved(float right, float step, float& lastRight) {
    // The old edge is kept on a small move, so slow movement adds up. With a step of 5 and a last
    // edge of 100, 104 is ignored and 106 is stored.
    if (std::abs(right - lastRight) <= step) {
        return false;
    }
    lastRight = right;
    return true;
}

/// The first of the nearest points that lie behind x, or of those at or ahead of it.
Ref<RevivePoint> NearestPoint(const std::vector<Ref<RevivePoint>>& points, float x, bool isBehind) {
    Ref<RevivePoint> nearest;
    float nearestDistance = Math::LARGEST;
    for (const Ref<RevivePoint>& point : points) {
        const float offset = point->GetTransform().Position().x - x;
        // A point exactly at x has offset 0 and counts as ahead. The strict comparison keeps the
        // earlier of two equally near points.
        if ((offset < 0) == isBehind && std::abs(offset) < nearestDistance) {
            nearest = point;
            nearestDistance = std::abs(offset);
        }
    }
    return nearest;
}

} // namespace

ENGINE_DESCRIBE(LevelController, type) {
    type.Field("_distantActivationWidth", &LevelController::_distantActivationWidth)
        .Field("_distantActivationStep", &LevelController::_distantActivationStep)
        .Field("_closeActivationWidth", &LevelController::_closeActivationWidth)
        .Field("_closeActivationStep", &LevelController::_closeActivationStep)
        .Field("_FTUEStartStyle", &LevelController::_FTUEStartStyle)
        .Field("_zLayers", &LevelController::_zLayers)
        .Field("_zLayerWidth", &LevelController::_zLayerWidth);
}

float LevelController::LaneToZPosition(int lane) {
    return static_cast<float>(lane) * _instance->_zLayerWidth;
}

int LevelController::ZPositionToLane(float z) {
    // Rounds to the nearest lane: with a width of 2, z = 3.1 gives 1.55 and so lane 2.
    return Math::RoundToInt(z / _instance->_zLayerWidth);
}

void LevelController::Initialise() {
    // The static lane conversions read the lane width through this pointer, so they cannot be used
    // before this call.
    _instance = this;
    _runnableSurfaceMask =
        LayerMask::Of({GlobalDefines::LAYER_RUNNABLESURFACE, GlobalDefines::LAYER_RUNNABLESURFACEOBSTACLE});
    _levelSectionStyles = Owner().GetComponentsInChildren<LevelSectionStyle>();
    for (const Ref<LevelSectionStyle>& style : _levelSectionStyles) {
        style->Initialise();
    }
}

void LevelController::Reset() {
    _activeLevelSections.clear();
    _nextActiveLevelSectionIndex = 0;
    _currentBuildPositionX = 0;
    _totalBuildDistance = 0;
    // The lowest value makes the next comparison see a huge move, so both windows are processed at
    // once after a reset.
    _lastMaxDistantVisibleX = Math::LOWEST;
    _lastMaxCloseVisibleX = Math::LOWEST;
    // The styles must be ready before the activation below, which asks the current one for
    // sections.
    ResetStyles();
    UpdateObjectActivation();
    // Lets physics take in the transforms just changed, so that floor casts made right after a
    // reset find the new sections.
    Physics::SyncTransforms();
}

void LevelController::Revive() {
    for (const Ref<LevelSection>& section : _activeLevelSections) {
        section->Revive();
    }
}

void LevelController::ReviveFTUE() {
    for (const Ref<LevelSection>& section : _activeLevelSections) {
        section->ReviveFTUE();
    }
}

void LevelController::OnFrame() {
    UpdateObjectActivation();
}

void LevelController::UpdateObjectActivation() {
    const float cameraX = CameraController::_pInstance()->GetTransform().Position().x;
    const float distant = _distantActivationWidth / 2;
    if (HasWindowMoved(cameraX + distant, _distantActivationStep, _lastMaxDistantVisibleX)) {
        MoveDistantWindow(cameraX - distant, cameraX + distant);
    }
    const float close = _closeActivationWidth / 2;
    if (HasWindowMoved(cameraX + close, _closeActivationStep, _lastMaxCloseVisibleX)) {
        MoveCloseWindow(cameraX - close, cameraX + close);
    }
}

void LevelController::WorldOffset(float x) {
    // Everything kept as a world x must shift together. If the window edges stayed behind, the
    // shift would look like camera movement and trigger needless updates. The total build distance
    // is a length, not a position, so it is left alone.
    _currentBuildPositionX += x;
    _lastMaxDistantVisibleX += x;
    _lastMaxCloseVisibleX += x;
    for (const Ref<LevelSection>& section : _activeLevelSections) {
        section->WorldOffset(x);
    }
    LevelBackgroundManager::_pInstance()->WorldOffset(x);
}

float LevelController::GetFloorHeightForLane(float x, int lane, float radius) const {
    Ref<LevelRunnableSurface> surface;
    return GetFloorHeightForLane(x, lane, radius, surface);
}

float LevelController::GetFloorHeightForLane(float x, int lane, float radius,
                                             Ref<LevelRunnableSurface>& surface) const {
    const Ray down({x, FLOOR_CAST_HEIGHT, LaneToZPosition(lane)}, Axis::DOWN);
    const std::optional<RaycastHit> hit = Physics::SphereCast(down, radius, FLOOR_CAST_HEIGHT, _runnableSurfaceMask);
    // A gap reports height 0 and a null surface; callers who must tell it from a floor at 0 need
    // the surface.
    if (!hit) {
        surface = nullptr;
        return 0;
    }
    surface = hit->collider->Owner().GetComponentInParent<LevelRunnableSurface>();
    // The cast starts at 100, so a travelled distance of 97 gives a height of 3.
    return FLOOR_CAST_HEIGHT - hit->distance;
}

void LevelController::GetHighestFloorHeight(float x, float radius, int& lane, float& height) const {
    lane = 0;
    height = 0;
    for (int candidate = 0; candidate < _zLayers; ++candidate) {
        const float floor = GetFloorHeightForLane(x, candidate, radius);
        // Only a strictly higher floor replaces the choice, so ties go to the lowest lane, and
        // lane 0 with height 0 remains when nothing is higher.
        if (floor > height) {
            lane = candidate;
            height = floor;
        }
    }
}

Vector3 LevelController::GetBestFloorPosition(float x, float radius) const {
    int lane = 0;
    float height = 0;
    GetHighestFloorHeight(x, radius, lane, height);
    return {x, height + radius, LaneToZPosition(lane)};
}

Ref<LevelSection> LevelController::GetLevelSectionForX(float x) const {
    for (const Ref<LevelSection>& section : _activeLevelSections) {
        // Both ends are inclusive. At an edge shared by two sections, the one activated earlier is
        // returned.
        if (section->_pLeft() <= x && x <= section->_pRight()) {
            return section;
        }
    }
    return nullptr;
}

Ref<LevelSection> LevelController::GetLevelSectionPlayerIsOn() const {
    const Ref<Player> player = Player::_pInstance();
    return player ? GetLevelSectionForX(player->_pPosition3D().x) : nullptr;
}

Vector3 LevelController::GetRevivePosition(float xMax) {
    const std::vector<Ref<RevivePoint>> points = ActiveRevivePoints();
    // A point behind xMax is preferred however far back it is; points ahead are tried only when
    // there is none behind.
    for (const bool isBehind : {true, false}) {
        if (const Ref<RevivePoint> point = NearestPoint(points, xMax, isBehind)) {
            return point->_pPosition();
        }
    }
    Log::Error("GameController>Revive - No revive point found! Resetting!");
    // Rebuilds the level from x = 0, which matches the origin returned as the position.
    Reset();
    return Vector3(0);
}

Ref<RevivePoint> LevelController::GetExtractPosition() const {
    // With the player at x = 120, only points from 170 onwards qualify. The result is null when no
    // active section has one.
    return NearestPoint(ActiveRevivePoints(), Player::_pInstance()->_pPosition3D().x + EXTRACT_DISTANCE, false);
}

void LevelController::AddActiveLevelSection(LevelSection& section) {
    _activeLevelSections.emplace_back(&section);
    // The index counts placements since the last reset. It is not a position in the list and is
    // not reused when sections are removed.
    section._pActiveSectionIndex(_nextActiveLevelSectionIndex++);
}

void LevelController::RemoveActiveLevelSection(LevelSection& section) {
    std::erase(_activeLevelSections, &section);
    section._pActiveSectionIndex(LevelSection::NOT_PLACED);
}

void LevelController::ResetStyles() {
    for (const Ref<LevelSectionStyle>& style : _levelSectionStyles) {
        style->Reset(_distantActivationWidth);
    }
    if (!ActionPhaseFTUEController::_pIsGameFTUEComplete()) {
        _currentStyle = _FTUEStartStyle;
        // The tutorial's style supplies a single section, after which the next style is drawn from
        // it.
        _styleSectionsRemaining = 1;
        return;
    }
    const auto isStartStyle = [](const LevelSectionStyle& style) { return style._pIsStartStyle(); };
    // Only styles marked as start styles take part in the draw.
    if (const Ref<LevelSectionStyle> start = DrawByChance(_levelSectionStyles, isStartStyle)) {
        BeginStyle(*start);
    } else {
        Log::Error("LevelController>ResetStyles() - No start style");
    }
}

void LevelController::BeginStyle(LevelSectionStyle& style) {
    _currentStyle = &style;
    _styleSectionsRemaining = style.RandomCount();
}

void LevelController::MoveDistantWindow(float left, float right) {
    // This is the only place where the level grows, so the distant window must reach far enough
    // ahead to hide new sections appearing.
    ActivateLevelSections(right);
    LevelBackgroundManager::_pInstance()->UpdateVisible();
    EnemyManager::_pInstance()->SetViewPoint(left, right);
    MissileManager::_pInstance()->SetViewPoint(left, right);
    PigeonManager::_pInstance()->SetViewPoint(left, right);
    DestructableManager::_pInstance()->SetViewPoint(left, right);
}

void LevelController::MoveCloseWindow(float left, float right) {
    LevelCoinManager::_pInstance()->SetViewPoint(left, right);
    LevelPickUpManager::_pInstance()->SetViewPoint(left, right);
    DroneManager::_pInstance()->SetViewPoint(left, right);
    ObstacleManager::_pInstance()->SetViewPoint(left, right);
}

void LevelController::ActivateLevelSections(float maxVisibleX) {
    ClearSectionsBehindPlayer();
    // Sections are added until the build position passes the right edge. From 0 with an edge at 45
    // and widths of 20, they go to 0, 20 and 40, and building stops at 60. The cap bounds the work
    // of one move; any remainder waits for the next.
    for (int placed = 0; placed < MAX_SECTIONS_PER_MOVE && _currentBuildPositionX <= maxVisibleX; ++placed) {
        const Ref<LevelSection> section = ActivateNextSection();
        if (!section) {
            return;
        }
        if (--_styleSectionsRemaining <= 0 && _currentStyle) {
            const Ref<LevelSectionStyle> next = _currentStyle->RandomNextStyle();
            // A style without a successor carries on with a freshly drawn count.
            BeginStyle(next ? *next : *_currentStyle);
        }
        // The next section starts where this one ends, so the width must match its real extent to
        // avoid gaps or overlaps.
        _currentBuildPositionX += section->_pWidth();
        _totalBuildDistance += section->_pWidth();
    }
}

void LevelController::ClearSectionsBehindPlayer() {
    const Ref<LevelSection> current = GetLevelSectionPlayerIsOn();
    // Without a section under the player there is nothing to measure from, so nothing is removed.
    if (!current) {
        return;
    }
    // Walks a copy, because removing a section from the active list during the loop would
    // invalidate the iteration.
    for (const Ref<LevelSection>& section : std::vector(_activeLevelSections)) {
        // With the current section starting at 40, one that ends at 38 is removed and one that
        // ends at 39 stays.
        if (section->_pRight() < current->_pLeft() - KEPT_BEHIND) {
            section->Deactivate();
        }
    }
}

Ref<LevelSection> LevelController::ActivateNextSection() {
    if (_currentStyle) {
        if (const Ref<LevelSection> section = _currentStyle->ActivateSection(_currentBuildPositionX)) {
            return section;
        }
    }
    // The fault has been logged. Any section is better than a hole.
    for (const Ref<LevelSectionStyle>& style : _levelSectionStyles) {
        // Styles are tried in list order and the first section obtained is used. The current style
        // stays as it is, so it gets another chance for the next section.
        if (const Ref<LevelSection> section = style->ActivateAnySection(_currentBuildPositionX)) {
            return section;
        }
    }
    return nullptr;
}

std::vector<Ref<RevivePoint>> LevelController::ActiveRevivePoints() const {
    std::vector<Ref<RevivePoint>> points;
    for (const Ref<LevelSection>& section : _activeLevelSections) {
        // Points are gathered section by section in activation order, which decides ties in the
        // nearest search.
        points.insert(points.end(), section->_pRevivePoints().begin(), section->_pRevivePoints().end());
    }
    return points;
}
