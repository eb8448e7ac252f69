/*
 * Draws one milestone and lets the player claim its reward. `ShowMilestone` fills in the fixed
 * content and resets the look, and the frame update then asks `TrophyRoadManager` for the state
 * and adjusts the slot to it. The manager owns the state; the slot keeps only its index and a flag
 * that guards the claim button.
 */
#include "frontend/high_scores/HighScoreSlot.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/GlobalDefines.h"
#include "meta/roads/TrophyRoadManager.h"
#include "shell/sound/SoundFacade.h"
#include "ui/widgets/layout/AspectRatioChecker.h"

namespace {

using eState = MetaMission::eState;

constexpr Color DARK = Color::FromBytes(41, 1, 97);
constexpr Color PALE_VIOLET = Color::FromBytes(218, 152, 240);
constexpr Vector2 AMOUNT_AHEAD{0, -276.2f};
constexpr Vector2 AMOUNT_REACHED{0, -137.63f};
constexpr float MILESTONE_SIZE = 77;
constexpr float FAR_MILESTONE_SIZE = 72;
constexpr float STARBURST_DEGREES_PER_SECOND = 45;
constexpr float NARROW_BUTTON_SCALE = 0.8f;
constexpr Vector2 NARROW_BUTTON_POSITION{0, -364};

} // namespace

ENGINE_DESCRIBE(HighScoreSlot, type) {
    type.Field("_rewardIcon", &HighScoreSlot::_rewardIcon)
        .Field("_rewardText", &HighScoreSlot::_rewardText)
        .Field("_milestoneText", &HighScoreSlot::_milestoneText)
        .Field("_fXPanel", &HighScoreSlot::_fXPanel)
        .Field("_tickBG", &HighScoreSlot::_tickBG)
        .Field("_panel", &HighScoreSlot::_panel)
        .Field("_claimBtn", &HighScoreSlot::_claimBtn)
        .Field("_starburstTransform", &HighScoreSlot::_starburstTransform)
        .Field("_tickAnimation", &HighScoreSlot::_tickAnimation)
        .Method("ClaimBtn_OnClick", &HighScoreSlot::ClaimBtn_OnClick);
}

// Undoes everything that `ShowState` may have changed, because the same object can be given
// another index or be enabled again. The index must lie within the road's slots, or `at` throws.
void HighScoreSlot::ShowMilestone(int rewardIndex) {
    const TrophyRoadData::SlotData& slot = TrophyRoadManager::_pInstance()->_pSlots().at(rewardIndex);
    _rewardIndex = rewardIndex;
    _panel->SetActive(slot._score > 0);
    _tickBG->SetActive(false);
    _claimBtn->SetActive(false);
    // Holds only until the next frame, when `ShowState` sets the panel by whether the reward can
    // be claimed.
    _fXPanel->SetActive(true);
    _milestoneText->SetText(std::to_string(slot._score));
    _rewardText->SetText(fmt::format("x{}", slot._reward->_pRewardItemAmount()));
    RectTransform::Of(*_rewardText).SetAnchoredPosition(AMOUNT_AHEAD);
    _rewardIcon->SetSprite(slot._reward->_pRewardIcon());
    StyleTexts(DARK, PALE_VIOLET, FAR_MILESTONE_SIZE);
}

void HighScoreSlot::OnFirstFrame() {
    if (AspectRatioChecker::_adjustForScreenRatio) {
        _claimBtn->GetTransform().SetLocalScale(Vector3(NARROW_BUTTON_SCALE));
        RectTransform::Of(*_claimBtn).SetAnchoredPosition(NARROW_BUTTON_POSITION);
    }
}

void HighScoreSlot::OnFrame() {
    ShowState();
    if (_fXPanel->IsActiveSelf() && _starburstTransform) {
        _starburstTransform->Rotate({0, 0, STARBURST_DEGREES_PER_SECOND * Time::Delta()});
        // The scale swings between 0.9 and 1.1.
        _starburstTransform->SetLocalScale(Vector3(1 + 0.1f * std::sin(2 * Time::Now())));
    }
}

// Asks for the state on each frame, so progress and claims appear without any notification. It
// switches the tick or the button on but never off, so both remain after a claim until
// `ShowMilestone` clears them.
void HighScoreSlot::ShowState() {
    const eState state = TrophyRoadManager::_pInstance()->GetSlotState(_rewardIndex);
    const bool isReached = state == eState::CLAIMED || state == eState::CLAIMABLE;
    _isClaimable = state == eState::CLAIMABLE;
    _fXPanel->SetActive(_isClaimable);
    if (isReached) {
        (_isClaimable ? _claimBtn : _tickBG)->SetActive(true);
        // Moves the amount up by about 139 units from where `ShowMilestone` put it.
        RectTransform::Of(*_rewardText).SetAnchoredPosition(AMOUNT_REACHED);
    }
    // Index 1 is the first milestone after the road's start, and gets the bright style even before
    // its state says that it is in progress.
    if (isReached || state == eState::IN_PROGRESS || _rewardIndex == 1) {
        StyleTexts(Colors::WHITE, Colors::WHITE, MILESTONE_SIZE);
    } else {
        StyleTexts(DARK, PALE_VIOLET, FAR_MILESTONE_SIZE);
    }
}

void HighScoreSlot::StyleTexts(Color rewardColour, Color milestoneColour, float milestoneSize) {
    _rewardText->SetColor(rewardColour);
    _milestoneText->SetColor(milestoneColour);
    _milestoneText->SetFontSize(milestoneSize);
}

void HighScoreSlot::ClaimBtn_OnClick() {
    // The button stays for its animation, and must not claim again meanwhile.
    if (!std::exchange(_isClaimable, false)) {
        return;
    }
    // Shown at once, without waiting for the next frame to read the new state.
    _tickBG->SetActive(true);
    if (const Ref<Animator> animator = _claimBtn->GetComponent<Animator>()) {
        animator->SetTrigger("ClaimPressed");
    }
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_CLAIM_BUTTON_PRESS);
    TrophyRoadManager::_pInstance()->ClaimReward(_rewardIndex);
    if (_tickAnimation) {
        _tickAnimation->Play();
    }
}
