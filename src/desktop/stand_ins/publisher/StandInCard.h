#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class Label;
} // namespace engine

/// One of the stand-in's views, in front of the paused game. Its button and Escape close it; an ad also closes when its
/// time is up.
class StandInCard : public Component {
    ENGINE_TYPE(StandInCard, Component)

public:
    /// Shows a template of "StandIns/"; none while another card is showing. `onClosed` learns whether its time was up.
    static Ref<StandInCard> Show(const std::string& name, Callback<bool> onClosed = {});

    /// In real seconds from when it opens.
    void CloseAfter(float seconds) { _seconds = seconds; }
    void Close() { Finish(false); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Finish(bool isTimeUp);

    /// Cards take their tips in turn, and leave the game's random numbers alone.
    static inline int _tipsShown = 0;

    // An ad has these.
    Ref<SceneObject> _tips;
    Ref<Label> _countdown;
    Ref<Image> _progress;

    std::optional<float> _seconds;
    double _openTime = 0;
    Callback<bool> _onClosed;
};
