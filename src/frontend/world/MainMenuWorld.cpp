/*
 * Keeps a ring of heroine figures standing at five waypoints: one in front, one on either side and
 * two out of view. The selected index decides which waypoint a figure belongs to, and both the
 * instant placement and the walking scroll ask the same function for it, so they agree on the
 * layout. A scroll also changes the active heroine and is refused until the figures have arrived
 * from the last one. The camera is placed anew each frame from the screen's aspect.
 */
#include "frontend/world/MainMenuWorld.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "frontend/FrontEnd.h"
#include "frontend/world/MainMenuKyrel.h"
#include "meta/heroines/MetaKyrelManager.h"

namespace {

constexpr float NARROW_CAMERA_Z = -6.23f;
constexpr float NARROW_ASPECT_OFFSET_X = -2.36f;

MetaKyrel::eType ActiveKyrelType() {
    const Ref<MetaKyrel> active = MetaKyrelManager::_pActiveKyrel();
    return active ? active->_pType() : MetaKyrel::eType::ZARVEL;
}

} // namespace

ENGINE_DESCRIBE(MainMenuWorld, type) {
    type.Field("_waypointSelected", &MainMenuWorld::_waypointSelected)
        .Field("_waypointSelectLeft", &MainMenuWorld::_waypointSelectLeft)
        .Field("_waypointSelectRight", &MainMenuWorld::_waypointSelectRight)
        .Field("_waypointOffScreenLeft", &MainMenuWorld::_waypointOffScreenLeft)
        .Field("_waypointOffScreenRight", &MainMenuWorld::_waypointOffScreenRight)
        .Field("_kyrels", &MainMenuWorld::_kyrels)
        .Field("_cameraTransform", &MainMenuWorld::_cameraTransform)
        .Field("_cameraBasePosition", &MainMenuWorld::_cameraBasePosition)
        .Field("_cameraAspectOffset", &MainMenuWorld::_cameraAspectOffset)
        .Field("_widestAspect", &MainMenuWorld::_widestAspect);
}

void MainMenuWorld::OnCreate() {
    _instance = this;
    SetSelectedKyrelIndex(static_cast<int>(ActiveKyrelType()));
}

void MainMenuWorld::OnFrame() {
    PlaceCamera();
    if (Application::IsEditor() && Input::WentDown(eKey::LEFT)) {
        ScrollKyrelIndex(-1);
    } else if (Application::IsEditor() && Input::WentDown(eKey::RIGHT)) {
        ScrollKyrelIndex(1);
    }
}

void MainMenuWorld::PlaceCamera() {
    if (FrontEnd::IsNarrow()) {
        _cameraBasePosition.z = NARROW_CAMERA_Z;
        _cameraAspectOffset.x = NARROW_ASPECT_OFFSET_X;
    }
    // The headquarters' layout keeps to a frame of the widest aspect, and the camera to its place for that frame.
    const float aspect = std::min(Display::Aspect(), _widestAspect);
    // The offset counts from a square screen: at aspect 1 it adds nothing, at 16:9 it adds about
    // 0.78 of itself.
    _cameraTransform->SetLocalPosition(_cameraBasePosition + _cameraAspectOffset * (aspect - 1));
}

bool MainMenuWorld::_pIsScrollReady() const {
    return std::all_of(_kyrels.begin(), _kyrels.end(), [](const auto& kyrel) { return kyrel->_pIsInPosition(); });
}

// The second modulo brings negative indices back into range: with six figures, -1 gives (-1 + 6) %
// 6 = 5. An empty list returns the index unchanged, which avoids a division by zero.
int MainMenuWorld::WrapKyrelIndex(int index) const {
    const int count = KyrelCount();
    return count > 0 ? (index % count + count) % count : index;
}

Ref<Transform> MainMenuWorld::GetWaypointForKyrelIndex(int selectedIndex, int kyrelIndex) const {
    const int selected = WrapKyrelIndex(selectedIndex);
    if (kyrelIndex == selected) {
        return _waypointSelected;
    }
    if (kyrelIndex == WrapKyrelIndex(selected - 1)) {
        return _waypointSelectLeft;
    }
    if (kyrelIndex == WrapKyrelIndex(selected + 1)) {
        return _waypointSelectRight;
    }
    // The rest wait on the side from which they are nearer around the ring. With six figures and 4
    // selected, figure 0 lies 4 places below, more than half, so it waits on the right; figure 2
    // lies 2 below and waits on the left.
    const int half = KyrelCount() / 2;
    const bool isToTheRight = kyrelIndex > selected ? kyrelIndex - selected < half : selected - kyrelIndex > half;
    return isToTheRight ? _waypointOffScreenRight : _waypointOffScreenLeft;
}

bool MainMenuWorld::IsOffScreen(Ref<Transform> waypoint) const {
    return waypoint == _waypointOffScreenLeft || waypoint == _waypointOffScreenRight;
}

void MainMenuWorld::SetSelectedKyrelIndex(int index) {
    _selectedIndex = WrapKyrelIndex(index);
    for (int i = 0; i < KyrelCount(); ++i) {
        const Ref<Transform> waypoint = GetWaypointForKyrelIndex(_selectedIndex, i);
        _kyrels[i]->SetPosition(waypoint->Position(), IsOffScreen(waypoint));
    }
}

void MainMenuWorld::ScrollKyrelIndex(int direction) {
    // The empty check is needed as well, because an empty carousel counts as ready and the lookup
    // below would index into nothing.
    if (_kyrels.empty() || !_pIsScrollReady()) {
        return;
    }
    const int oldIndex = _selectedIndex;
    _selectedIndex = WrapKyrelIndex(oldIndex + Math::Clamp(direction, -1, 1));
    if (const Ref<MetaKyrel> heroine = MetaKyrelManager::GetKyrelFromType(_kyrels[_selectedIndex]->_pMetaKyrelType())) {
        MetaKyrelManager::SetActiveKyrel(heroine);
    }

    for (int i = 0; i < KyrelCount(); ++i) {
        const Ref<Transform> from = GetWaypointForKyrelIndex(oldIndex, i);
        const Ref<Transform> to = GetWaypointForKyrelIndex(_selectedIndex, i);
        // A figure that changes sides out of view is moved at once, or she would walk across the
        // whole set. With six figures, going from 0 to 1 sends figure 3 from the left side to the
        // right this way.
        if (IsOffScreen(from) && IsOffScreen(to)) {
            _kyrels[i]->SetPosition(to->Position(), true);
        } else {
            // Figures that enter or leave the front walk slowly; the others hurry.
            const bool moveFast = from != _waypointSelected && to != _waypointSelected;
            _kyrels[i]->SetTarget(to->Position(), moveFast, IsOffScreen(to));
        }
    }
}

void MainMenuWorld::StartUpFTUEMode() {
    for (const Ref<MainMenuKyrel>& kyrel : _kyrels) {
        kyrel->Owner().SetActive(kyrel->_pMetaKyrelType() == ActiveKyrelType());
    }
}
