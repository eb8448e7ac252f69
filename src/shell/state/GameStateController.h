#pragma once

#include "engine/Engine.h"

class ScreenBase;

/// The game's top-level state. Screens and run code never load scenes or show one another for these moves: they set a
/// state, and the change brings the scene, the screen, the music and the time scale that go with it.
class GameStateController {
public:
    enum class eGameState {
        LOADING,
        HQ,
        COUNTDOWN,
        PLAYING,
        PLAYING_PAUSED,
        MISSION_FAILED,
        MISSION_SUCCESS,
        SETTINGS,
        SHOP,
        CREDITS,
        SCREEN_REVIVE,
        ARMOURY,
        DAILY_MISSIONS,
        TROPHY_ROAD,
        CLAIM_REWARD,
        BOOSTS,
        WEAPON_UPGRADE,
        OPEN_CASE,
        BOOST_UPGRADE,
        KYREL_UNLOCK,
        HQ_FTUE,
        KYREL_UPGRADE,
        INVALID
    };

    static eGameState _pGameState() { return _gameState; }
    static void _pGameState(eGameState state) { SetGameState(state); }
    static bool IsPlaying() { return _gameState == eGameState::PLAYING; }
    static eGameState _pPreviousState() { return _previousState; }
    /// Setting the current state again does nothing. A change may lead straight on to another, as a revive does.
    static void SetGameState(eGameState state);

    /// Shows a screen in the main flow and clears its history. Without the screen or the screen facade, nothing
    /// happens and `onShown` is never called.
    static void ShowScreen(ScreenBase* screen, Callback<> onShown = {});
    static void ShowPopupOverlay(ScreenBase* screen);
    static void HidePopupOverlay(ScreenBase* screen);

private:
    static inline eGameState _gameState = eGameState::LOADING;
    static inline eGameState _previousState = eGameState::INVALID;
};
