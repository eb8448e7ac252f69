#pragma once

#include "engine/Engine.h"
#include "ui/text/Localise.h"

/// Teaches the jump, the double jump and the gun within a new player's first run. Markers in the level set its stage;
/// it answers with hints on the HUD, and holds the game's speed down while a hint waits. Only completion is saved.
class ActionPhaseFTUEController : public Component {
    ENGINE_TYPE(ActionPhaseFTUEController, Component)

public:
    enum class eStage {
        NONE = -1,
        START,
        JUMP_START,
        JUMP_SLOWMO_FADE,
        JUMP_SLOWMO_MESSAGE,
        JUMP_SLOWMO_BUTTONPRESSED,
        JUMP_SLOWMO_COMPLETE,
        JUMP_NORMAL_MESSAGE,
        JUMP_NORMAL_COMPLETE,
        JUMP_END,
        DOUBLEJUMP_START,
        DOUBLEJUMP_SLOWMO_FADE1,
        DOUBLEJUMP_SLOWMO_MESSAGE1,
        DOUBLEJUMP_SLOWMO_BUTTONPRESSED1,
        DOUBLEJUMP_SLOWMO_FADE2,
        DOUBLEJUMP_SLOWMO_MESSAGE2,
        DOUBLEJUMP_SLOWMO_BUTTONPRESSED2,
        DOUBLEJUMP_SLOWMO_COMPLETE,
        DOUBLEJUMP_NORMAL_MESSAGE,
        DOUBLEJUMP_NORMAL_COMPLETE,
        DOUBLEJUMP_END,
        COMBAT_START,
        COMBAT_SLOWMO_FADE,
        COMBAT_SLOWMO_MESSAGE,
        COMBAT_SLOWMO_BUTTONPRESSED,
        COMBAT_SLOWMO_COMPLETE,
        COMBAT_NORMAL_MESSAGE,
        COMBAT_NORMAL_COMPLETE,
        COMBAT_END,
        COMPLETE
    };

    /// The numbers and names reach analytics.
    enum class eAnalyticsEvent {
        TUTORIAL_START,
        JUMP_START,
        JUMP_1_COMPLETE,
        JUMP_2_COMPLETE,
        JUMP_END,
        DOUBLEJUMP_START,
        DOUBLEJUMP_1_COMPLETE,
        DOUBLEJUMP_2_COMPLETE,
        DOUBLEJUMP_END,
        COMBAT_START,
        COMBAT_1_COMPLETE,
        COMBAT_2_COMPLETE,
        COMBAT_END,
        TUTORIAL_COMPLETE
    };

    static constexpr const char* GAME_FTUE_COMPLETE_PREF = "IsGameFTUEComplete";

    static Ref<ActionPhaseFTUEController> _pInstance() { return _instance; }
    static eStage _pStage();
    static bool _pIsGameFTUEComplete() { return _pStage() == eStage::COMPLETE; }
    static bool _pIsGameFTUEActive() { return !_pIsGameFTUEComplete(); }
    /// For developers: the next run has the tutorial again. Does nothing during a run.
    static void Reset();

    /// The ceiling up to which the game's speed may recover.
    float _pTimeScale() const { return _timeScale; }
    void Initialise();
    void SetState(eStage stage);
    /// Lowers the game's speed at once; raising it again is the run's business.
    void SetTimeScale(float timeScale);
    /// Starts the heroine's section over.
    void OnFTUEFail();
    /// The same after a fade to black.
    void QueueFTUEFail();
    int NumEnemiesRemaining() const;
    void UpdateActionTicks(int newTickCount);

    // The texts of the keys in the current language, or "!" and the key.

    std::string _pTextWelcome() const { return Localise(_nodeWelcome); }
    std::string _pTextJump() const { return Localise(_nodeJump); }
    std::string _pTextJumpYourTurn() const { return Localise(_nodeJumpYourTurn); }
    std::string _pTextJumpWelldone() const { return Localise(_nodeJumpWellDone); }
    std::string _pTextDoubleJump1() const { return Localise(_nodeDoubleJump1); }
    std::string _pTextDoubleJump2() const { return Localise(_nodeDoubleJump2); }
    std::string _pTextDoubleJumpYourTurn() const { return Localise(_nodeDoubleJumpYourTurn); }
    std::string _pTextDoubleJumpWelldone() const { return Localise(_nodeDoubleJumpWellDone); }
    std::string _pTextCombat() const { return Localise(_nodeShoot); }
    std::string _pTextCombatYourTurn() const { return Localise(_nodeShootYourTurn); }
    std::string _pTextFTUEComplete() const { return Localise(_nodeFTUEComplete); }

private:
    void OnCreate() override { _instance = this; }
    void OnFrame() override;

    void ShowHints(eStage stage) const;
    void ShowMessages(eStage stage) const;
    void EndCombat();

    static inline Ref<ActionPhaseFTUEController> _instance;
    static inline eStage _stage = eStage::NONE;

    std::string _nodeWelcome = "FTUE_WELCOME";
    std::string _nodeJump = "FTUE_JUMP";
    std::string _nodeJumpYourTurn = "NOW IT'S YOUR TURN. READY?";
    std::string _nodeJumpWellDone = "FTUE_WELLDONE";
    std::string _nodeDoubleJump1 = "FTUE_JUMP";
    std::string _nodeDoubleJump2 = "TAP IN THE AIR TO DOUBLE JUMP!";
    std::string _nodeDoubleJumpYourTurn = "NOW IT'S YOUR TURN. READY?";
    std::string _nodeDoubleJumpWellDone = "FTUE_WELLDONE";
    std::string _nodeShoot = "FTUE_ENEMY";
    std::string _nodeShootYourTurn = "NOW IT'S YOUR TURN. READY?";
    std::string _nodeFTUEComplete = "FTUE_COMPLETE";

    int _tickCount = 0;
    float _FTUEFailDelayTimer = 0;
    float _timeScale = 1;
};
