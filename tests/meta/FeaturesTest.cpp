/*
 * Follows features as they open through weapons and saved values, and checks the lookup from a
 * heroine to her extra ranks. Opening a feature raises _OnFeatureUnlocked and writes an FS_ key,
 * and the first test watches both to tell a real opening from a repeated one.
 */
#include "meta/MetaTestKit.h"

#include "foundation/GlobalDefines.h"

namespace {

using Feature = MetaFeatureManager::EFeatureType;

TEST(Features, AWeaponOpensTheArmouryAndItsLicenceOnlyOnce) {
    MetaWeaponManager::Initialise();
    EXPECT_TRUE(MetaFeatureManager::IsFeatureLocked(Feature::ARMOURY));
    std::vector<Feature> heard;
    MetaFeatureManager::_OnFeatureUnlocked.Subscribe([&](Feature feature) { heard.push_back(feature); });

    MetaWeaponManager::GetWeaponFromType(MetaWeapon::eType::REVOLVER_1)->Unlock({});
    // One unlock opens two features, and the armoury is announced before the licence.
    EXPECT_EQ(heard, (std::vector{Feature::ARMOURY, Feature::LICENSE_REVOLVER}));
    EXPECT_EQ(Store::GetInt("FS_ARMOURY"), 1);
    EXPECT_EQ(Store::GetInt("FS_LICENSE_REVOLVER"), 1);

    // Pistols need no licence, and what is open stays open without being written again.
    Store::DeleteKey("FS_ARMOURY");
    // With the key deleted, a second write would bring it back. Its absence below, while the
    // feature still reads as open, shows that the state is also held in memory.
    MetaWeaponManager::GetWeaponFromType(MetaWeapon::eType::PISTOL_1)->Upgrade({});
    MetaFeatureManager::UnlockFeature(Feature::LICENSE_REVOLVER);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(Store::HasKey("FS_ARMOURY"));
    EXPECT_TRUE(MetaFeatureManager::IsFeatureUnlocked(Feature::ARMOURY));
}

TEST(Features, AnySavedValueButZeroCountsAsOpen) {
    // The 2 rules out a comparison with 1. A saved 0 reads the same as ACTION_PHASE_SHOP, which
    // has no key here.
    Store::SetInt("FS_NO_ADS", 2);
    Store::SetInt("FS_SHOP", 0);
    EXPECT_TRUE(MetaFeatureManager::IsFeatureUnlocked(Feature::NO_ADS));
    EXPECT_FALSE(GameDefines::GlobalDefines::_pAreInterstitialAdsEnabled());
    EXPECT_TRUE(MetaFeatureManager::IsFeatureLocked(Feature::SHOP));
    EXPECT_TRUE(MetaFeatureManager::IsFeatureLocked(Feature::ACTION_PHASE_SHOP));
}

TEST(Features, EachHeroineHasHerOwnExtraRanks) {
    EXPECT_EQ(MetaFeatureManager::GetExtraKyrelRanksFeatureType(MetaKyrel::eType::ZARVEL), Feature::EXTRA_RANKS_ZARVEL);
    EXPECT_EQ(MetaFeatureManager::GetExtraKyrelRanksFeatureType(MetaKyrel::eType::MIRSK), Feature::EXTRA_RANKS_MIRSK);
    EXPECT_EQ(MetaFeatureManager::GetExtraKyrelRanksFeatureType(MetaKyrel::eType::YURDAL), Feature::EXTRA_RANKS_YURDAL);
    LogCapture log;
    EXPECT_EQ(MetaFeatureManager::GetExtraKyrelRanksFeatureType(MetaKyrel::eType::NONE), Feature::NULL_);
    EXPECT_TRUE(log.TookError("Failed to look up kyrel type: NONE"));
}

} // namespace
