/*
 * Saves a played game in a child process, loads it in another, and checks that nothing is lost,
 * even when one key holds garbage. Separate processes are needed because the managers start once
 * per process and would otherwise keep the first game in memory. PlayAndSave makes the progress,
 * LoadEarlierProgress brings it into this process, and TakeSnapshot turns the whole store into
 * text for comparing. The last test repeats the damaged start in a new child for each saved key.
 */
#include "meta/MetaTestKit.h"

#include "engine/core/Strings.h"

namespace {

using Snapshot = std::map<std::string, std::string>;

void PlayAndSave(const std::filesystem::path& folder) {
    Store::Open(folder);
    StartMetaGame();
    // Four claims finish the first group of three and one mission of the next. That gives the rank
    // of 2 and the group index of 1 expected later.
    for (int i = 0; i < 4; ++i) {
        FinishActiveMission();
    }
    CurrencyManager::AddCoins(77);
    MetaFeatureManager::UnlockFeature(MetaFeatureManager::EFeatureType::DAILY_MISSIONS);
    MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType::MAGNET);
    MetaBoostManager::GainBoost(MetaBoost::EType::REVIVE, 2);
    RewardManager::_pInstance()->GiveReward({}, "WeaponSmg2");
    MetaWeaponManager::SetActiveWeapon(MetaWeaponManager::GetWeaponFromType(MetaWeapon::eType::SMG_2));
    MetaMissionManager::OnDistanceAdded(12.5f);
    // Distance is held in memory until this call, so it has to come before the store is closed.
    MetaMissionManager::SaveActiveMissions();
    Store::Close();
}

/// Leaves in memory what an earlier process saved.
void LoadEarlierProgress() {
    const std::filesystem::path folder = TestFolder();
    InNewProcess([&] { PlayAndSave(folder); });
    Store::Open(folder);
    Store::Close();
}

Snapshot TakeSnapshot() {
    Snapshot values;
    for (const std::string& key : Store::Keys()) {
        // A key that holds a number falls back to that number as text, so coins appear as "77".
        values[key] = Store::GetString(key, std::to_string(Store::GetInt(key)));
    }
    return values;
}

TEST(SavedProgress, IsTheSameInANewProcess) {
    LoadEarlierProgress();
    const Snapshot before = TakeSnapshot();
    StartMetaGame();
    // Saving everything again must give the same text for every key, so neither loading nor saving
    // may alter or add a value.
    MetaMissionManager::SaveActiveMissions();
    MetaKyrelManager::SaveAllKyrels();
    EXPECT_EQ(TakeSnapshot(), before);
    EXPECT_EQ(MetaMissionManager::CountCompletedNarativeMissions(), 4);
    EXPECT_EQ(MetaMissionManager::CountActiveDailyMissions(), 4);
    EXPECT_EQ(MetaMissionManager::FindAchievementMission("Marathon1")->_pCountProgress(), 12);
    EXPECT_EQ(MetaKyrelManager::_pActiveKyrel()->_pRank(), 2);
    EXPECT_EQ(MetaWeaponManager::_pActiveWeapon()->_pType(), MetaWeapon::eType::SMG_2);
    EXPECT_EQ(MetaPowerUpManager::GetPowerUpLevel(MetaPowerUp::EType::MAGNET), 1);
    EXPECT_EQ(MetaBoostManager::GetBoostCount(MetaBoost::EType::REVIVE), 2);
    EXPECT_EQ(CurrencyManager::_pCoins(), 77);
}

/// The day's missions are drawn anew when any of their keys is lost.
bool BelongsToTheDay(const std::string& key) {
    const std::string id = Strings::ReplaceAll(key, "Mission-", "");
    return key == "MMM_NDMT" || key == "MMM_DMR" || key == "FS_DAILY_MISSIONS" ||
           Resources::Load<MetaMission>("DailyMissions/" + id);
}

// Runs in a child process. The snapshot has to be taken before the damage, as it is the measure
// for all other keys.
void StartWithGarbage(const std::string& damagedKey, const char* garbage) {
    const Snapshot before = TakeSnapshot();
    Store::SetString(damagedKey, garbage);
    LogCapture log;
    StartMetaGame();
    // Taken without checking the count, because only some damaged keys lead to this error.
    log.TookErrors("active daily missions");
    EXPECT_TRUE(MetaKyrelManager::_pActiveKyrel() && MetaWeaponManager::_pActiveWeapon());
    EXPECT_EQ(MetaMissionManager::_pActiveMission()->_pGroupIndex(), 1);

    // A mission whose record was lost while it was active may be followed by another of its group.
    const bool wasActive = before.at(damagedKey).starts_with(R"({"State":1)");
    const Snapshot after = TakeSnapshot();
    for (const auto& [key, value] : before) {
        const bool isSuccessor = wasActive && key == MetaMissionManager::_pActiveMission()->_pPrefsSaveString();
        // Left out are the damaged key, the mission that took the place of a lost active one, and
        // the day's keys when one of them was damaged. For the rest, at() throws if the key has
        // vanished.
        if (key != damagedKey && !isSuccessor && !(BelongsToTheDay(damagedKey) && BelongsToTheDay(key))) {
            EXPECT_EQ(after.at(key), value) << key;
        }
    }
}

TEST(SavedProgress, GarbageUnderAnyOneKeyCostsNothingElse) {
    LoadEarlierProgress();
    // Loaded once here, the records are shared by all the processes.
    Resources::LoadAll<Record>("");
    // JSON that breaks off, valid JSON of the wrong kind, and an object whose values are out of
    // range or of the wrong type.
    const char* const garbage[] = {"{\"State\":", "[1]", R"({"State":99,"Rank":"x","Level":-1,"ActiveKyrel":42})"};
    std::size_t turn = 0;
    for (const std::string& key : Store::Keys()) {
        SCOPED_TRACE(key);
        // The texts take turns, so each key is damaged with one of them, not with all three.
        const char* text = garbage[turn++ % std::size(garbage)];
        // The child works on its own copy of the store, so the damage does not reach the next
        // round.
        InNewProcess([&] { StartWithGarbage(key, text); });
    }
}

} // namespace
