/*
 * Takes one reward item, or the closing line of a panel, through its states. RefreshState picks a
 * state directly from the experience, while OnFrame advances one state at a time, some by a timer
 * and some when the displayed amount reaches the item's start or end. Entering COMPLETING plays a
 * sound and tells the road to fly the icon; COMPLETE_REWARD then has the road grant the reward,
 * and passes straight on to COMPLETE. Advancing adds one to the enum's value, so the order of the
 * states is part of the logic.
 */
#include "frontend/trophy_road/TrophyRoadItem.h"

#include "engine/core/Strings.h"
#include "foundation/GlobalDefines.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "frontend/trophy_road/TrophyRoadEnvironmentPanel.h"
#include "shell/sound/SoundFacade.h"
#include "ui/text/Localise.h"
#include "ui/widgets/layout/AspectRatioChecker.h"

namespace {

constexpr float STATE_TIME_APPEARING = 1;
constexpr float STATE_TIME_UNLOCKING = 0.5f;
constexpr float STATE_TIME_COMPLETING = 0.5f;
constexpr float NARROW_SCALE = 0.85f;
constexpr float NARROW_Y = 453;
constexpr float HIGHLIGHT_DEGREES_PER_SECOND = 6;
constexpr float FLARE_DEGREES_PER_SECOND = -10;

float DurationOf(TrophyRoadItem::eState state) {
    switch (state) {
    case TrophyRoadItem::eState::APPEARING:
        return STATE_TIME_APPEARING;
    case TrophyRoadItem::eState::UNLOCKING:
        return STATE_TIME_UNLOCKING;
    case TrophyRoadItem::eState::COMPLETING:
        return STATE_TIME_COMPLETING;
    default:
        // The remaining states have no time limit: they wait for experience, rest, or pass at
        // once.
        return 0;
    }
}

} // namespace

ENGINE_DESCRIBE(TrophyRoadItem, type) {
    type.Field("_isUnlockLine", &TrophyRoadItem::_isUnlockLine)
        .Field("_mainPanel", &TrophyRoadItem::_mainPanel)
        .Field("_normalIcon", &TrophyRoadItem::_normalIcon)
        .Field("_normalHighlightObject", &TrophyRoadItem::_normalHighlightObject)
        .Field("_normalFlareObject", &TrophyRoadItem::_normalFlareObject)
        .Field("_kyrelIcon", &TrophyRoadItem::_kyrelIcon)
        .Field("_kyrelHighlightObject", &TrophyRoadItem::_kyrelHighlightObject)
        .Field("_kyrelFlareObject", &TrophyRoadItem::_kyrelFlareObject)
        .Field("_lockedColor", &TrophyRoadItem::_lockedColor)
        .Field("_completeFlash", &TrophyRoadItem::_completeFlash)
        .Field("_unlockedWobbleSpeed", &TrophyRoadItem::_unlockedWobbleSpeed)
        .Field("_unlockedWobbleAngle", &TrophyRoadItem::_unlockedWobbleAngle)
        .Field("_hiddenSprite", &TrophyRoadItem::_hiddenSprite)
        .Field("_progressSlider", &TrophyRoadItem::_progressSlider)
        .Field("_sliderFillArea", &TrophyRoadItem::_sliderFillArea)
        .Field("_sliderHandleArea", &TrophyRoadItem::_sliderHandleArea)
        .Field("_itemNameText", &TrophyRoadItem::_itemNameText)
        .Field("_itemDetailText", &TrophyRoadItem::_itemDetailText)
        .Field("_xpScoreText", &TrophyRoadItem::_xpScoreText)
        .Field("_acquredTick", &TrophyRoadItem::_acquredTick)
        .Field("_animAppearingScaleX", &TrophyRoadItem::_animAppearingScaleX)
        .Field("_animStatePulsingScaleXY", &TrophyRoadItem::_animStatePulsingScaleXY)
        .Field("_animCompleteFlash", &TrophyRoadItem::_animCompleteFlash);
}

