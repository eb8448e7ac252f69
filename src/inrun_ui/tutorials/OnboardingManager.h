#pragma once

/// Knows which tutorials of the front end are done, and which one is running.
// TODO: the rest of the class.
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
    static bool GetFTUEProgress(eFTUEState) { return false; }
    static void SaveFTUEProgress(eFTUEState, int) {}
    static eFTUEState _pFtueState() { return eFTUEState::INVALID; }
    static void _pFtueState(eFTUEState) {}
    static void _pActionComplete(bool) {}
};
