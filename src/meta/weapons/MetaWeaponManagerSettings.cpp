/*
 * Describes the level cap under the name `_weaponLevelMax`, its only field.
 */
#include "meta/weapons/MetaWeaponManagerSettings.h"

ENGINE_DESCRIBE(MetaWeaponManagerSettings, type) {
    type.Field("_weaponLevelMax", &MetaWeaponManagerSettings::_weaponLevelMax);
}
