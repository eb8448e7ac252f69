/*
 * Carries a press on a reward video button through to a result for the caller. The id must be set
 * before Initialize, which loads the press count stored under it. While the button is marked as
 * shown, a press is either answered at once or starts a video through AdFacade. The video's
 * completion report only sets the reward flag; its continue report then ends the show and delivers
 * the stored callback. The shared analytics handler, when there is one, hears of the steps in
 * between.
 */
#include "services/ads/RewardVideoAdButtonHelper.h"

#include "engine/canvas/Button.h"
#include "engine/storage/Store.h"
#include "services/ads/AdFacade.h"
#include "services/publisher/BraskoKestrowFacade.h"

ENGINE_DESCRIBE(RewardVideoAdButtonHelper, type) {
    type.Field("_rvAdButtonId", &RewardVideoAdButtonHelper::_rvAdButtonId)
        .Field("_useFTUEMode", &RewardVideoAdButtonHelper::_useFTUEMode)
        .Field("_analyticsId", &RewardVideoAdButtonHelper::_analyticsId);
}

void RewardVideoAdButtonHelper::Setup(const std::string& rvAdButtonId, bool useFTUEMode,
                                      const std::string& analyticsId) {
    _rvAdButtonId = rvAdButtonId;
    _useFTUEMode = useFTUEMode;
    _analyticsId = analyticsId;
}

void RewardVideoAdButtonHelper::Initialize() {
    _button = GetComponent<Button>();
    InitPressedCount();
}

void RewardVideoAdButtonHelper::OnFrame() {
    // Asking each frame lifts the block as soon as a video is ready, even if nobody presses.
    CheckDisabledUntilAdReady();
}

Ref<Button> RewardVideoAdButtonHelper::_pButton() const {
    return _button;
}

bool RewardVideoAdButtonHelper::_pIsAdReady() const {
    const Ref<AdFacade> ads = AdFacade::_pInstance();
    return ads && ads->_pRewardVideoReady();
}

std::string RewardVideoAdButtonHelper::_pLogTag() const {
    return fmt::format("[RewardVideoAdButtonHelper ({})] ", _rvAdButtonId);
}

std::string RewardVideoAdButtonHelper::SaveKey() const {
    return "RVABC_" + _rvAdButtonId;
}

void RewardVideoAdButtonHelper::InitPressedCount() {
    _pressedCount = Store::GetInt(SaveKey(), _pressedCount);
}

void RewardVideoAdButtonHelper::SetPressedCount(int newCount) {
    if (newCount != _pressedCount) {
        _pressedCount = newCount;
        Store::SetInt(SaveKey(), newCount);
    }
}

void RewardVideoAdButtonHelper::OnButtonShown() {
    if (_button) {
        const Ref<BraskoKestrowFacade> publisher = BraskoKestrowFacade::_pInstance();
        _button->SetInteractable(publisher && publisher->_pIsRewardAdReady());
    }
    if (_isShowingButton) {
        Log::Error("{}OnButtonShown: Button already marked as shown", _pLogTag());
    }
    _isShowingButton = true;
    if (_sAnalyticsEventHandler != nullptr) {
        _sAnalyticsEventHandler->OnRewardVideoAdButtonShown(*this);
    }
    // Each showing starts without an action, so OnButtonGone reports only what happened during
    // this one.
    _userAction = EAnalyticsUserAction::NONE;
    _otherUserActionId.clear();
}

void RewardVideoAdButtonHelper::OnButtonGone() {
    // Reading and clearing the mark in one step keeps a second call from reporting again.
    const bool wasShowing = std::exchange(_isShowingButton, false);
    if (wasShowing && _sAnalyticsEventHandler != nullptr) {
        _sAnalyticsEventHandler->OnRewardVideoAdButtonGone(*this, _userAction, _otherUserActionId);
    }
}

void RewardVideoAdButtonHelper::OnOtherUserAction(const std::string& actionId) {
    if (_isShowingButton) {
        _userAction = EAnalyticsUserAction::OTHER;
        _otherUserActionId = actionId;
    }
}

