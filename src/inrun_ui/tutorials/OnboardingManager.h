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

    /// Whether that tutorial is still to do.
    static bool GetFTUEProgress(eFTUEState tutorial);
    /// 1 marks it as finished.
    static void SaveFTUEProgress(eFTUEState tutorial, int completeTutorial);

    static eFTUEState _pFtueState() { return _ftueState; }
    static void _pFtueState(eFTUEState state) { SetFTUEState(state); }
    /// Begins that tutorial's stage. While another is running the request is refused, and nothing changes.
    static void SetFTUEState(eFTUEState state);

    /// Whether the player has pressed what the running stage waits for.
    static bool _pActionComplete() { return _actionComplete; }
    static void _pActionComplete(bool isComplete) { _actionComplete = isComplete; }

private:
    static inline eFTUEState _ftueState = eFTUEState::INVALID;
    static inline bool _actionComplete = false;
};
