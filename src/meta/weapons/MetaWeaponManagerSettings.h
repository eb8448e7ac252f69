#pragma once

#include "engine/Engine.h"

/// The tuning that all weapons share.
class MetaWeaponManagerSettings : public Record {
    ENGINE_TYPE(MetaWeaponManagerSettings, Record)

public:
    int _pWeaponLevelMax() const { return _weaponLevelMax; }

private:
    int _weaponLevelMax = 0;
};
