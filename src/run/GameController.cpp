/*
 * Carries one run from loading to its end. The first frame loads the level, the managers and the
 * heroine, then Reset() puts them all into the start position. While the game is playing,
 * OnFrame() recovers the time scale, advances the mission state and adds to the run clock. The
 * mission goes from the tutorial or straight from IN_PROGRESS through a short delay, the
 * extraction and a fade to MISSION_SUCCESS, with one timer that restarts at each change of state.
 * Both kinds of revive put the heroine back without touching the mission state or the clock.
 */
#include "run/GameController.h"

#include "engine/resources/Scenes.h"
#include "foundation/GlobalDefines.h"
#include "inrun_ui/hud/HUDBlackFade.h"
#include "inrun_ui/hud/HUDMissionStatus.h"
#include "inrun_ui/hud/HUDSlideTextController.h"
#include "inrun_ui/hud/Screen_HUD.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "run/ShaderCollection.h"
#include "run/camera/CameraController.h"
#include "run/heroine/Player.h"
#include "run/hostiles/Helicopter.h"
#include "run/hostiles/destructables/DestructableManager.h"
#include "run/hostiles/enemies/EnemyManager.h"
#include "run/hostiles/hazards/DroneManager.h"
#include "run/hostiles/hazards/MissileManager.h"
#include "run/world/coins/LevelCoinManager.h"
#include "run/world/level/LevelBackgroundManager.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/WorldOffsetController.h"
#include "run/world/obstacles/ObstacleManager.h"
#include "run/world/pickups/LevelPickUpManager.h"
#include "run/world/pigeons/PigeonManager.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/sound/SoundFacade.h"
#include "shell/startup/RunFromMain.h"
#include "shell/state/GameStateController.h"

namespace {

using eGameState = GameStateController::eGameState;

// These three follow one another, so at least 0.5 + 2 + 2 = 4.5 seconds of Time::Delta() lie
// between the completed objective and MISSION_SUCCESS.
constexpr float MISSION_STATE_EXTRACT_DELAY_TIME = 0.5f;
constexpr float MISSION_STATE_EXTRACTION_TIME = 2;
constexpr float MISSION_STATE_FADE_OUT_TIME = 2;
/// The share of the objective beyond which the helicopter comes in to wait for her.
constexpr float MISSION_STATE_HELI_HOVER_THRESHHOLD = 0.9f;
/// A run starts at the nearest revive point behind this.
constexpr float START_X = 20;
constexpr float FADE_IN_TIME = 1;
/// How much the time scale recovers in a real second.
constexpr float TIME_SCALE_RAMP = 2;

// Without an active mission this stays false, so such a run never reaches the extraction by
// itself.
bool IsObjectiveComplete() {
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    return mission && mission->_pIsObjectiveComplete();
}

// The test for one missing item serves small targets: 4 of 5 is only 0.8 but counts. For a target
// of 100 the share decides, and 91 is the first progress that passes, since 90 is not beyond the
// threshold.
bool IsObjectiveAlmostMet() {
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    if (!mission) {
        return false;
    }
    const int progress = mission->_pCountProgress();
    const int target = mission->_pCountTarget();
    return target - progress == 1 ||
           static_cast<float>(progress) / static_cast<float>(target) > MISSION_STATE_HELI_HOVER_THRESHHOLD;
}

// Checks the template before copying it, so that a wrong path or a prefab without the component
// stops with the path in the message. The component returned belongs to the new copy, not to the
// template.
template <class T>
Ref<T> InstantiateTemplate(Ref<SceneObject> original, const std::string& path) {
    if (!original || !original->GetComponent<T>()) {
        throw std::runtime_error(fmt::format("There is no template \"{}\" with a {}", path, T::StaticType().Name()));
    }
    return Instantiate(*original)->GetComponent<T>();
}

// The last argument is where Revive() passes its ride time. The largest number means that time
// does not end these flights in practice.
void CallHelicopter(Helicopter::eFlyMode flyMode, Helicopter::ePlayerMode playerMode) {
    Helicopter::_pInstance()->Activate(flyMode, playerMode, Player::_pInstance()->_pPosition3D(), Math::LARGEST);
}

void StopLoopingSounds() {
    if (const Ref<SoundFacade> sound = SoundFacade::_pInstance()) {
        sound->StopAllLoopingAudio();
    }
}

// The heroine has to be moved first, because the camera's Reset() reads her position to find its
// own.
void PlaceHeroine(Vector3 position) {
    Player::_pInstance()->Reset(position);
    CameraController::_pInstance()->Reset();
    LevelBackgroundManager::_pInstance()->Reset();
}

// Both parts of the HUD are optional here, so a scene without them still starts its run.
void RevealAction() {
    if (const Ref<Screen_HUD> hud = Screen_HUD::_pInstance()) {
        hud->EnableActionAnimating(true);
    }
    if (const Ref<HUDBlackFade> fade = HUDBlackFade::_pInstance()) {
        fade->FadeToTransparent(FADE_IN_TIME);
    }
}

void ShowMissionStatus(HUDMissionStatus::eState status) {
    if (const Ref<HUDMissionStatus> panel = HUDMissionStatus::_pInstance()) {
        panel->SetState(status);
    }
}

} // namespace

