/*
 * Reveals a reward in two steps on a panel that starts hidden each time the screen is shown.
 * ShowReward brings the panel up with the locked icon and the amount; FlashReward then swaps in
 * the real icon and plays the particles. FlashReward does not activate the panel, so it relies on
 * ShowReward having run.
 */
#include "frontend/rewards/ScreenLayer_CaseRewards.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "meta/rewards/RewardDefinition.h"

namespace {

constexpr Vector2 AMOUNT_BESIDE_ICON{400, 0};

bool HasAmountBesideIcon(Rewards::ERewardItemType type) {
    using enum Rewards::ERewardItemType;
    return type == TOKEN || type == BOOST || type == WEAPON;
}

} // namespace

ENGINE_DESCRIBE(ScreenLayer_CaseRewards, type) {
    type.Field("_rewardPanel", &ScreenLayer_CaseRewards::_rewardPanel)
        .Field("_rewardAnimator", &ScreenLayer_CaseRewards::_rewardAnimator)
        .Field("_rewardImage", &ScreenLayer_CaseRewards::_rewardImage)
        .Field("_rewardText", &ScreenLayer_CaseRewards::_rewardText)
        .Field("_rewardParticles", &ScreenLayer_CaseRewards::_rewardParticles)
        .Field("_weaponRenderObj", &ScreenLayer_CaseRewards::_weaponRenderObj);
}

void ScreenLayer_CaseRewards::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
}

void ScreenLayer_CaseRewards::OnShowScreen() {
    ScreenSafeScreenBase::OnShowScreen();
    _rewardPanel->SetActive(false);
    _rewardParticles->StopAndClear();
    _rewardParticles->Owner().SetActive(false);
}

void ScreenLayer_CaseRewards::ShowReward(Ref<RewardDefinition> reward) {
    if (!reward) {
        return;
    }
    _rewardPanel->SetActive(true);
    _rewardImage->SetSprite(reward->_pRewardIconLocked());
    const int amount = reward->_pRewardItemAmount();
    // An amount of 5 reads "x5"; for 1 or less the label is emptied, which also removes the text
    // of the previous reward.
    _rewardText->SetText(amount > 1 ? fmt::format("x{}", amount) : "");
    const bool isBeside = HasAmountBesideIcon(reward->_pRewardItemType());
    // Set in both cases because the label is reused: a token's offset would otherwise remain for
    // the next reward.
    _rewardText->GetRect().SetAnchoredPosition(isBeside ? AMOUNT_BESIDE_ICON : Vector2(0));
    _rewardAnimator->SetTrigger("Appear");
}

void ScreenLayer_CaseRewards::FlashReward(Ref<RewardDefinition> reward) {
    if (!reward) {
        return;
    }
    _rewardImage->SetSprite(reward->_pRewardIcon());
    // OnShowScreen switched the particles' object off, so it is activated before playing.
    _rewardParticles->Owner().SetActive(true);
    _rewardParticles->Play();
}
