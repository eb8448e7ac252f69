/*
 * Keeps the stage of the first-run tutorial and turns each change of it into hints, timed texts,
 * sounds, reports and, at the end, the saved completion. Stages come in through SetState, which
 * ignores a repeat of the current one. The stage is static and read from the store on first use,
 * so it can be asked for before a controller exists. OnFrame counts down to a queued restart in
 * real time and sounds the ticks for defeated enemies; a restart puts the stage back to START and
 * revives the heroine.
 */
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"

#include "engine/storage/Store.h"
#include "inrun_ui/hud/HUDBlackFade.h"
#include "inrun_ui/hud/HUDFTUEButton.h"
#include "inrun_ui/hud/Screen_HUD.h"
#include "run/GameController.h"
#include "run/heroine/Player.h"
#include "run/heroine/markers/RevivePoint.h"
#include "run/hostiles/enemies/Enemy.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/LevelSection.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/sound/SoundFacade.h"
#include "shell/state/GameStateController.h"
#include "ui/text/Localise.h"

namespace {

using eStage = ActionPhaseFTUEController::eStage;
using eStep = ActionPhaseFTUEController::eAnalyticsEvent;

// The floor in SetTimeScale: a negative request becomes a standstill.
constexpr float MIN_TIMESCALE = 0;
constexpr float FADE_TIME = 1;
constexpr float WELCOME_TIME = 3;
constexpr float YOUR_TURN_TIME = 4;
constexpr float PRAISE_TIME = 2;
constexpr float COMPLETE_TIME = 3;
constexpr int MAX_TICKS = 3;

/// A stage that is reported, and the number of the tick that sounds for it, if any.
struct Milestone {
    eStage stage;
    eStep step;
    int tick = 0;
};

// Stages not listed pass unreported. COMBAT_1_COMPLETE, COMBAT_2_COMPLETE and COMBAT_END are
// missing on purpose of the count of living enemies: SetState and EndCombat report them.
constexpr Milestone MILESTONES[] = {
    {eStage::START, eStep::TUTORIAL_START},
    {eStage::JUMP_START, eStep::JUMP_START},
    {eStage::JUMP_SLOWMO_COMPLETE, eStep::JUMP_1_COMPLETE, 1},
    {eStage::JUMP_NORMAL_COMPLETE, eStep::JUMP_2_COMPLETE, 2},
    {eStage::JUMP_END, eStep::JUMP_END},
    {eStage::DOUBLEJUMP_START, eStep::DOUBLEJUMP_START},
    {eStage::DOUBLEJUMP_SLOWMO_COMPLETE, eStep::DOUBLEJUMP_1_COMPLETE, 1},
    {eStage::DOUBLEJUMP_NORMAL_COMPLETE, eStep::DOUBLEJUMP_2_COMPLETE, 2},
    {eStage::DOUBLEJUMP_END, eStep::DOUBLEJUMP_END},
    {eStage::COMBAT_START, eStep::COMBAT_START},
    {eStage::COMPLETE, eStep::TUTORIAL_COMPLETE},
};

void Report(eStep step) {
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnActionPhaseTutorialStep(step, 0, 0, 0);
    }
}

// Numbers outside 1 to 3 are silent. Milestones without a tick rely on that with their 0, and so
// does a count of enemies that falls back to 0 or passes 3.
void PlayTick(int number) {
    if (number >= 1 && number <= MAX_TICKS) {
        SoundFacade::_pInstance()->PlayOneShotSFX(fmt::format("MATCH_{}", number));
    }
}

void ShowText(const std::string& text, float seconds) {
    if (const Ref<Screen_HUD> hud = Screen_HUD::_pInstance()) {
        hud->SetFTUEText(text, seconds);
    }
}

void ResetHints(Screen_HUD& hud) {
    hud.SetFTUETickState(0, 0);
    hud._pFTUEJumpButton()->Reset();
    hud._pFTUEShootButton()->Reset();
}

/// Among the enemies of the section that the heroine is on.
int CountEnemies(bool isAlive) {
    const Ref<LevelSection> section = LevelController::_pInstance()->GetLevelSectionPlayerIsOn();
    if (!section) {
        return 0;
    }
    const auto& points = section->_pEnemySpawners();
    return static_cast<int>(std::count_if(points.begin(), points.end(), [=](const Ref<EnemySpawn>& point) {
        // A spawner that has no enemy counts neither as alive nor as dead. With three spawners,
        // one empty, one enemy alive and one dead, either question gives 1, so the two counts need
        // not add up to the number of spawners.
        return point->_pSpawnedEnemy() && point->_pSpawnedEnemy()->_pIsAlive() == isAlive;
    }));
}

// Prefers the first revive point of the section she is on. Without a section or a point, the level
// picks a position from her x.
Vector3 RestartPosition() {
    LevelController& level = *LevelController::_pInstance();
    const Ref<LevelSection> section = level.GetLevelSectionPlayerIsOn();
    if (section && !section->_pRevivePoints().empty()) {
        return section->_pRevivePoints().front()->GetTransform().Position();
    }
    return level.GetRevivePosition(Player::_pInstance()->_pPosition3D().x);
}

} // namespace