void TrophyRoadItem::Initialise(TrophyRoadEnvironmentPanel& panel, Vector2 anchoredPosition) {
    _environmentPanel = &panel;
    _pRectTransform().SetAnchoredPosition(anchoredPosition);
    if (AspectRatioChecker::_adjustForScreenRatio) {
        RectTransform::Of(*_mainPanel).SetAnchoredY(NARROW_Y);
    }
}

void TrophyRoadItem::Configure(Ref<RewardDefinition> reward, int startXP) {
    // Stored first, since the frame mode and DetailText read it from here.
    _rewardDefinition = reward;
    _xpRange = {startXP, startXP + reward->_pTRRequiredXP()};
    _xpScoreText->SetText(std::to_string(_xpRange.y));

    _normalIcon->SetEnabled(!IsKyrelFrame());
    _normalHighlightObject->SetActive(!IsKyrelFrame());
    // The heroine frame is optional, and an item without one leaves its icon unset.
    if (_kyrelIcon) {
        _kyrelIcon->SetEnabled(IsKyrelFrame());
        _kyrelHighlightObject->SetActive(IsKyrelFrame());
    }
    _pIcon().SetSprite(reward->_pRewardIcon());
    _itemNameText->SetText(reward->_pRewardNameNode());
    _itemDetailText->SetText(DetailText());
    _itemDetailText->SetColor(reward->_pTRDetailTextColor());
}

void TrophyRoadItem::Configure(Ref<RewardDefinition> reward, int startXP, const std::string& detailText) {
    Configure(reward, startXP);
    // Replaces the text that the other overload has just set. The closing line uses this to show
    // the next rank's number.
    _itemDetailText->SetText(detailText);
}

std::string TrophyRoadItem::DetailText() const {
    const int amount = _rewardDefinition->_pRewardItemAmount();
    // The reward's own text wins and has the amount filled in. Without one, an amount of 5 reads
    // "x5", and zero or less leaves the text empty.
    if (!_rewardDefinition->_pTRText2().empty()) {
        return Strings::Substitute(Localise(_rewardDefinition->_pTRText2()), {std::to_string(amount)});
    }
    return amount > 0 ? fmt::format("x{}", amount) : "";
}

TrophyRoadItem::eFrameMode TrophyRoadItem::_pFrameMode() const {
    // An item without a reward counts as NORMAL, so the mode can be asked before Configure.
    const bool isHeroine =
        _rewardDefinition && _rewardDefinition->_pRewardItemType() == Rewards::ERewardItemType::KYREL_UNLOCK;
    return isHeroine ? eFrameMode::KYREL : eFrameMode::NORMAL;
}

float TrophyRoadItem::_pMainPanelFullScale() {
    return AspectRatioChecker::_adjustForScreenRatio ? NARROW_SCALE : 1;
}

float TrophyRoadItem::ProgressAt(float xp) const {
    // Not clamped, so callers can tell amounts outside the item: in the range 150 to 230, 170
    // gives 0.25, 130 gives -0.25 and 310 gives 2. The length is the divisor, so the range must
    // span at least one point.
    return (xp - static_cast<float>(_xpRange.x)) / static_cast<float>(_xpRange.y - _xpRange.x);
}

// Sets the state without playing the steps between. For the range 150 to 230 in an open panel, 140
// points give LOCKED and 170 give UNLOCKED. At 230 it depends on the rewarded amount: UNLOCKED
// while that is below 230, COMPLETE once it gets there.
void TrophyRoadItem::RefreshState() {
    const Screen_TrophyRoad& road = *Screen_TrophyRoad::_pInstance();
    const float xp = road._pXPScore();
    const auto end = static_cast<float>(_xpRange.y);
    // The closing line stays visible on a locked panel, while the reward items hide.
    if (!_isUnlockLine && _environmentPanel->_pState() == TrophyRoadEnvironmentPanel::eState::LOCKED) {
        SetState(eState::HIDDEN);
    } else if (xp < static_cast<float>(_xpRange.x)) {
        SetState(eState::LOCKED);
    } else if (xp < end || end > road._pRewardedXP()) {
        // One that the tick-up has just filled, without its reward yet, completes from here the usual way.
        SetState(eState::UNLOCKED);
    } else {
        SetState(eState::COMPLETE);
    }
    UpdateSlider(xp);
}