// The refusals answer through their own argument and leave _onNextResult alone, so a press during
// a video gets BUSY without displacing the callback that waits for that video.
bool RewardVideoAdButtonHelper::OnButtonPressed(Callback<EShowAdResult> onResult) {
    if (!_isShowingButton) {
        Log::Error("{}OnButtonPressed: Button not marked as shown", _pLogTag());
        onResult(EShowAdResult::ERROR);
        return false;
    }
    if (_isShowingAd) {
        onResult(EShowAdResult::BUSY);
        return false;
    }
    if (CheckDisabledUntilAdReady()) {
        onResult(EShowAdResult::IGNORED);
        return false;
    }

    _userAction = EAnalyticsUserAction::PRESS;
    _onNextResult = std::move(onResult);
    bool didStartVideo = false;
    if (_pIsFTUEMode()) {
        OnResult(EShowAdResult::REWARDED);
    } else {
        didStartVideo = ShowRewardVideoAd();
    }
    // The count rises only after the FTUE check, which needs it to be 0. With FTUE mode on and a
    // count of 0, the press is rewarded at once, the count becomes 1 and false is returned; the
    // next press has to start a video. Presses whose video fails to start count too.
    SetPressedCount(_pressedCount + 1);
    return didStartVideo;
}

bool RewardVideoAdButtonHelper::CheckDisabledUntilAdReady() {
    // The flag can only fall here; Complete is what raises it. Once it is false, the ad facade is
    // no longer asked.
    _isDisabledUntilAdReady = _isDisabledUntilAdReady && !_pIsAdReady();
    return _isDisabledUntilAdReady;
}

bool RewardVideoAdButtonHelper::ShowRewardVideoAd() {
    const Ref<AdFacade> ads = AdFacade::_pInstance();
    if (!ads || !ads->_pRewardVideoReady()) {
        OnResult(ads ? EShowAdResult::NOT_READY : EShowAdResult::ERROR);
        return false;
    }
    // Both flags are set before the request because its callbacks may run inside the call. Set
    // afterwards, _isShowingAd would stay true once the ad had ended, and later presses would get
    // BUSY.
    _isShowingAd = true;
    _giveRewardOnComplete = false;
    const bool isAccepted = ads->ShowRewardVideo({this, &RewardVideoAdButtonHelper::OnRewardAdShown}, nullptr,
                                                 {this, &RewardVideoAdButtonHelper::OnRewardAdContinue},
                                                 {this, &RewardVideoAdButtonHelper::OnRewardAdComplete});
    if (!isAccepted) {
        _isShowingAd = false;
        OnResult(EShowAdResult::ERROR);
    }
    return isAccepted;
}

void RewardVideoAdButtonHelper::OnRewardAdShown() {
    if (_sAnalyticsEventHandler != nullptr) {
        _sAnalyticsEventHandler->OnRewardVideoAdStarted(*this);
    }
}

void RewardVideoAdButtonHelper::OnRewardAdComplete() {
    // The result waits for OnRewardAdContinue, so this report has to come first to turn it into
    // REWARDED.
    _giveRewardOnComplete = true;
    if (_sAnalyticsEventHandler != nullptr) {
        _sAnalyticsEventHandler->OnRewardVideoAdRewarded(*this);
    }
}

void RewardVideoAdButtonHelper::OnRewardAdContinue() {
    // Cleared before the result goes out, so that a press made from the result callback is not
    // refused as BUSY.
    _isShowingAd = false;
    Complete();
}

void RewardVideoAdButtonHelper::Complete() {
    if (_sAnalyticsEventHandler != nullptr) {
        _sAnalyticsEventHandler->OnRewardVideoAdComplete(*this, _giveRewardOnComplete);
    }
    // Settled before the result as well: if no further video is loaded, a press from inside the
    // callback is already IGNORED.
    _isDisabledUntilAdReady = !_pIsAdReady();
    OnResult(_giveRewardOnComplete ? EShowAdResult::REWARDED : EShowAdResult::NOT_REWARDED);
}

void RewardVideoAdButtonHelper::OnResult(EShowAdResult result) {
    _onNextResult.Take()(result);
}