ENGINE_DESCRIBE(ActionPhaseFTUEController, type) {
    type.Field("_nodeWelcome", &ActionPhaseFTUEController::_nodeWelcome)
        .Field("_nodeJump", &ActionPhaseFTUEController::_nodeJump)
        .Field("_nodeJumpYourTurn", &ActionPhaseFTUEController::_nodeJumpYourTurn)
        .Field("_nodeJumpWellDone", &ActionPhaseFTUEController::_nodeJumpWellDone)
        .Field("_nodeDoubleJump1", &ActionPhaseFTUEController::_nodeDoubleJump1)
        .Field("_nodeDoubleJump2", &ActionPhaseFTUEController::_nodeDoubleJump2)
        .Field("_nodeDoubleJumpYourTurn", &ActionPhaseFTUEController::_nodeDoubleJumpYourTurn)
        .Field("_nodeDoubleJumpWellDone", &ActionPhaseFTUEController::_nodeDoubleJumpWellDone)
        .Field("_nodeShoot", &ActionPhaseFTUEController::_nodeShoot)
        .Field("_nodeShootYourTurn", &ActionPhaseFTUEController::_nodeShootYourTurn)
        .Field("_nodeFTUEComplete", &ActionPhaseFTUEController::_nodeFTUEComplete);
}

eStage ActionPhaseFTUEController::_pStage() {
    // NONE means that the store has not been read yet. Only a saved 1 counts as complete; anything
    // else begins at START.
    if (_stage == eStage::NONE) {
        _stage = Store::GetInt(GAME_FTUE_COMPLETE_PREF) == 1 ? eStage::COMPLETE : eStage::START;
    }
    return _stage;
}

void ActionPhaseFTUEController::Reset() {
    if (!_instance) {
        Store::SetInt(GAME_FTUE_COMPLETE_PREF, 0);
        // Makes the next _pStage read the store again. A cached COMPLETE would otherwise outlive
        // the value just written.
        _stage = eStage::NONE;
    }
}

void ActionPhaseFTUEController::Initialise() {
    if (_pIsGameFTUEComplete()) {
        // With the tutorial done, the component switches itself off and leaves the HUD alone.
        SetEnabled(false);
        return;
    }
    _timeScale = 1;
    if (const Ref<HUDBlackFade> fade = HUDBlackFade::_pInstance()) {
        // Black must be set first, so that the fade has something to clear.
        fade->SetOpaque();
        fade->FadeToTransparent(FADE_TIME);
    }
    ShowText(_pTextWelcome(), WELCOME_TIME);
    if (const Ref<Screen_HUD> hud = Screen_HUD::_pInstance()) {
        hud->OnFTUEActive();
        ResetHints(*hud);
    }
}

void ActionPhaseFTUEController::SetState(eStage stage) {
    // Entering the same marker twice must not repeat its sounds and reports. Asking through
    // _pStage also makes sure that the saved stage has been loaded before the comparison.
    if (stage == _pStage()) {
        return;
    }
    _stage = stage;
    ShowHints(stage);
    ShowMessages(stage);
    // Counts the first enemy as beaten if at most one is still alive when this message is due.
    if (stage == eStage::COMBAT_NORMAL_MESSAGE && NumEnemiesRemaining() <= 1) {
        Report(eStep::COMBAT_1_COMPLETE);
    } else if (stage == eStage::COMBAT_END) {
        EndCombat();
    } else if (stage == eStage::COMPLETE) {
        // From here on _pIsGameFTUEComplete holds, so OnFrame returns at once, and later runs
        // start without the tutorial.
        Store::SetInt(GAME_FTUE_COMPLETE_PREF, 1);
    }
    for (const Milestone& milestone : MILESTONES) {
        if (milestone.stage == stage) {
            PlayTick(milestone.tick);
            Report(milestone.step);
        }
    }
}

void ActionPhaseFTUEController::ShowHints(eStage stage) const {
    const Ref<Screen_HUD> hud = Screen_HUD::_pInstance();
    if (!hud) {
        return;
    }
    // Relies on the order of eStage: the stages before COMBAT_START belong to the jump button, the
    // rest to the shoot button. A new stage must be put on the right side of it.
    HUDFTUEButton& hint = stage < eStage::COMBAT_START ? *hud->_pFTUEJumpButton() : *hud->_pFTUEShootButton();
    // Each slow-motion hint goes through the same three steps: the frame alone, the icon with its
    // text, then hidden after the press. The double jump does this twice, once for each tap.
    switch (stage) {
    case eStage::JUMP_SLOWMO_FADE:
    case eStage::DOUBLEJUMP_SLOWMO_FADE1:
    case eStage::DOUBLEJUMP_SLOWMO_FADE2:
    case eStage::COMBAT_SLOWMO_FADE:
        return hint.ShowFrame();
    case eStage::JUMP_SLOWMO_MESSAGE:
        return hint.ShowIcon(_pTextJump());
    case eStage::DOUBLEJUMP_SLOWMO_MESSAGE1:
        return hint.ShowIcon(_pTextDoubleJump1());
    case eStage::DOUBLEJUMP_SLOWMO_MESSAGE2:
        return hint.ShowIcon(_pTextDoubleJump2());
    case eStage::COMBAT_SLOWMO_MESSAGE:
        return hint.ShowIcon(_pTextCombat());
    case eStage::JUMP_SLOWMO_BUTTONPRESSED:
    case eStage::DOUBLEJUMP_SLOWMO_BUTTONPRESSED1:
    case eStage::DOUBLEJUMP_SLOWMO_BUTTONPRESSED2:
    case eStage::COMBAT_SLOWMO_BUTTONPRESSED:
        return hint.Hide();
    case eStage::COMPLETE:
        return hud->OnFTUEComplete();
    default:
        return;
    }
}

