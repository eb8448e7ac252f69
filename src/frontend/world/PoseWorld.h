#pragma once

#include "engine/Engine.h"
#include "frontend/world/MainMenuKyrel.h"

namespace engine {
class Camera;
class Light;
} // namespace engine

/// The 3D set in which the active heroine poses for the results, revive and reward screens. While it shows, its camera
/// and light take the place of the run's.
class PoseWorld : public Component {
    ENGINE_TYPE(PoseWorld, Component)

public:
    /// That of the loaded scene, or none.
    static Ref<PoseWorld> _pInstance() { return _instance; }

    // These show her in the set's scenery, behind the screens.
    void ActivateResultsFailedScreen();
    void ActivateResultsSuccessScreen();
    void ActivateReviveScreen();
    /// Shows her alone, in front of the screens, since the reward pop-up has another screen below it.
    void ActivateRewardUnlockScreen();
    void Deactivate() { SetShown(false); }

private:
    void OnCreate() override;

    void Activate(MainMenuKyrel::eMode mode, bool isOverScreens);
    void RefreshKyrel();
    void SetShown(bool isShown);
    void PlaceCamera(Vector3 position, Vector3 narrowPosition, Vector3 rotation);

    static inline Ref<PoseWorld> _instance;

    Ref<Transform> _kyrelPosePosition;
    /// In the order of the heroines' types.
    std::vector<Ref<MainMenuKyrel>> _kyrelPrefabs;
    Ref<Light> _deactivateSceneLight;
    Ref<Camera> _playerCam;
    Ref<SceneObject> _scenery;
    float _depthBehindScreens = 0;
    float _depthOverScreens = 0;

    Vector3 _revivePosition{-0.41f, 1.77f, -4.27f};
    Vector3 _revivePosition4By3{-1.13f, 1.4f, -4.27f};
    Vector3 _reviveRotation{8.93f, 32.09f, 5.51f};
    Vector3 _resultsPosition{-1.7f, 1.83f, -3.39f};
    Vector3 _resultsPosition4By3{-1.95f, 1.79f, -3.39f};
    Vector3 _resultsRotation{8.93f, 26.16f, 0};
    Vector3 _resultsSuccessPosition{-1.7f, 1.83f, -3.39f};
    Vector3 _resultsSuccessPosition4By3{-1.95f, 1.79f, -3.39f};
    Vector3 _resultsSuccessRotation{8.93f, 26.16f, 0};
    Vector3 _rewardUnlockPosition{-1.43f, 1.83f, -1.63f};
    Vector3 _rewardUnlockPosition4By3{-1.43f, 1.83f, -1.63f};
    Vector3 _rewardUnlockRotation{8.93f, 26.16f, 0};
    Vector3 _mirskRewardUnlockPosition{-1.18f, 1.09f, -2.19f};
    Vector3 _mirskRewardUnlockPosition4By3{-1.18f, 1.09f, -2.19f};
    Vector3 _mirskRewardUnlockRotation{0, 14, 0};

    MetaKyrel::eType _kyrelType = MetaKyrel::eType::NONE;
    Ref<MainMenuKyrel> _kyrel;
};
