#pragma once

// Weapons and categories name each other's kinds, so both stand outside their classes.

/// Known as `MetaWeapon::eType`. Saved progress holds both the names and the numbers.
enum class eWeaponType {
    NONE = -1,
    PISTOL_1,
    PISTOL_2,
    PISTOL_3,
    PISTOL_4,
    REVOLVER_1,
    REVOLVER_2,
    REVOLVER_3,
    REVOLVER_4,
    SMG_1,
    SMG_2,
    SMG_3,
    SMG_4,
    RIFLE_1,
    RIFLE_2,
    RIFLE_3,
    RIFLE_4,
    SPECIAL_1,
    SPECIAL_2,
    SPECIAL_3,
    SPECIAL_4
};

/// Known as `MetaWeaponCategory::eType`.
enum class eWeaponCategoryType { NONE = -1, PISTOL, REVOLVER, SMG, RIFLE, SPECIAL };
