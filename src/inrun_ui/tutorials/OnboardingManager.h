#pragma once

/// Knows which tutorials of the front end are done, and which one is running.
class OnboardingManager {
public:
    /// The numbers and names reach analytics.
    enum class eFTUEState {
        FTUE_WELCOME,
        FTUE_TROPHY_ROAD_INTRO,
        FTUE_TROPHY_ROAD_RETURN,
        FTUE_SHOP,
        FTUE_SHOP_UPGRADES,
        FTUE_ACTION_PHASE_SHOP,
        FTUE_ARMOURY,
        FTUE_DAILY_MISSIONS,
        FTUE_REVOLVER_LICENSE,
        FTUE_SMG_LICENSE,
        FTUE_RIFLE_LICENSE,
        FTUE_SPECIAL_LICENSE,
        FTUE_SINGLE_MISSION_UPGRADE,
        COMPLETE,
        INVALID
    };

    // The stored keys of the tutorials, each 1 once that tutorial is finished.
    static constexpr const char* SAVE_KEY_FTUE_WELCOME = "FTUE_Welcome";
    static constexpr const char* SAVE_KEY_FTUE_TROPY_ROAD_INTRO = "FTUE_TR_Intro";
    static constexpr const char* SAVE_KEY_FTUE_TROPHY_ROAD_RETURN = "FTUE_TR_Return";
    static constexpr const char* SAVE_KEY_FTUE_SHOP = "FTUE_Shop";
    static constexpr const char* SAVE_KEY_FTUE_SHOP_UPGRADES = "FTUE_Shop_Upgrades";
    static constexpr const char* SAVE_KEY_FTUE_ACTION_PHASE_SHOP = "FTUE_Action_Phase_Shop";
    static constexpr const char* SAVE_KEY_FTUE_ARMOURY = "FTUE_Armoury";
    static constexpr const char* SAVE_KEY_FTUE_DAILY_MISSIONS = "FTUE_Daily_Missions";
    static constexpr const char* SAVE_KEY_FTUE_REVOLVER_LICENSE = "FTUE_Revolver_License";
    static constexpr const char* SAVE_KEY_FTUE_SMG_LICENSE = "FTUE_SMG_License";
    static constexpr const char* SAVE_KEY_FTUE_RIFLE_LICENSE = "FTUE_Rifle_License";
    static constexpr const char* SAVE_KEY_FTUE_SPECIAL_LICENSE = "FTUE_Special_License";
    static constexpr const char* SAVE_KEY_FTUE_SINGLE_MISSION_UPGRADE = "FTUE_Single_Mission_Upgrade";

    /// Whether that tutorial is still to do.
    static bool GetFTUEProgress(eFTUEState tutorial);
    /// 1 marks it as finished.
    static void SaveFTUEProgress(eFTUEState tutorial, int completeTutorial);

    static eFTUEState _pFtueState() { return _ftueState; }
    static void _pFtueState(eFTUEState state) { SetFTUEState(state); }
    /// Begins that tutorial's stage. While another is running the request is refused, and nothing changes.
    static void SetFTUEState(eFTUEState newFTUEState);

    /// Whether the player has pressed what the running stage waits for.
    static bool _pActionComplete() { return _actionComplete; }
    static void _pActionComplete(bool isComplete) { _actionComplete = isComplete; }

private:
    /// Asks the sequencer, if there is one, to begin that stage; false when it refuses.
    static bool SetFTUEStage(int index);

    static inline eFTUEState _ftueState = eFTUEState::INVALID;
    static inline bool _actionComplete = false;
};
