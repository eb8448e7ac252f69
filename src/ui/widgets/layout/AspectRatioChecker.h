#pragma once

#include "engine/Engine.h"

/// Measures the screen once, in its first frame, for the screens that have a second layout for narrow ones.
class AspectRatioChecker : public Component {
    ENGINE_TYPE(AspectRatioChecker, Component)

public:
    static inline float aspectRatio = 0;
    /// Set for good at 16:10 or narrower.
    static inline bool _adjustForScreenRatio = false;

    float ratio = 0;

private:
    void OnFirstFrame() override;
};
