#pragma once

#include "engine/Engine.h"
#include "meta/economy/PurchaseCost.h"
#include "services/ads/RewardVideoAdButtonHelper.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

class MetaKyrel;
class MetaMission;
class MissionSlot;

/// The active heroine's dossier: her name, rank and rank pips, and below them the mission to claim or skip. An offer
/// takes the mission's place while she is locked or at a rank cap. The headquarters, the pause panel and the results
/// each have one.
class MissionPanel : public Component {
    ENGINE_TYPE(MissionPanel, Component)

public:
    Ref<MetaMission> _pMetaMission() const;
    bool _pIsMissionComplete() const;
    const std::vector<Ref<Image>>& _pRankImages() const { return _rankImages; }
    /// While a claim, an unlock or a rank-up plays out.
    bool _pIsBlockingNavigation() const { return _disableNavigation > 0; }

    void OnShow() { _missionButtonActive = true; }
    void SetUpMissions();
    void RefreshPanel();
    /// Shows the heroine, and the view that suits her.
    void UpdateKyrelInfo();
    void UpdateRankInfo(bool add1);
    void ShowMissionComplete();

    void Claim_OnClick();
    void Skip_OnClick();
    void TrophyRoad_OnClick();

    // The offers: MissionPanelOffers.cpp.
    /// These unlock the heroine.
    void CoinPurchase_OnClick();
    void GemPurchase_OnClick();
    /// These buy her extra ranks.
    void CoinPurchaseUnlock_OnClick() { TryExtraRanksUnlock(PurchaseCost::EType::SOFT_CURRENCY); }
    void GemPurchaseUnlock_OnClick() { TryExtraRanksUnlock(PurchaseCost::EType::HARD_CURRENCY); }
    void TryExtraRanksUnlock(PurchaseCost::EType costType, Callback<bool> onResult = {});

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    static bool IsInputIgnored();
    void ShowView(Ref<SceneObject> view);
    void ClaimRankMovementEnd(int buttonIndex, int pipIndex);
    void OnSkipVideoResult(RewardVideoAdButtonHelper::EShowAdResult result);
    void OnActiveKyrelRankedUp();

    void ShowUnlockOffer(const MetaKyrel& heroine);
    void SetExtraRanksPurchaseCost();
    void ShowMaxLevelPanel();
    void TryUnlockKyrel(PurchaseCost::EType costType);
    void FlyUnlockPayment(bool isGems);
    void UnlockMovementEnd(Ref<Animator> button);
    void CompleteUnlock();

    /// For a copy that shows no mission buttons.
    bool _hideButtons = false;
    Ref<Label> _kyrelNameText;
    Ref<Label> _kyrelAbilityText;
    Ref<Label> _kyrelRankText;
    Ref<Image> _kyrelTokenIcon;
    std::vector<Ref<Image>> _rankImages;
    std::vector<Ref<ParticleSystem>> _rankParticleSystems;
    Ref<Sprite> _rankFilledSprite;
    Ref<Sprite> _rankEmptySprite;

    Ref<SceneObject> _missionsPanel;
    Ref<MissionSlot> _missionSlot;
    Ref<SceneObject> _missionPip;
    Ref<Animator> _claimAnimator;
    Ref<RewardVideoAdButtonHelper> _videoBtnHelper;
    Ref<SceneObject> _missionCompletePanel;

    Ref<SceneObject> _upgradeUnlockPanel;
    Ref<Label> _abilityNameText;
    Ref<Label> _abilityDescriptionText;
    Ref<SceneObject> _buyCharacterPanel;
    Ref<SceneObject> _unlockCoinPanel;
    Ref<SceneObject> _unlockGemPanel;
    Ref<SceneObject> _unlockShardPanel;
    Ref<Label> _unlockCostCoinsText;
    Ref<Label> _unlockCostGemsText;
    Ref<Label> _unlockCostShardsText;

    Ref<SceneObject> _unlockKyrel25Panel;
    Ref<Label> _extraRanksCoinsCostText;
    Ref<Label> _extraRanksGemsCostText;

    Ref<SceneObject> _maxKyrelRankPanel;
    Ref<Label> _maxKyrelText;
    Ref<Label> _maxAbilityNameText;
    Ref<Label> _maxAbilityDescriptionText;

    /// False while a claimed pip flies.
    bool _missionButtonActive = true;
    /// Seconds for which the carousel and the tabs stay blocked.
    float _disableNavigation = 0;
    /// The unlock button whose animation is being waited for.
    Ref<Animator> _unlockingButton;
};