ENGINE_DESCRIBE(GameController, type) {
    type.Field("_sceneShaderCollection", &GameController::_sceneShaderCollection)
        .Field("_testLevelName", &GameController::_testLevelName)
        .Field("_playerPrefabPath", &GameController::_playerPrefabPath)
        .Field("_testPlayerPrefab", &GameController::_testPlayerPrefab)
        .Field("_testMetaWeapon", &GameController::_testMetaWeapon)
        .Field("_useStumbleMechanic", &GameController::_useStumbleMechanic)
        .Field("_stumbleTime", &GameController::_stumbleTime);
}

void GameController::OnCreate() {
    _instance = this;
}

void GameController::OnFirstFrame() {
    // Loading comes first, because Reset() works on a level and a heroine that exist only after
    // it.
    Initialise();
    Reset();
    // A scene that was opened on its own has had no start-up, and has no menu to start the run.
    if (!BraskoEngine::RunFromMain::_pDidRunFromMain()) {
        SoundFacade::_pInstance()->Initialise();
        GameStateController::SetGameState(eGameState::PLAYING);
    }
}

// Outside play the mission timer and the run clock stand still, so a pause in the middle of an
// extraction does not shorten it.
void GameController::OnFrame() {
    if (!GameStateController::IsPlaying()) {
        return;
    }
    RampTimeScale();
    UpdateMissionStatus();
    _timePlaying += Time::Delta();
}

// Acts on the return to the app, when `isPaused` is false, so the player comes back to a paused
// game. A finished objective or a dead heroine prevents this, which lets the extraction or the
// death play on.
void GameController::OnAppPause(bool isPaused) {
    const Ref<Player> player = Player::_pInstance();
    if (!isPaused && GameStateController::IsPlaying() && !IsObjectiveComplete() && player && player->_pIsAlive()) {
        GameStateController::SetGameState(eGameState::PLAYING_PAUSED);
    }
}

// Loads and prepares everything once. The level comes first and the heroine last, and the managers
// between them are prepared but get their start positions only in Reset(). Reset() loads nothing,
// so it can be called again for another run.
void GameController::Initialise() {
    LoadLevel();
    if (const auto tutorial = ActionPhaseFTUEController::_pInstance()) {
        tutorial->Initialise();
    }
    LevelCoinManager::_pInstance()->Initialise();
    LevelPickUpManager::_pInstance()->Initialise();
    MissileManager::_pInstance()->Initialise();
    DroneManager::_pInstance()->Initialise();
    PigeonManager::_pInstance()->Initialise();
    EnemyManager::_pInstance()->Initialise();
    CameraController::_pInstance()->Initialise();
    LevelBackgroundManager::_pInstance()->Initialise();
    Helicopter::_pInstance()->Reset();
    ObstacleManager::_pInstance()->Initialise();
    DestructableManager::_pInstance()->Initialise();
    WarmUpShaders();
    LoadPlayer();
}

// The mission's own level is used only if the game came through its normal start and a mission is
// active. If either is missing, the test level is loaded.
void GameController::LoadLevel() {
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    const bool hasMission = BraskoEngine::RunFromMain::_pDidRunFromMain() && mission;
    const std::string& path = hasMission ? mission->_pMissionPrefabName() : _testLevelName;
    _loadedLevelPrefabAsset = Resources::Load<SceneObject>(path);
    InstantiateTemplate<LevelController>(_loadedLevelPrefabAsset, path)->Initialise();
}

