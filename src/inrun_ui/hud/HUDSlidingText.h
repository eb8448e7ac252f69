#pragma once

#include "engine/Engine.h"

namespace engine {
class Curve;
class Image;
class Label;
class RectTransform;
} // namespace engine

/// One announcement, which crosses the screen on real time.
class HUDSlidingText : public Component {
    ENGINE_TYPE(HUDSlidingText, Component)

public:
    static constexpr float TEXT_TIME = 2;
    static constexpr float READY_FOR_NEXT = 1;

    void Initialise();
    void Activate();
    void Deactivate() { Owner().SetActive(false); }
    /// The controller calls this once a frame, with the curves that all texts share.
    void Advance(const Curve& move, const Curve& alpha, const Curve& scale);
    bool _pActive() const { return Owner().IsActiveSelf(); }
    bool _pIsReadyForNext() const { return _progress > READY_FOR_NEXT / TEXT_TIME; }

private:
    void SetAlpha(float alpha);

    Ref<Label> _text;
    Ref<Image> _background;
    std::string _localisationNode;
    bool _pulse = false;

    float _progress = 0;
    Ref<RectTransform> _rectTrans;
};
