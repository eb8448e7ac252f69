#pragma once

#include "engine/Engine.h"

/// Steps the carousel for a swipe on the right half of the screen, while nothing covers the headquarters.
class UIDetectTouchInput : public Component {
    ENGINE_TYPE(UIDetectTouchInput, Component)

    void OnFrame() override;

    /// Where the touch began; none while there is no touch that could become a swipe.
    std::optional<Vector2> _startPos;
};
