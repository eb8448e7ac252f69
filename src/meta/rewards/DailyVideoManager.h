#pragma once

#include "engine/Engine.h"
#include "engine/core/DateTime.h"

class DailyVideoSettings;

/// Offers one reward video a day, by internet time when that is known.
class DailyVideoManager {
public:
    static constexpr const char* SAVE_KEY_DAILY_VIDEO_WATCHED = "DVM_DVW";
    static constexpr const char* SAVE_KEY_NEXT_DAILY_VIDEO_TIME = "DVM_NDVT";

    static inline Event<> _OnDailyVideoWatchedStateChanged;

    static void Initialise();
    static void Update() { CheckDailyVideoTime(); }

    static bool _pDailyVideoWatched();
    static void _pDailyVideoWatched(bool isWatched);
    static DateTime _pNextDailyVideoTime();
    static void _pNextDailyVideoTime(DateTime time);
    static DateTime _pNow();
    static DateTime _pToday();
    static DateTime _pTomorrow();
    /// Empty without a reward.
    static std::string _pRewardId();

    /// Opens the offer again once its time has come.
    static void CheckDailyVideoTime();
    /// Grants the reward and closes the offer. `wasReallyWatched` is false when there was no video to show.
    static void OnDailyVideoWatched(bool wasReallyWatched);
    static void GiveReward();
    static void NewDailyVideo() { _pDailyVideoWatched(false); }

private:
    static inline Ref<DailyVideoSettings> _settings;
};
