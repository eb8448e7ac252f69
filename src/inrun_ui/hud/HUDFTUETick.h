#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

/// One of the ticks that count off a task of the tutorial.
class HUDFTUETick : public Component {
    ENGINE_TYPE(HUDFTUETick, Component)

public:
    void SetComplete(bool isComplete);
    void SetAlpha(float alpha);

private:
    Ref<Image> _background;
    Ref<Image> _tick;
    Ref<Sprite> _tickBackgroundIncomplete;
    Ref<Sprite> _tickBackgroundComplete;
    Ref<Sprite> _tickIncomplete;
    Ref<Sprite> _tickComplete;
};
