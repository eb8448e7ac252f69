#pragma once

#include "engine/Engine.h"

class MainMenuKyrel;

/// The 3D set behind the headquarters screen: a carousel of the heroines, with the chosen one in front.
class MainMenuWorld : public Component {
    ENGINE_TYPE(MainMenuWorld, Component)

public:
    static Ref<MainMenuWorld> _pInstance() { return _instance; }

    /// Whether every figure has reached her place.
    bool _pIsScrollReady() const;
    /// Places the figures at once. An index is the number of a heroine's type.
    void SetSelectedKyrelIndex(int index);
    /// Makes a neighbour the active heroine, and lets the figures walk.
    void ScrollKyrelIndex(int direction);
    /// Leaves only the active heroine in the set.
    void StartUpFTUEMode();

    int WrapKyrelIndex(int index) const;
    Ref<Transform> GetWaypointForKyrelIndex(int selectedIndex, int kyrelIndex) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    int KyrelCount() const { return static_cast<int>(_kyrels.size()); }
    bool IsOffScreen(Ref<Transform> waypoint) const;
    void PlaceCamera();

    static inline Ref<MainMenuWorld> _instance;

    Ref<Transform> _waypointSelected;
    Ref<Transform> _waypointSelectLeft;
    Ref<Transform> _waypointSelectRight;
    Ref<Transform> _waypointOffScreenLeft;
    Ref<Transform> _waypointOffScreenRight;
    /// In the order of the heroines' types.
    std::vector<Ref<MainMenuKyrel>> _kyrels;
    Ref<Transform> _cameraTransform;
    Vector3 _cameraBasePosition{0};
    Vector3 _cameraAspectOffset{0};
    /// On wider screens the camera stays where it is for this width over height, as the layout does (`WidestFrame`).
    float _widestAspect = 16.0f / 9;
    int _selectedIndex = 0;
};