// A missing collection is only logged. The run goes on without its materials being prepared in
// advance.
void GameController::WarmUpShaders() const {
    if (_sceneShaderCollection) {
        _sceneShaderCollection->WarmUp();
    } else {
        Log::Error("Game scene does not have shader collection to preload: {}", Scenes::ActiveName());
    }
}

// The folder prefix and the prefab name are simply joined, so the prefix must end in a slash: the
// defaults give "Kyrels/GamePrefabs/Player_Test".
void GameController::LoadPlayer() {
    std::string path = _playerPrefabPath;
    if (BraskoEngine::RunFromMain::_pDidRunFromMain()) {
        path += MetaKyrelManager::_pActiveKyrel()->_pPlayerPrefab();
    } else {
        // Only a scene opened on its own needs this, and it happens before the heroine is
        // initialised. After a normal start the weapon already chosen is left alone.
        MetaWeaponManager::SetActiveWeapon(_testMetaWeapon);
        path += _testPlayerPrefab;
    }
    InstantiateTemplate<Player>(Resources::Load<SceneObject>(path), path)->Initialise();
}

void GameController::Reset() {
    _usedAdvertRevives = 0;
    // Before the level, whose pick-ups are timed by this clock.
    _timePlaying = 0;
    StopLoopingSounds();
    WorldOffsetController::_pInstance()->Reset();
    // This is only a provisional position. The real one depends on where the heroine stands, which
    // PlaceHeroine() settles further down.
    CameraController::_pInstance()->Zero();

    LevelCoinManager::_pInstance()->Reset();
    LevelPickUpManager::_pInstance()->Reset();
    MissileManager::_pInstance()->Reset();
    DroneManager::_pInstance()->Reset();
    PigeonManager::_pInstance()->Reset();
    EnemyManager::_pInstance()->Reset();
    LevelController::_pInstance()->Reset();
    Helicopter::_pInstance()->Reset();
    // The level must be reset by now, since it is the one that supplies the revive point.
    PlaceHeroine(LevelController::_pInstance()->GetRevivePosition(START_X));
    // After the level, which leaves its first sections free of these.
    ObstacleManager::_pInstance()->Reset();
    DestructableManager::_pInstance()->Reset();
    RevealAction();

    // Once the tutorial is complete, a new run skips its state and counts the objective from the
    // first frame.
    const bool isTutorialDone = ActionPhaseFTUEController::_pIsGameFTUEComplete();
    SetMissionState(isTutorialDone ? eMissionState::IN_PROGRESS : eMissionState::FTUE);
    ShowMissionStatus(isTutorialDone ? HUDMissionStatus::eState::IN_PROGRESS : HUDMissionStatus::eState::OFF);
}

// Gems and adverts have their own counters. A boost is neither counted nor reported to analytics.
// The mission state and the run clock carry on from where she died.
void GameController::Revive(EReviveReason reason) {
    if (reason == EReviveReason::GEMS) {
        ++_usedGemRevives;
    } else if (reason == EReviveReason::AD) {
        ++_usedAdvertRevives;
    }
    StopLoopingSounds();
    LevelController::_pInstance()->Revive();
    // Her old position has to be read before PlaceHeroine() overwrites it, because the search for
    // a revive point starts there.
    const Vector3 position = LevelController::_pInstance()->GetRevivePosition(Player::_pInstance()->_pPosition3D().x);
    PlaceHeroine(position);

    const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance();
    if (analytics && reason != EReviveReason::BOOST) {
        analytics->OnRunMissionRevive(reason);
    }
    GameStateController::SetGameState(eGameState::PLAYING);

    const Ref<Helicopter> helicopter = Helicopter::_pInstance();
    // The helicopter may still be busy with an earlier flight, such as tracking her near the end
    // of the mission, so it is reset before it gets the new one.
    helicopter->Reset();
    helicopter->Activate(Helicopter::eFlyMode::NORMAL, Helicopter::ePlayerMode::INSTANT_ATTACH, position,
                         helicopter->_reviveRideTime);
    RevealAction();
}

