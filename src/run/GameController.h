#pragma once

#include "engine/Engine.h"

class MetaWeapon;
class ShaderCollection;

/// Owns one run: loads its level and heroine, starts and restarts it, revives her, and ends it by extraction.
class GameController : public Component {
    ENGINE_TYPE(GameController, Component)

public:
    enum class eMissionState { NULL_, FTUE, IN_PROGRESS, EXTRACT_DELAY, EXTRACTING, FADE_OUT };
    enum class EReviveReason { NULL_, GEMS, AD, BOOST };

    static Ref<GameController> _pInstance() { return _instance; }

    bool _pHasAdvertRevive() const { return true; }
    float _pTimePlaying() const { return _timePlaying; }
    /// Counted since the scene was loaded, through replays.
    int _pGemRevives() const { return _usedGemRevives; }
    eMissionState _pMissionState() const { return _missionState; }
    bool _pIsExtracting() const { return _missionState >= eMissionState::EXTRACT_DELAY; }

    void Initialise();
    void LoadPlayer();
    /// Puts the run into its start position.
    void Reset();
    /// Brings the heroine back at the nearest revive point behind her, hanging from the helicopter.
    void Revive(EReviveReason reason);
    /// Lets her try a part of the tutorial again.
    void ReviveFTUE(Vector3 position);
    void SetMissionState(eMissionState state);

    /// Whether the first hit by a moving obstacle only makes her stumble.
    bool _useStumbleMechanic = false;
    float _stumbleTime = 4;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool isPaused) override;
    /// First, since the scene's other objects expect the level and the heroine in their own first frame.
    int CallOrder() const override { return -100; }

    void LoadLevel();
    void WarmUpShaders() const;
    void RampTimeScale() const;
    void UpdateMissionStatus();
    void UpdateObjective();
    void BeginExtraction();
    void BeginFadeOut();

    static inline Ref<GameController> _instance;

    Ref<ShaderCollection> _sceneShaderCollection;
    /// The level, heroine and weapon of a scene that was opened without the boot scene.
    std::string _testLevelName;
    std::string _testPlayerPrefab = "Player_Test";
    Ref<MetaWeapon> _testMetaWeapon;
    std::string _playerPrefabPath = "Kyrels/GamePrefabs/";

    int _usedAdvertRevives = 0;
    int _usedGemRevives = 0;
    float _timePlaying = 0;
    eMissionState _missionState = eMissionState::NULL_;
    float _missionStateTimer = 0;
    Ref<SceneObject> _loadedLevelPrefabAsset;
};
