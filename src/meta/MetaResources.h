#pragma once

#include "engine/Engine.h"

#include <deque>

/// Where the meta-game's definition records lie.
class MetaResources {
public:
    /// The root that an editor shows above the folders; loading does not use it.
    static constexpr const char* GAME_DATA_PATH = "Assets/GameData/Resources/";
    static constexpr const char* GAME_DATA_WEAPONS_PATH = "Weapons/";
    static constexpr const char* GAME_DATA_WEAPON_CATEGORIES_PATH = "WeaponCategories/";
    static constexpr const char* GAME_DATA_KYRELS_PATH = "Kyrels/";
    static constexpr const char* GAME_DATA_MISSIONS_PATH = "Missions/";
    static constexpr const char* GAME_DATA_DAILY_MISSIONS_PATH = "DailyMissions/";
    static constexpr const char* GAME_DATA_ACHIEVEMENTS_PATH = "Achievements/";
    static constexpr const char* GAME_DATA_REWARDS_PATH = "Rewards/";
    static constexpr const char* GAME_DATA_REWARD_SETS_PATH = "RewardSets/";
    static constexpr const char* GAME_DATA_POWER_UPS_PATH = "PowerUps/";
    static constexpr const char* GAME_DATA_BOOSTS_PATH = "Boosts/";
    static constexpr const char* GAME_DATA_TROPHY_ROAD_PANEL_PATH = "TrophyRoad/";

    /// Copies of a folder's records, for writing the player's progress into. They last for the process.
    template <class T>
    static std::vector<Ref<T>> LoadCopies(std::string_view folder) {
        std::vector<Ref<T>> copies;
        for (const Ref<T>& record : Resources::LoadAll<T>(folder)) {
            copies.push_back(&Lasting<std::deque<T>>().emplace_back(*record));
        }
        return copies;
    }
};