// Unlike Revive(), this takes the position from the caller, counts nothing, leaves the game state
// alone and calls no helicopter. Coins and enemies are reset so that she meets them again.
void GameController::ReviveFTUE(Vector3 position) {
    StopLoopingSounds();
    LevelCoinManager::_pInstance()->Reset();
    EnemyManager::_pInstance()->Reset();
    LevelController::_pInstance()->ReviveFTUE();
    PlaceHeroine(position);
    RevealAction();
}

// Every change of `_missionState` goes through here, so the timer always holds the time spent in
// the current state.
void GameController::SetMissionState(eMissionState state) {
    _missionState = state;
    _missionStateTimer = 0;
}

// Only ever raises the scale, so a slowdown set elsewhere takes effect at once and then wears off.
// The step uses real time, because scaled time would slow the recovery itself and stop it entirely
// at zero. From 0.2 to 1 takes 0.8 / 2 = 0.4 real seconds, and the minimum keeps the last step
// from overshooting.
void GameController::RampTimeScale() const {
    const auto tutorial = ActionPhaseFTUEController::_pInstance();
    const float target = tutorial && ActionPhaseFTUEController::_pIsGameFTUEActive() ? tutorial->_pTimeScale() : 1;
    if (target > Time::Scale()) {
        Time::SetScale(std::min(target, Time::Scale() + TIME_SCALE_RAMP * Time::UnscaledDelta()));
    }
}

// At most one change of state happens per frame, and the new state is first handled in the next
// one. NULL_ waits until SetMissionState() is called.
void GameController::UpdateMissionStatus() {
    _missionStateTimer += Time::Delta();
    switch (_missionState) {
    case eMissionState::NULL_:
        break;
    case eMissionState::FTUE:
        if (ActionPhaseFTUEController::_pIsGameFTUEComplete()) {
            SetMissionState(eMissionState::IN_PROGRESS);
            ShowMissionStatus(HUDMissionStatus::eState::IN_PROGRESS);
        }
        break;
    case eMissionState::IN_PROGRESS:
        UpdateObjective();
        break;
    case eMissionState::EXTRACT_DELAY:
        if (_missionStateTimer > MISSION_STATE_EXTRACT_DELAY_TIME) {
            BeginExtraction();
        }
        break;
    case eMissionState::EXTRACTING:
        if (_missionStateTimer > MISSION_STATE_EXTRACTION_TIME) {
            BeginFadeOut();
        }
        break;
    case eMissionState::FADE_OUT:
        if (_missionStateTimer > MISSION_STATE_FADE_OUT_TIME) {
            // The mission state stays at FADE_OUT. It is the change of game state that stops
            // OnFrame() from coming back here.
            GameStateController::SetGameState(eGameState::MISSION_SUCCESS);
        }
        break;
    }
}

// Completion is tested first, so an objective that is met in one leap goes straight to the
// extraction without the hovering helicopter. The tracking test keeps the helicopter from being
// called anew in each frame.
void GameController::UpdateObjective() {
    if (IsObjectiveComplete()) {
        SetMissionState(eMissionState::EXTRACT_DELAY);
        ShowMissionStatus(HUDMissionStatus::eState::MISSION_COMPLETE);
        if (const Ref<HUDSlideTextController> slideTexts = HUDSlideTextController::_pInstance()) {
            slideTexts->Reset();
        }
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_LEVEL_UP);
    } else if (IsObjectiveAlmostMet() && !Helicopter::_pInstance()->_pIsTrackingPlayer()) {
        CallHelicopter(Helicopter::eFlyMode::TRACK_PLAYER, Helicopter::ePlayerMode::NO_PLAYER);
    }
}

// Her controls are blocked only from here on, so the player still steers her during the delay
// before it.
void GameController::BeginExtraction() {
    SetMissionState(eMissionState::EXTRACTING);
    CallHelicopter(Helicopter::eFlyMode::EXTRACTION, Helicopter::ePlayerMode::EXTEND_ROPE);
    Player::_pInstance()->_pIsControlBlocked(true);
}

// The fade lasts as long as the state, so the screen has gone black by the time the success state
// is set. Without a fade panel the timing stays the same.
void GameController::BeginFadeOut() {
    SetMissionState(eMissionState::FADE_OUT);
    if (const Ref<HUDBlackFade> fade = HUDBlackFade::_pInstance()) {
        fade->FadeToBlack(MISSION_STATE_FADE_OUT_TIME);
    }
}
