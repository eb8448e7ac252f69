/*
 * Maps a weapon category to its licence, tutorial state and text keys through a constant table.
 * The result points into that table, so it stays valid for the whole run and must not be freed.
 */
#include "frontend/armoury/WeaponCategoryInfo.h"

namespace {

using enum MetaFeatureManager::EFeatureType;
using enum OnboardingManager::eFTUEState;

// Rows are found by the category's numeric value, so their order must match the enum's; at()
// throws for a value above 4.
constexpr std::array<WeaponCategoryInfo, 5> CATEGORIES{{
    {NULL_, INVALID, "ARMORY_WIN_PISTOL", "BRIEFCASEODDS_PISTOL", "UPGRADE_PISTOLTOTAL"},
    {LICENSE_REVOLVER, FTUE_REVOLVER_LICENSE, "ARMORY_WIN_REVOLVER", "BRIEFCASEODDS_REVOLVER", "UPGRADE_REVOLVERTOTAL"},
    {LICENSE_SMG, FTUE_SMG_LICENSE, "ARMORY_WIN_SMG", "BRIEFCASEODDS_SMG", "UPGRADE_SMGTOTAL"},
    {LICENSE_RIFLE, FTUE_RIFLE_LICENSE, "ARMORY_WIN_ASSAULT_RIFLE", "BRIEFCASEODDS_ASSAULT", "UPGRADE_RIFLETOTAL"},
    {LICENSE_SPECIAL, FTUE_SPECIAL_LICENSE, "ARMORY_WIN_SPECIAL_RIFLE", "BRIEFCASEODDS_SPECIAL",
     "UPGRADE_SPECIALTOTAL"},
}};

} // namespace

const WeaponCategoryInfo* WeaponCategoryInfo::Find(eWeaponCategoryType category) {
    return category == eWeaponCategoryType::NONE ? nullptr : &CATEGORIES.at(static_cast<int>(category));
}
