/*
 * Runs the daily offer on a saved flag and a saved time. Watching gives the reward, sets the flag
 * and puts the next time at tomorrow; `CheckDailyVideoTime`, called from `Initialise` and
 * `Update`, clears the flag once now has reached that time. `Initialise` loads the settings, and
 * without them the reward id is empty and `GiveReward` only logs.
 */
#include "meta/rewards/DailyVideoManager.h"

#include "foundation/storage/PlayerPrefsUtils.h"
#include "foundation/storage/PlayerPrefsValue.h"
#include "meta/DailyTimeLimit.h"
#include "meta/rewards/DailyVideoSettings.h"
#include "meta/rewards/RewardManager.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/internet/InternetTime.h"

using BraskoEngine::InternetTime;

namespace {

/// What is saved of the offer.
struct Offer {
    PlayerPrefsValue<bool> isWatched{DailyVideoManager::SAVE_KEY_DAILY_VIDEO_WATCHED, &PlayerPrefsUtils::GetBool,
                                     &PlayerPrefsUtils::SetBool, false};
    // The default is the function `_pToday`, not a date fixed when this is built.
    PlayerPrefsValue<DateTime> nextTime{DailyVideoManager::SAVE_KEY_NEXT_DAILY_VIDEO_TIME,
                                        &PlayerPrefsUtils::GetDateTime, &PlayerPrefsUtils::SetDate,
                                        &DailyVideoManager::_pToday};
    DailyTimeLimit limit{"[DailyVideoManager] CheckDailyVideoTime: Next time too far away: "};
};

} // namespace

void DailyVideoManager::Initialise() {
    _settings = Resources::Load<DailyVideoSettings>("DailyVideoSettings");
    // Catches an offer that came due while the game was not running.
    CheckDailyVideoTime();
}

bool DailyVideoManager::_pDailyVideoWatched() {
    return Lasting<Offer>().isWatched._pValue();
}

void DailyVideoManager::_pDailyVideoWatched(bool isWatched) {
    // Listeners hear only of real changes, so setting the same value again is silent.
    if (isWatched != _pDailyVideoWatched()) {
        Lasting<Offer>().isWatched._pValue(isWatched);
        _OnDailyVideoWatchedStateChanged.Raise();
    }
}

DateTime DailyVideoManager::_pNextDailyVideoTime() {
    return Lasting<Offer>().nextTime._pValue();
}

void DailyVideoManager::_pNextDailyVideoTime(DateTime time) {
    Lasting<Offer>().nextTime._pValue(time);
}

DateTime DailyVideoManager::_pNow() {
    return InternetTime::_pFallbackNow();
}

DateTime DailyVideoManager::_pToday() {
    return InternetTime::_pFallbackToday();
}

DateTime DailyVideoManager::_pTomorrow() {
    return _pToday().AddDays(1);
}

std::string DailyVideoManager::_pRewardId() {
    return _settings ? _settings->_pDailyVideoRewardId() : std::string();
}

void DailyVideoManager::CheckDailyVideoTime() {
    // An open offer stays open however long it waits; the time matters only once it was watched.
    if (!_pDailyVideoWatched()) {
        return;
    }
    // This bounds the wait after the clock was set back.
    const DateTime nextTime = Lasting<Offer>().limit.Apply(_pNextDailyVideoTime(), _pTomorrow());
    if (_pNow() >= nextTime) {
        NewDailyVideo();
    }
}

void DailyVideoManager::OnDailyVideoWatched(bool wasReallyWatched) {
    GiveReward();
    const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance();
    // The reward is given either way, but only a video that was really watched is reported.
    if (analytics && wasReallyWatched) {
        analytics->OnRewardVideoAdWatched(ProjectAnalyticsFacade::ERewardVideoAdType::DAILY, _pRewardId());
    }
    _pDailyVideoWatched(true);
    // Counted from today, not from now: watched on the 3rd, the offer opens again on the 4th.
    _pNextDailyVideoTime(_pTomorrow());
}

void DailyVideoManager::GiveReward() {
    const std::string rewardId = _pRewardId();
    if (rewardId.empty()) {
        Log::Error("[DailyVideoManager] No reward");
        return;
    }
    RewardManager::_pInstance()->GiveReward(Rewards::ERewardSourceType::DAILY_VIDEO, rewardId);
}
