/*
 * Asks two questions in a pop-up and ends with a reward. `_currMode` drives everything: SetMode
 * changes it and refreshes the texts and panels, and the tick and cross buttons act according to
 * it. The reward isn't granted by the claim button but in ClosePopup, so claiming, closing and the
 * back key share one path. While the rating prompt is up, `_isShowingRateUs` blocks closing and a
 * second prompt.
 */
#include "frontend/settings/ScreenLayer_RateApp.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Strings.h"
#include "frontend/FrontEnd.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/rewards/ScreenLayer_Reward.h"
#include "meta/rewards/RewardDefinition.h"
#include "meta/rewards/RewardManager.h"
#include "services/rate_app/RateAppManager.h"
#include "ui/text/Localise.h"

namespace {

using enum ScreenLayer_RateApp::EMode;

constexpr Vector2 REWARD_TEXT_POSITION{2.3f, 219};
constexpr float RATING_SECONDS = 1;
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float FLIGHT_START_SCALE = 2;
constexpr float FLIGHT_END_SCALE = 0.7f;

const char* TextKey(ScreenLayer_RateApp::EMode mode) {
    switch (mode) {
    case ASK_RATE:
        return "RATEAPP_BODY2";
    case NOT_ENJOY:
        return "RATEAPP_REWARD3";
    case NOT_RATE:
        return "RATEAPP_REWARD2";
    case DID_RATE:
        return "RATEAPP_REWARD1";
    // Covers ASK_ENJOYING, the question the pop-up opens with.
    default:
        return "RATEAPP_BODY1";
    }
}

} // namespace

ENGINE_DESCRIBE(ScreenLayer_RateApp, type) {
    type.Field("_bodyText", &ScreenLayer_RateApp::_bodyText)
        .Field("_bodyText2", &ScreenLayer_RateApp::_bodyText2)
        .Field("_rewardCountText", &ScreenLayer_RateApp::_rewardCountText)
        .Field("_rewardPanel", &ScreenLayer_RateApp::_rewardPanel)
        .Field("_buttonPanel", &ScreenLayer_RateApp::_buttonPanel)
        .Field("_rewardIcon", &ScreenLayer_RateApp::_rewardIcon)
        .Method("TickBtn_OnClick", &ScreenLayer_RateApp::TickBtn_OnClick)
        .Method("CrossBtn_OnClick", &ScreenLayer_RateApp::CrossBtn_OnClick)
        .Method("ClaimBtn_OnClick", &ScreenLayer_RateApp::ClaimBtn_OnClick)
        .Method("CloseBtn_OnClick", &ScreenLayer_RateApp::CloseBtn_OnClick)
        .Method("OnCloseClicked", &ScreenLayer_RateApp::OnCloseClicked)
        .Method("OnConfirmEnjoyClicked", &ScreenLayer_RateApp::OnConfirmEnjoyClicked)
        .Method("OnConfirmRateClicked", &ScreenLayer_RateApp::OnConfirmRateClicked);
}

void ScreenLayer_RateApp::OnCreate() {
    ScreenBase::OnCreate();
    _instance = this;
}

void ScreenLayer_RateApp::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // A flag left true would block both the rating prompt and every way of closing.
    _isShowingRateUs = false;
    SetMode(ASK_ENJOYING);
    RectTransform::Of(*_bodyText2).SetAnchoredPosition(REWARD_TEXT_POSITION);
}

void ScreenLayer_RateApp::SetMode(EMode mode) {
    _currMode = mode;
    RefreshModeElements();
}

// Questions use `_bodyText` with the tick and cross buttons, outcomes use `_bodyText2` with the
// reward panel. The text goes into the label that is about to be shown, and the other label is
// hidden below.
void ScreenLayer_RateApp::RefreshModeElements() {
    const bool isAsking = _currMode == ASK_ENJOYING || _currMode == ASK_RATE;
    (isAsking ? _bodyText : _bodyText2)->SetText(::Localise(TextKey(_currMode)));
    if (IsRewarding()) {
        SetRewardElements(RewardId());
    }
    FrontEnd::SetActive(_buttonPanel, isAsking);
    FrontEnd::SetActive(_bodyText, isAsking);
    FrontEnd::SetActive(_rewardPanel, IsRewarding());
    FrontEnd::SetActive(_bodyText2, IsRewarding());
}

// Meaningful only in a rewarding mode, as any mode other than DID_RATE and NOT_RATE gives the
// reward for not enjoying.
std::string ScreenLayer_RateApp::RewardId() const {
    if (_currMode == DID_RATE) {
        return RateAppManager::_pDidRateRewardId();
    }
    return _currMode == NOT_RATE ? RateAppManager::_pNotRateRewardId() : RateAppManager::_pNotEnjoyRewardId();
}

