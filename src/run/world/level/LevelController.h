#pragma once

#include "engine/Engine.h"

class LevelRunnableSurface;
class LevelSection;
class LevelSectionStyle;
class RevivePoint;

/// The root of a level. It lays sections end to end ahead of the camera, clears those behind the heroine, moves the
/// two windows in which the managers spawn, and answers questions about floors and lanes.
class LevelController : public Component {
    ENGINE_TYPE(LevelController, Component)

public:
    static Ref<LevelController> _pInstance() { return _instance; }
    static float LaneToZPosition(int lane);
    /// Not clamped to the lanes that exist.
    static int ZPositionToLane(float z);

    void Initialise();
    /// Starts the level afresh from x = 0.
    void Reset();
    void Revive();
    void ReviveFTUE();
    void UpdateObjectActivation();
    void WorldOffset(float x);

    /// The height of the centre of a sphere that rests on the lane's topmost floor; 0 over a gap.
    float GetFloorHeightForLane(float x, int lane, float radius) const;
    float GetFloorHeightForLane(float x, int lane, float radius, Ref<LevelRunnableSurface>& surface) const;
    void GetHighestFloorHeight(float x, float radius, int& lane, float& height) const;
    Vector3 GetBestFloorPosition(float x, float radius) const;

    Ref<LevelSection> GetLevelSectionForX(float x) const;
    Ref<LevelSection> GetLevelSectionPlayerIsOn() const;
    /// The nearest revive point behind `xMax`, or else the nearest ahead.
    Vector3 GetRevivePosition(float xMax);
    /// The first revive point well ahead of the heroine.
    Ref<RevivePoint> GetExtractPosition() const;

    void AddActiveLevelSection(LevelSection& section);
    void RemoveActiveLevelSection(LevelSection& section);
    const std::vector<Ref<LevelSection>>& _pActiveLevelSections() const { return _activeLevelSections; }
    int _pZLayers() const { return _zLayers; }
    float _pZLayerWidth() const { return _zLayerWidth; }
    Ref<LevelSectionStyle> _pFTUEStartStyle() const { return _FTUEStartStyle; }

private:
    void OnFrame() override;

    void ResetStyles();
    void BeginStyle(LevelSectionStyle& style);
    void MoveDistantWindow(float left, float right);
    void MoveCloseWindow(float left, float right);
    void ActivateLevelSections(float maxVisibleX);
    void ClearSectionsBehindPlayer();
    Ref<LevelSection> ActivateNextSection();
    std::vector<Ref<RevivePoint>> ActiveRevivePoints() const;

    static inline Ref<LevelController> _instance;

    float _distantActivationWidth = 60;
    float _distantActivationStep = 10;
    float _closeActivationWidth = 30;
    float _closeActivationStep = 2;
    Ref<LevelSectionStyle> _FTUEStartStyle;
    int _zLayers = 4;
    float _zLayerWidth = 2;

    std::vector<Ref<LevelSectionStyle>> _levelSectionStyles;
    std::vector<Ref<LevelSection>> _activeLevelSections;
    LayerMask _runnableSurfaceMask;
    Ref<LevelSectionStyle> _currentStyle;
    int _styleSectionsRemaining = 0;
    float _currentBuildPositionX = 0;
    float _totalBuildDistance = 0;
    float _lastMaxDistantVisibleX = 0;
    float _lastMaxCloseVisibleX = 0;
    int _nextActiveLevelSectionIndex = 0;
};
