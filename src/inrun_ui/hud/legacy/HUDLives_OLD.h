/*
 * Declares a life display that keeps its own list of hearts and a timer for the gain effect.
 */
#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
} // namespace engine

/// A row of hearts, along which a glint runs when a life is gained.
class HUDLives_OLD : public Component {
    ENGINE_TYPE(HUDLives_OLD, Component)

public:
    static constexpr float ADD_LIFE_EFFECT_TIME = 0.75f;
    // Counted in heart spacings, whatever the number of hearts in the row.
    static constexpr float ADD_LIFE_MOVE_HEARTS = 5;

    static Ref<HUDLives_OLD> _pInstance() { return _instance; }

    // Can be called again: it replaces the earlier row and ends a running glint.
    void Initialise(int currentHearts, int maxHearts);
    void SetLives(int count);
    void DoAddLifeEffect();

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline Ref<HUDLives_OLD> _instance;

    Ref<Sprite> _pipFull;
    Ref<Sprite> _pipEmpty;
    Ref<Image> _updateEffectImage;
    Ref<Image> _lifeHeartRef;
    Ref<RectTransform> _heartRect;

    std::vector<Ref<Image>> _lifeHearts;
    // Seconds left of the glint; at 0 OnFrame does nothing.
    float _addLifeEffectTime = 0;
};
