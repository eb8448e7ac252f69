#pragma once

#include "engine/Engine.h"

namespace engine {
class CanvasGroup;
} // namespace engine

class SlideInUI;

/// Fades the slide beside it in while it opens and out while it closes. A banner that waits transparent at the screen's
/// edge then appears whole, where one sliding in from beyond the edge was seen cut by it.
class SlideInFader : public Component {
    ENGINE_TYPE(SlideInFader, Component)

public:
    /// Alpha a second, on the game's clock like the slide.
    static constexpr float FADE_SPEED = 5;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<SlideInUI> _slide;
    Ref<CanvasGroup> _canvasGroup;
};
