#pragma once

#include "engine/core/DateTime.h"
#include "meta/heroines/MetaKyrel.h"

class RateAppSettings;

/// Decides when to ask the player to rate the game: after a rank-up's briefcase, but not too often, and never again
/// once they have.
class RateAppManager {
public:
    static constexpr const char* SAVE_KEY_LAST_ASKED = "RALA";
    static constexpr const char* SAVE_KEY_ASKED_COUNT = "RAAC";
    static constexpr const char* SAVE_KEY_HAS_RATED = "RAHR";

    static void Initialise();
    /// Opens the publisher's rating flow, and counts the game as rated.
    static void ShowRateAppUI();

    /// Each is empty when the settings or that reward are missing.
    static std::string _pNotEnjoyRewardId();
    static std::string _pNotRateRewardId();
    static std::string _pDidRateRewardId();

    static DateTime _pLastAskedDate();
    static int _pAskedThisYearCount();
    static bool _pHasRated();

private:
    static void OnKyrelRankedUp(MetaKyrel::eType kyrelType);
    static void OnScreenOpenCaseExitComplete();
    static void CheckBeginRateAppFlow();
    static void BeginRateAppFlow(DateTime today);

    static inline Ref<RateAppSettings> _rateAppSettings;
    static inline bool _showPopupOnNextScreenOpenCaseExit = false;
};
