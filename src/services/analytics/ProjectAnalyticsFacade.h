#pragma once

#include "meta/heroines/MetaKyrel.h"

class MetaMission;
class MetaWeapon;

/// Turns what happens in the game into analytics events.
// TODO: the rest of the class.
class ProjectAnalyticsFacade : public Component {
    ENGINE_TYPE(ProjectAnalyticsFacade, Component)

public:
    static Ref<ProjectAnalyticsFacade> _pInstance() { return _instance; }

    enum class EMetaMissionSkipType { NULL_, GEMS, AD };
    enum class ERewardVideoAdType { NULL_, DAILY, MISSION_REVIVE, STARTER_POWER_UP };

    void OnMetaMissionAvailable(const MetaMission& /*mission*/) {}
    void OnMetaMissionSkipped(const MetaMission& /*mission*/, EMetaMissionSkipType /*skipType*/, int /*gemCost*/) {}
    void OnKyrelUnlock(const MetaKyrel& /*kyrel*/, MetaKyrel::EUnlockType /*unlockType*/, int /*unlockCost*/) {}
    void OnKyrelRankUp(const MetaKyrel& /*kyrel*/) {}
    void OnWeaponStartUnlocked(const MetaWeapon& /*weapon*/) {}
    void OnRewardVideoAdWatched(ERewardVideoAdType /*rvType*/, const std::string& /*rewardId*/) {}
    void OnRewardVideoAdWatched(const std::string& /*rvType*/, const std::string& /*rewardId*/) {}

private:
    static inline Ref<ProjectAnalyticsFacade> _instance;
};