void ScreenLayer_RateApp::SetRewardElements(const std::string& rewardId) {
    // For an id without a definition, the icon and the count stay as they were.
    if (const Ref<RewardDefinition> reward = RewardManager::_pInstance()->GetReward(rewardId)) {
        _rewardIcon->SetSprite(reward->_pRewardIcon());
        _rewardCountText->SetText(fmt::format("x{}", reward->_pRewardItemAmount()));
    }
}

void ScreenLayer_RateApp::TickBtn_OnClick() {
    if (_currMode == ASK_ENJOYING) {
        OnConfirmEnjoyClicked();
    } else if (_currMode == ASK_RATE) {
        OnConfirmRateClicked();
    } else {
        LogUnexpectedMode();
    }
}

// A cross ends the questions at either stage, but the mode remembers which one was refused, and
// that decides both the text and the reward.
void ScreenLayer_RateApp::CrossBtn_OnClick() {
    if (_currMode == ASK_ENJOYING) {
        SetMode(NOT_ENJOY);
    } else if (_currMode == ASK_RATE) {
        SetMode(NOT_RATE);
    } else {
        LogUnexpectedMode();
    }
}

void ScreenLayer_RateApp::LogUnexpectedMode() const {
    Log::Error("[ScreenLayer_RateApp] ConfirmRatingBtn_OnClick: Unexpected mode: {}", EnumName(_currMode));
}

void ScreenLayer_RateApp::OnConfirmRateClicked() {
    if (!_isShowingRateUs) {
        StartRoutine(ShowRateUs());
    }
}

// No result comes back from the prompt here: after one second the pop-up moves on to DID_RATE,
// whatever the player did. The flag is cleared before that, so the reward can be claimed and the
// pop-up closed.
Routine ScreenLayer_RateApp::ShowRateUs() {
    _isShowingRateUs = true;
    RateAppManager::ShowRateAppUI();
    co_await Seconds(RATING_SECONDS);
    _isShowingRateUs = false;
    SetMode(DID_RATE);
}

void ScreenLayer_RateApp::ClaimBtn_OnClick() {
    // The flight comes first because it starts from the reward panel, which closing ends. It is
    // only a picture; the grant follows in ClosePopup.
    FlyReward();
    OnCloseClicked();
}

// Without the reward layer or the currency layer the flight is skipped, and the reward is still
// granted on closing.
void ScreenLayer_RateApp::FlyReward() const {
    using eUIRewardType = ScreenLayer_Reward::eUIRewardType;
    const Ref<ScreenLayer_Reward> rewards = ScreenLayer_Reward::_pInstance();
    const Ref<ScreenLayer_Currency> currency = ScreenLayer_Currency::_pInstance();
    if (!rewards || !currency) {
        return;
    }
    const Ref<Sprite> picture = _rewardIcon->GetSprite();
    // The currency is told from the name of the icon's sprite, so gem sprites must keep "Gem" in
    // their names. Any other picture, or none, flies to the coins.
    const bool isGems = picture && Strings::Contains(picture->Name(), "Gem");
    const Vector2 target = isGems ? currency->GetGemIconScreenPosition() : currency->GetCoinIconScreenPosition();
    rewards->CreateUIReward(FrontEnd::ScreenPoint(_rewardPanel), target, FLIGHT_SECONDS, FLIGHT_START_SCALE,
                            FLIGHT_END_SCALE, 0, 0, {}, isGems ? eUIRewardType::GEM : eUIRewardType::COIN);
    // The counter pulses as the icon sets off, not when it lands half a second later.
    if (isGems) {
        currency->GemPulse();
    } else {
        currency->CoinPulse();
    }
}

void ScreenLayer_RateApp::OnCloseClicked() {
    if (!_isShowingRateUs) {
        ClosePopup();
    }
}

// Takes the same way out as the close button, so in a rewarding mode the back key also grants the
// reward. While the rating prompt is up, the key is consumed without closing.
void ScreenLayer_RateApp::OnDeviceBackButtonPressed(bool& isHandled) {
    if (!std::exchange(isHandled, true)) {
        OnCloseClicked();
    }
}

void ScreenLayer_RateApp::ClosePopup() {
    if (IsRewarding()) {
        // Has to come before the mode is reset, since RewardId works out the reward from the
        // current mode.
        RewardManager::_pInstance()->GiveReward(Rewards::ERewardSourceType::RATE_APP, RewardId());
    }
    _currMode = NULL_;
    EndFlow();
}
