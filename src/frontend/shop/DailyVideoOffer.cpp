/*
 * Offers a reward video while the day's video is unwatched, and follows DailyVideoManager for
 * whether that is so. Initialise must run first, as it readies the button helper and subscribes
 * Refresh to changes of the watched state. A click goes to the helper, whose answer arrives in
 * OnVideoResult; a rewarded one is reported to the manager and followed by a gem flying to the
 * counter.
 */
#include "frontend/shop/DailyVideoOffer.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_NoInternet.h"
#include "frontend/rewards/ScreenLayer_Reward.h"
#include "meta/rewards/DailyVideoManager.h"
#include "meta/rewards/RewardManager.h"
#include "shell/internet/InternetCheckFacade.h"

namespace {

constexpr float FLIGHT_SECONDS = 0.5f;

} // namespace

ENGINE_DESCRIBE(DailyVideoOffer, type) {
    type.Field("_dailyVideoButtonHelper", &DailyVideoOffer::_dailyVideoButtonHelper)
        .Field("_amountText", &DailyVideoOffer::_amountText)
        .Field("_rewardIcon", &DailyVideoOffer::_rewardIcon)
        .Field("_offerNote", &DailyVideoOffer::_offerNote)
        .Field("_watchedNote", &DailyVideoOffer::_watchedNote)
        .Method("DailyVideo_OnClick", &DailyVideoOffer::DailyVideo_OnClick);
}

void DailyVideoOffer::Initialise() {
    _dailyVideoButtonHelper->Initialize();
    DailyVideoManager::_OnDailyVideoWatchedStateChanged.Subscribe(this, &DailyVideoOffer::Refresh);
    // A reward amount of 5 is written as "x5". If the reward is not found, the label keeps its
    // text.
    if (const Ref<RewardDefinition> reward = RewardManager::_pInstance()->FindReward(DailyVideoManager::_pRewardId())) {
        _amountText->SetText(fmt::format("x{}", reward->_pRewardItemAmount()));
    }
}

void DailyVideoOffer::OnShown() {
    Refresh();
    // A watched offer has nothing to press, so its button is not reported to the helper as shown.
    if (!DailyVideoManager::_pDailyVideoWatched()) {
        MarkButtonShown();
    }
}

void DailyVideoOffer::MarkButtonShown() {
    if (!_dailyVideoButtonHelper->_pIsShowingButton()) {
        _dailyVideoButtonHelper->OnButtonShown();
    }
}

void DailyVideoOffer::Refresh() {
    const bool isWatched = DailyVideoManager::_pDailyVideoWatched();
    _dailyVideoButtonHelper->_pButton()->SetInteractable(!isWatched);
    _offerNote->SetActive(!isWatched);
    _watchedNote->SetActive(isWatched);
}

void DailyVideoOffer::DailyVideo_OnClick() {
    // Asked again at the click, so a video that has been watched in the meantime is not played
    // twice.
    if (!DailyVideoManager::_pDailyVideoWatched()) {
        // The offer may have reopened at midnight, or the shop may be sliding away.
        MarkButtonShown();
        _dailyVideoButtonHelper->OnButtonPressed({this, &DailyVideoOffer::OnVideoResult});
    }
}

void DailyVideoOffer::OnVideoResult(RewardVideoAdButtonHelper::EShowAdResult result) {
    using enum RewardVideoAdButtonHelper::EShowAdResult;
    switch (result) {
    case REWARDED:
        DailyVideoManager::OnDailyVideoWatched(true);
        Refresh();
        FlyGemToCounter();
        FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_CLAIM_BUTTON_PRESS);
        break;
    case NOT_READY:
        // Online, a missing video is reported to the manager as watched without reward, and the
        // card is refreshed from whatever the manager then says. Offline, the manager is not told,
        // so the offer stays as it was and the player sees the no-internet screen.
        if (InternetCheckFacade::_pIsOnline()) {
            DailyVideoManager::OnDailyVideoWatched(false);
            Refresh();
        } else {
            ScreenLayer_NoInternet::Show();
        }
        break;
    case NOT_REWARDED:
    // Without a reward the manager is not told, so this click does not use up the offer.
    case IGNORED:
        break;
    default:
        Log::Warning("[Screen_Shop] DailyVideo_OnClick: Unexpected RV watch result: {}", EnumName(result));
    }
}

void DailyVideoOffer::FlyGemToCounter() const {
    const Ref<ScreenLayer_Currency> counters = ScreenLayer_Currency::_pInstance();
    ScreenLayer_Reward::_pInstance()->CreateUIReward(FrontEnd::ScreenPoint(_rewardIcon),
                                                     counters->GetGemIconScreenPosition(), FLIGHT_SECONDS, 1, 1, 0, 0,
                                                     {}, ScreenLayer_Reward::eUIRewardType::GEM);
    counters->GemPulse();
}
