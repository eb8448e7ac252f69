#include "meta/MetaTestKit.h"

#include "engine/resources/ContentFolder.h"
#include "meta/heroines/MetaKyrelManagerSettings.h"
#include "meta/weapons/MetaWeaponManagerSettings.h"
#include "run/score/ScoreManager.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* WEAPON = "Weapon-PISTOL_1";
constexpr const char* HEROINE = "Kyrel-ZARVEL";

fs::path Folder() {
    return TestFolder() / "progress";
}

/// A player with an upgraded pistol, a heroine of rank 2 and four missions claimed, who has quit the game.
void PlayAndQuit() {
    Store::Open(Folder());
    Store::SetString(WEAPON, R"({"IsLocked":false,"Level":7})");
    StartMetaGame();
    for (int i = 0; i < 4; ++i) {
        FinishActiveMission();
    }
    Store::Close();
}

/// The key of a mission claimed and put away.
std::string ClaimedMission() {
    for (const std::string& key : Store::Keys()) {
        if (key.starts_with("Mission-") && Store::GetString(key).starts_with(R"({"State":5)")) {
            return key;
        }
    }
    return {};
}

/// Zeroes the first byte of the value that a file keeps under the key, as a failing disk may. SQLite's own check
/// cannot see that, for the value's length and type are intact.
void ZeroAByteOf(const fs::path& file, const std::string& key, const std::string& value) {
    std::string bytes = ContentFolder::ReadBytes(file);
    const std::size_t at = bytes.find(key + value);
    ASSERT_NE(at, std::string::npos) << key << " in " << file;
    bytes[at + key.size()] = '\0';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// What the last good copy holds under the key, read as the game would read it when the progress file is lost.
std::string InGoodCopy(const std::string& key) {
    std::ofstream(Folder() / "progress.db", std::ios::trunc) << "lost";
    Store::Open(Folder());
    std::string text = Store::GetString(key);
    Store::Close();
    return text;
}

TEST(DamagedProgress, AnUnreadableRecordIsTakenFromTheLastGoodCopy) {
    InNewProcess(&PlayAndQuit);
    Store::Open(Folder());
    Store::Close();
    const std::string mission = ClaimedMission();
    ASSERT_FALSE(mission.empty());
    std::map<std::string, std::string> saved;
    for (const std::string& key : {std::string(WEAPON), std::string(HEROINE), mission}) {
        saved[key] = Store::GetString(key);
        ZeroAByteOf(Folder() / "progress.db", key, saved[key]);
    }

    InNewProcess([&] {
        Store::Open(Folder());
        LogCapture log;
        StartMetaGame();
        EXPECT_EQ(MetaWeaponManager::GetWeaponFromType(MetaWeapon::eType::PISTOL_1)->_pLevel(), 7);
        EXPECT_EQ(MetaKyrelManager::GetKyrelFromType(MetaKyrel::eType::ZARVEL)->_pRank(), 2);
        EXPECT_EQ(MetaMissionManager::CountCompletedNarativeMissions(), 4);
        EXPECT_TRUE(log.Has("restored from the last good copy"));
        Store::Close();
    });
    for (const auto& [key, text] : saved) {
        EXPECT_EQ(InGoodCopy(key), text) << key;
    }
}

TEST(DamagedProgress, ARecordThatNoCopyCanGiveIsKeptAsItIs) {
    InNewProcess(&PlayAndQuit);
    Store::Open(Folder());
    Store::Close();
    const std::string text = Store::GetString(WEAPON);
    ZeroAByteOf(Folder() / "progress.db", WEAPON, text);
    ZeroAByteOf(Folder() / "progress.good.db", WEAPON, text);
    const std::string damaged = '\0' + text.substr(1);

    InNewProcess([&] {
        Store::Open(Folder());
        LogCapture log;
        StartMetaGame();
        // The game goes on with the first level, but writes none of it over the player's record.
        EXPECT_EQ(MetaWeaponManager::GetWeaponFromType(MetaWeapon::eType::PISTOL_1)->_pLevel(), 1);
        EXPECT_EQ(Store::GetString(WEAPON), damaged);
        EXPECT_TRUE(log.Has("kept as it is"));
        Store::Close();
    });
    EXPECT_EQ(InGoodCopy(WEAPON), damaged);
}

/// The active mission's key, as a first start leaves it.
std::string StartFirstTime() {
    InNewProcess([] {
        Store::Open(Folder());
        StartMetaGame();
        Store::SetString("ActiveMissionForTest", MetaMissionManager::_pActiveMission()->_pPrefsSaveString());
        Store::Close();
    });
    Store::Open(Folder());
    return Store::GetString("ActiveMissionForTest");
}

TEST(DamagedProgress, NumbersBeyondTheirRangeAreRepairedOnLoad) {
    const std::string mission = StartFirstTime();
    ASSERT_FALSE(mission.empty());
    Store::SetString(WEAPON, R"({"IsLocked":false,"Level":2147483647})");
    Store::SetString(HEROINE, R"({"IsLocked":false,"Rank":2147483647,"Shards":0})");
    Store::SetString(mission, R"({"State":1,"CountProgress":1e30})");
    Store::SetInt("SMPX", 2147483600);
    Store::SetInt("SMPXLV", 1);
    Store::SetInt("ScoreManager-BestScore", -5);
    Store::Close();

    InNewProcess([&] {
        Store::Open(Folder());
        LogCapture log;
        StartMetaGame();
        const Ref<MetaWeapon> weapon = MetaWeaponManager::GetWeaponFromType(MetaWeapon::eType::PISTOL_1);
        EXPECT_EQ(weapon->_pLevel(), MetaWeaponManager::_pWeaponLevelMax());
        const Ref<MetaKyrel> heroine = MetaKyrelManager::GetKyrelFromType(MetaKyrel::eType::ZARVEL);
        EXPECT_EQ(heroine->_pRank(), MetaKyrelManager::_pKyrelRankMaxExtra());
        EXPECT_EQ(heroine->_pScorePercent(), MetaKyrelManager::_pKyrelRankMaxExtra() * 10);
        const Ref<MetaMission> active = MetaMissionManager::_pActiveMission();
        ASSERT_EQ(active->_pPrefsSaveString(), mission);
        EXPECT_EQ(active->_pCountProgress(), active->_pCountTarget());
        for (const char* repaired : {"Level 2147483647", "Rank 2147483647", "CountProgress 1e+30"}) {
            EXPECT_TRUE(log.Has(repaired)) << repaired;
        }

        EXPECT_EQ(ScoreManager::_pBestScore(), 0);
        ScoreManager::AddPlayerXp(1000);
        EXPECT_EQ(ScoreManager::_pPlayerXp(), std::numeric_limits<int>::max());
        Store::Close();
    });

    // What was repaired is saved so, and nothing worse.
    const int topLevel = Resources::Load<MetaWeaponManagerSettings>("MetaWeaponManagerSettings")->_pWeaponLevelMax();
    const int topRank = Resources::Load<MetaKyrelManagerSettings>("MetaKyrelManagerSettings")->_pKyrelRankMaxExtra();
    Store::Open(Folder());
    EXPECT_EQ(Store::GetString(WEAPON), fmt::format(R"({{"IsLocked":false,"Level":{}}})", topLevel));
    EXPECT_EQ(Store::GetString(HEROINE), fmt::format(R"({{"IsLocked":false,"Rank":{},"Shards":0}})", topRank));
    EXPECT_EQ(Store::GetInt("SMPX"), std::numeric_limits<int>::max());
    EXPECT_EQ(Store::GetInt("ScoreManager-BestScore"), 0);
}

} // namespace
