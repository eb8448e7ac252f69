/*
 * Declares a hit effect whose strength is one number, raised by AddDamage and lowered on each
 * frame until the images are hidden.
 */
#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
}

/// Reddens the images below it after a hit, and lets them fade.
class HUDDamageBorder_OLD : public Component {
    ENGINE_TYPE(HUDDamageBorder_OLD, Component)

public:
    static constexpr float MAX_DAMAGE = 2;
    // From the cap of 2, a full fade takes four seconds.
    static constexpr float DAMAGE_REDUCE_PER_SECOND = 0.5f;
    static constexpr float MAX_ALPHA = 1;

    static Ref<HUDDamageBorder_OLD> _pInstance() { return _instance; }

    void Clear();
    void AddDamage(float amount);

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetVisible(bool isVisible);

    static inline Ref<HUDDamageBorder_OLD> _instance;

    std::vector<Ref<Image>> _borderImages;
    // At 0 the border is hidden and OnFrame returns at once.
    float _damage = 0;
};
