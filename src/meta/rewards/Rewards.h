/*
 * Holds two scoped enumerations and no state: what a reward gives, and where it was earned.
 */
#pragma once

/// The enumerations that describe rewards.
class Rewards {
public:
    enum class ERewardItemType { NULL_, COIN, GEM, TOKEN, BOOST, WEAPON, LEVEL_UP, FEATURE, KYREL_UNLOCK };
    enum class ERewardSourceType {
        NULL_,
        DAILY_EVENT,
        TROPHY_ROAD,
        KYREL_BRIEFCASE,
        WEAPON_BRIEFCASE,
        DAILY_VIDEO,
        RATE_APP
    };
};
