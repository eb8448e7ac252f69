#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
}

/// A supporting sniper's sight, whose cross-hairs close in on the target as the shot nears.
class HUDSupportSniper_OLD : public Component {
    ENGINE_TYPE(HUDSupportSniper_OLD, Component)

public:
    static constexpr float MAX_LINE_SIZE = 6000;
    static constexpr float MIN_LINE_SIZE = 500;

    static Ref<HUDSupportSniper_OLD> _pInstance() { return _instance; }

    void SetTarget(Vector3 position, float shootProgress);
    void ClearTarget();

private:
    void OnCreate() override;

    static inline Ref<HUDSupportSniper_OLD> _instance;

    Ref<Image> _redDot;
    Ref<Image> _horizontalLine;
    Ref<Image> _verticalLine;
};