void TrophyRoadItem::SetAppearing() {
    // The closing line isn't hidden by a locked panel, so this call leaves it as it is.
    if (_state == eState::HIDDEN) {
        SetState(eState::APPEARING);
    }
}

void TrophyRoadItem::ForceInstantReward() {
    // Skips the flash and the sound, but the grant still goes through SetState. The test keeps an
    // item from being granted twice.
    if (!_pIsRewarded()) {
        SetState(eState::COMPLETE_REWARD);
    }
}

void TrophyRoadItem::SetState(eState state) {
    _state = state;
    _maxStateTimer = DurationOf(state);
    _stateTimer = _maxStateTimer;
    _iconWobbleTimer = 0;
    if (state == eState::COMPLETE_REWARD) {
        // The state has already changed here, so if this call disables the item, OnDisable no
        // longer finds COMPLETING and doesn't grant a second time.
        Screen_TrophyRoad::_pInstance()->OnItemJustCompleted(*this);
        SetState(eState::COMPLETE);
        return;
    }
    // Comes before the road is told, because the road reads the icon's place on screen as the
    // start of the flight.
    ShowState();
    if (state == eState::COMPLETING) {
        SoundFacade::_pInstance()->PlayOneShotSFX(_isUnlockLine ? GlobalDefines::SOUNDGROUP_TROPHYROAD_COMPLETE_RANK
                                                                : GlobalDefines::SOUNDGROUP_TROPHYROAD_COMPLETE_ITEM);
        Screen_TrophyRoad::_pInstance()->OnItemCompleting(*this);
    }
}

void TrophyRoadItem::ShowState() {
    const bool isHidden = _state == eState::HIDDEN;
    // These tests compare enum values: LOCKED lies between APPEARING and UNLOCKING, and the states
    // from COMPLETING on count as collected.
    const bool isDimmed = _state >= eState::APPEARING && _state <= eState::UNLOCKING;
    const bool isCollected = _state >= eState::COMPLETING;

    // Also undoes whatever scale the last animation left behind.
    _mainPanel->GetTransform().SetLocalScale(Vector3(isHidden ? 1 : _pMainPanelFullScale()));
    if (_state == eState::APPEARING) {
        // Otherwise the item would stand at full size until its first animated frame.
        SetBodyScale(0);
    }
    Image& icon = _pIcon();
    icon.SetSprite(isHidden ? _hiddenSprite : _rewardDefinition->_pRewardIcon());
    icon.SetColor(isDimmed ? _lockedColor : Colors::WHITE);
    // Straightens an icon that was caught in mid-wobble.
    icon.GetTransform().SetLocalRotation({});

    Highlight().SetActive(_state == eState::UNLOCKING || _state == eState::UNLOCKED);
    _itemNameText->Owner().SetActive(!isHidden);
    _itemDetailText->Owner().SetActive(!isHidden);
    _xpScoreText->Owner().SetActive(!isCollected);
    _acquredTick->SetActive(isCollected);
    _completeFlash->Owner().SetActive(_state == eState::COMPLETING);
    _completeFlash->GetTransform().SetLocalScale(Vector3(0));
}

void TrophyRoadItem::SetBodyScale(float share) {
    _mainPanel->GetTransform().SetLocalScale(Vector3(_pMainPanelFullScale() * share));
}

