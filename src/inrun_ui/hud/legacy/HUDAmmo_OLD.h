/*
 * Declares an ammunition readout, reached through a static instance, that remembers the last pair
 * of numbers it was given.
 */
#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class Label;
class Slider;
} // namespace engine

/// Shows the rounds in the magazine.
class HUDAmmo_OLD : public Component {
    ENGINE_TYPE(HUDAmmo_OLD, Component)

public:
    static Ref<HUDAmmo_OLD> _pInstance() { return _instance; }

    void SetAmmo(int ammo, int max);

private:
    void OnCreate() override;

    static inline Ref<HUDAmmo_OLD> _instance;

    int _maxBullets = 0;
    Ref<Label> _ammoText;
    Ref<Label> _ammoMaxText;
    Ref<Image> _bulletBase;
    Ref<Slider> _ammoAmount;
    std::vector<Ref<Image>> _bullets;

    // SetAmmo compares these with its arguments to skip needless label updates.
    int _ammoMax = 0;
    int _ammoInMag = 0;
};