// These texts go away by themselves after their time, unlike the hints on the buttons, which wait
// for a later stage.
void ActionPhaseFTUEController::ShowMessages(eStage stage) const {
    switch (stage) {
    case eStage::JUMP_NORMAL_MESSAGE:
        return ShowText(_pTextJumpYourTurn(), YOUR_TURN_TIME);
    case eStage::JUMP_END:
        return ShowText(_pTextJumpWelldone(), PRAISE_TIME);
    case eStage::DOUBLEJUMP_NORMAL_MESSAGE:
        return ShowText(_pTextDoubleJumpYourTurn(), YOUR_TURN_TIME);
    case eStage::DOUBLEJUMP_END:
        return ShowText(_pTextDoubleJumpWelldone(), PRAISE_TIME);
    case eStage::COMBAT_NORMAL_MESSAGE:
        return ShowText(_pTextCombatYourTurn(), YOUR_TURN_TIME);
    default:
        return;
    }
}

// Reaching the end with an enemy alive is a failure: the restart is queued and nothing is
// reported. Otherwise the last two combat steps are reported together. COMPLETE is a stage of its
// own and is not set here.
void ActionPhaseFTUEController::EndCombat() {
    if (NumEnemiesRemaining() > 0) {
        QueueFTUEFail();
        return;
    }
    ShowText(_pTextFTUEComplete(), COMPLETE_TIME);
    Report(eStep::COMBAT_2_COMPLETE);
    Report(eStep::COMBAT_END);
}

void ActionPhaseFTUEController::OnFrame() {
    if (_pIsGameFTUEComplete()) {
        return;
    }
    // A death inside a slow zone must not make the wait for the restart crawl.
    if (const Ref<Player> player = Player::_pInstance(); player && player->_pIsDead()) {
        _timeScale = 1;
    }
    // Above zero, the timer also serves as the mark that a restart is pending. It runs on unscaled
    // time, so a slowed or halted game can't delay the restart.
    if (_FTUEFailDelayTimer > 0) {
        _FTUEFailDelayTimer -= Time::UnscaledDelta();
        if (_FTUEFailDelayTimer <= 0) {
            OnFTUEFail();
        }
    }
    if (Screen_HUD::_pInstance() && _stage == eStage::COMBAT_START) {
        UpdateActionTicks(CountEnemies(false));
    }
}

void ActionPhaseFTUEController::UpdateActionTicks(int newTickCount) {
    // Sounds only when the count changes. From 1 to 2 plays tick 2, and a second call with 2 is
    // silent. If two enemies fall between calls, 0 to 2 plays tick 2 alone.
    if (std::exchange(_tickCount, newTickCount) != newTickCount) {
        PlayTick(newTickCount);
    }
}

int ActionPhaseFTUEController::NumEnemiesRemaining() const {
    return CountEnemies(true);
}

void ActionPhaseFTUEController::QueueFTUEFail() {
    // Further calls during the wait are dropped; they would otherwise start the fade and the delay
    // over.
    if (_FTUEFailDelayTimer > 0) {
        return;
    }
    // The same length as the fade, so the heroine is moved when the screen has gone black.
    _FTUEFailDelayTimer = FADE_TIME;
    if (const Ref<HUDBlackFade> fade = HUDBlackFade::_pInstance()) {
        fade->FadeToBlack(FADE_TIME);
    }
}

void ActionPhaseFTUEController::OnFTUEFail() {
    // Set directly, since SetState would report the tutorial's start a second time.
    _stage = eStage::START;
    _timeScale = 1;
    // The position is worked out from where she is now, before the revive moves her.
    GameController::_pInstance()->ReviveFTUE(RestartPosition());
    if (const Ref<Screen_HUD> hud = Screen_HUD::_pInstance()) {
        hud->SetFTUEText("", 0);
        hud->ResetFTUEAnimation();
        ResetHints(*hud);
    }
}

void ActionPhaseFTUEController::SetTimeScale(float timeScale) {
    if (GameStateController::IsPlaying()) {
        _timeScale = std::max(MIN_TIMESCALE, timeScale);
        // Only ever lowers the speed. At speed 1 a request for 0.4 gives 0.4 at once; a following
        // request for 1 raises the ceiling to 1 but leaves the speed at 0.4.
        Time::SetScale(std::min(Time::Scale(), _timeScale));
    }
}
