/*
 * Offers the rating popup in two steps. A rank-up at a high enough player level sets a flag, and
 * the next exit from the case screen uses it up and checks the saved history against the settings.
 * If the offer is allowed, its date and count are saved and the popup is shown.
 */
#include "services/rate_app/RateAppManager.h"

#include "foundation/storage/PlayerPrefsUtils.h"
#include "foundation/storage/PlayerPrefsValue.h"
#include "frontend/rewards/Screen_OpenCase.h"
#include "frontend/settings/ScreenLayer_RateApp.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "run/score/ScoreManager.h"
#include "services/publisher/BraskoKestrowFacade.h"
#include "services/rate_app/RateAppSettings.h"
#include "shell/internet/InternetTime.h"

namespace {

/// What is remembered of earlier offers.
struct History {
    PlayerPrefsValue<DateTime> lastAskedDate{RateAppManager::SAVE_KEY_LAST_ASKED, PlayerPrefsUtils::GetDateTime,
                                             PlayerPrefsUtils::SetDate, DateTime()};
    PlayerPrefsValue<int> askedThisYearCount{RateAppManager::SAVE_KEY_ASKED_COUNT, Store::GetInt, Store::SetInt, 0};
    PlayerPrefsValue<bool> hasRated{RateAppManager::SAVE_KEY_HAS_RATED, PlayerPrefsUtils::GetBool,
                                    PlayerPrefsUtils::SetBool, false};
};

// A null reward gives an empty id, so the getters below can pass nullptr when there are no
// settings.
std::string IdOf(Ref<RewardDefinition> reward) {
    return reward ? reward->_pRewardId() : std::string();
}

} // namespace

void RateAppManager::Initialise() {
    _rateAppSettings = Resources::Load<RateAppSettings>("RateAppSettings");
    MetaKyrelManager::_OnKyrelRankedUp.Subscribe(&OnKyrelRankedUp);
    Screen_OpenCase::_OnScreenExitComplete.Subscribe(&OnScreenOpenCaseExitComplete);
}

void RateAppManager::ShowRateAppUI() {
    BraskoKestrowFacade::_pInstance()->ShowRateUs();
    // ShowRateUs reports no outcome, so opening the flow is enough to stop later offers.
    Lasting<History>().hasRated._pValue(true);
}

std::string RateAppManager::_pNotEnjoyRewardId() {
    return IdOf(_rateAppSettings ? _rateAppSettings->_pNotEnjoyReward() : nullptr);
}

std::string RateAppManager::_pNotRateRewardId() {
    return IdOf(_rateAppSettings ? _rateAppSettings->_pNotRateReward() : nullptr);
}

std::string RateAppManager::_pDidRateRewardId() {
    return IdOf(_rateAppSettings ? _rateAppSettings->_pDidRateReward() : nullptr);
}

DateTime RateAppManager::_pLastAskedDate() {
    return Lasting<History>().lastAskedDate._pValue();
}

int RateAppManager::_pAskedThisYearCount() {
    return Lasting<History>().askedThisYearCount._pValue();
}

bool RateAppManager::_pHasRated() {
    return Lasting<History>().hasRated._pValue();
}

void RateAppManager::OnKyrelRankedUp(MetaKyrel::eType /*kyrelType*/) {
    // Without settings the flag is never set, which is why CheckBeginRateAppFlow can use them
    // unchecked.
    if (_rateAppSettings && ScoreManager::_pPlayerLevel() >= _rateAppSettings->_pTrophyRoadRankMin()) {
        _showPopupOnNextScreenOpenCaseExit = true;
    }
}

void RateAppManager::OnScreenOpenCaseExitComplete() {
    // The flag is cleared even if the check then refuses, so a refused offer waits for another
    // rank-up. Several rank-ups before one exit lead to one check.
    if (std::exchange(_showPopupOnNextScreenOpenCaseExit, false)) {
        CheckBeginRateAppFlow();
    }
}

void RateAppManager::CheckBeginRateAppFlow() {
    const DateTime today = BraskoEngine::InternetTime::_pFallbackToday();
    // With 30 days between popups, an offer 29 days after the last is refused and one after 30
    // days passes.
    if (_pHasRated() || (today - _pLastAskedDate()).Days() < _rateAppSettings->_pDaysBetweenPopups()) {
        return;
    }
    // The count belongs to the year of the last offer. With a limit of 3 used up last year, the
    // first offer this year resets it to 0, and BeginRateAppFlow makes it 1.
    if (today.Year() != _pLastAskedDate().Year()) {
        Lasting<History>().askedThisYearCount._pValue(0);
    } else if (_pAskedThisYearCount() >= _rateAppSettings->_pPopupsPerYear()) {
        return;
    }
    BeginRateAppFlow(today);
}

void RateAppManager::BeginRateAppFlow(DateTime today) {
    // Saved before the popup is shown, so an offer counts whatever the player answers.
    Lasting<History>().lastAskedDate._pValue(today);
    Lasting<History>().askedThisYearCount._pValue(_pAskedThisYearCount() + 1);
    ScreenBase::ShowPopupOverlay(ScreenLayer_RateApp::_pInstance());
}