void TrophyRoadItem::OnFrame() {
    if (_state == eState::NONE) {
        return;
    }
    _stateTimer = std::max(0.0f, _stateTimer - Time::UnscaledDelta());
    const bool isOver = _stateTimer == 0;
    // States without a duration have a _maxStateTimer of zero, and isOver keeps them from dividing
    // by it. With 0.125 of 0.5 seconds left, the progress is 0.75.
    const float progress = isOver ? 1 : 1 - _stateTimer / _maxStateTimer;
    const float xp = Screen_TrophyRoad::_pInstance()->_pXPScore();
    UpdateSlider(xp);

    // Timed states go on when their time is up. LOCKED and UNLOCKED replace this with a test of
    // the experience, since without a duration they would be over at once.
    bool movesOn = isOver;
    switch (_state) {
    case eState::APPEARING:
        SetBodyScale(_animAppearingScaleX.Evaluate(progress));
        break;
    case eState::LOCKED:
        movesOn = xp >= static_cast<float>(_xpRange.x);
        break;
    case eState::UNLOCKING:
        _pIcon().SetColor(Color::Lerp(_lockedColor, Colors::WHITE, progress));
        break;
    case eState::UNLOCKED:
        AnimateUnlocked();
        movesOn = xp >= static_cast<float>(_xpRange.y);
        break;
    case eState::COMPLETING:
        SetBodyScale(_animStatePulsingScaleXY.Evaluate(progress));
        _completeFlash->GetTransform().SetLocalScale(Vector3(_animCompleteFlash.Evaluate(progress)));
        break;
    default:
        // HIDDEN waits for SetAppearing or a refresh, and COMPLETE has nothing further to reach.
        return;
    }
    if (movesOn) {
        // One step a frame at most: an item whose end was passed while it was LOCKED still goes
        // through UNLOCKING and COMPLETING, and so gets its reward.
        SetState(static_cast<eState>(static_cast<int>(_state) + 1));
    }
}

void TrophyRoadItem::UpdateSlider(float xp) {
    const float fill = ProgressAt(xp);
    // The bar needs the clamped share, but the tests below use the raw one: an untouched item
    // shows neither fill nor handle, and a full one loses its handle.
    _progressSlider->SetValue(Math::Clamp01(fill));
    _sliderFillArea->SetActive(fill > 0);
    _sliderHandleArea->SetActive(fill > 0 && fill < 1);
}

void TrophyRoadItem::AnimateUnlocked() {
    // The shared clock gives one pulse a second and keeps the unlocked items in step.
    const float pulse = _animStatePulsingScaleXY.Evaluate(Math::Repeat(Time::Now(), 1));
    Highlight().GetTransform().SetLocalScale({pulse, pulse, 1});
    Highlight().GetTransform().Rotate({0, 0, HIGHLIGHT_DEGREES_PER_SECOND * Time::Delta()});
    const Ref<SceneObject> flare = IsKyrelFrame() ? _kyrelFlareObject : _normalFlareObject;
    flare->GetTransform().Rotate({0, 0, FLARE_DEGREES_PER_SECOND * Time::Delta()});

    // The timer is an angle in degrees. Wrapping at 360 causes no jump, as the sine repeats there.
    // A speed of 180 gives one full swing in two seconds, with the widest tilt at 90 and 270.
    _iconWobbleTimer = Math::Repeat(_iconWobbleTimer + _unlockedWobbleSpeed * Time::Delta(), 360);
    _pIcon().GetTransform().SetLocalEulerAngles(
        {0, 0, std::sin(_iconWobbleTimer * Math::DEG_TO_RAD) * _unlockedWobbleAngle});
}

void TrophyRoadItem::OnDisable() {
    // A disabled item gets no more frames, so the rest of the flash wouldn't run and the grant
    // would not follow. It is made here instead.
    if (_state == eState::COMPLETING) {
        SetState(eState::COMPLETE_REWARD);
    }
}
