#pragma once

#include "foundation/lifecycle/InitialisationJob.h"
#include "meta/rewards/RewardSet.h"

/// The one place where rewards are drawn and granted. It remembers which ones the player has received.
class RewardManager : public Component, public InitialisationJob {
    ENGINE_TYPE(RewardManager, Component)

public:
    using DOnRewardReceived = Callback<Rewards::ERewardSourceType, Ref<RewardDefinition>>;

    static inline Event<Rewards::ERewardSourceType, Ref<RewardDefinition>> _OnRewardReceived;

    static Ref<RewardManager> _pInstance() { return _instance; }
    bool _pIsInitialized() const { return _initState == InitialisationState::FINISHED; }

    /// Applies the reward, records it and announces it. A one-off reward is refused the second time.
    void GiveReward(Rewards::ERewardSourceType source, const std::string& rewardId);
    /// Only applies it, and tells whether that worked.
    static bool RawGiveReward(Ref<RewardDefinition> reward, const PurchaseCost& rewardCost);
    /// Only records and announces it.
    void OnRewardReceived(Rewards::ERewardSourceType source, Ref<RewardDefinition> reward);

    Ref<RewardDefinition> FindReward(const std::string& rewardId) const;
    Ref<RewardDefinition> GetReward(const std::string& rewardId) const { return FindReward(rewardId); }
    /// Logs an error for a reward outside the catalogue, where `HasReceived` is silent.
    bool IsRewardReceived(Ref<RewardDefinition> reward) const;
    bool HasReceived(Ref<RewardDefinition> reward) const;
    /// Draws by weight, passing over one-off rewards that were received; none when nothing is left.
    Ref<RewardDefinition> ChooseReward(Ref<RewardSet> rewardSet) const;

    void Init();
    /// Writes every flag and flushes the store.
    void SaveState() const;
    static std::string GetHasRewardedKey(const std::string& rewardId);

    void OnStartInitialising() override;

private:
    /// A reward of the catalogue and whether it was received.
    struct RewardState {
        Ref<RewardDefinition> rewardDef;
        bool hasReceived = false;
    };

    void OnCreate() override;
    void OnAppPause(bool isPaused) override;

    void InitData();
    void LoadState();
    static void SaveState(const RewardState& rewardState);
    /// These log what is wrong in the name of the operation.
    bool CheckInitialized(std::string_view operation) const;
    bool CheckInCatalogue(std::string_view operation, Ref<RewardDefinition> reward) const;
    bool CheckNotUsedUp(Ref<RewardDefinition> reward) const;
    bool IsUsedUp(Ref<RewardDefinition> reward) const;

    static inline Ref<RewardManager> _instance;

    std::vector<Ref<RewardDefinition>> _rewards;
    std::vector<Ref<RewardSet>> _rewardSets;
    std::map<std::string, RewardState> _rewardStatesDict;
};
