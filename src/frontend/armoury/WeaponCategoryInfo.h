#pragma once

#include "inrun_ui/tutorials/OnboardingManager.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/weapons/WeaponTypes.h"

/// What the armoury's screens know about a category beyond its record: its licence, and the keys of its texts.
struct WeaponCategoryInfo {
    /// Null for NONE.
    static const WeaponCategoryInfo* Find(eWeaponCategoryType category);

    /// NULL_ for the category that needs none.
    MetaFeatureManager::EFeatureType licence;
    OnboardingManager::eFTUEState licenceTutorial;
    const char* winKey;
    const char* oddsKey;
    const char* totalKey;
};
