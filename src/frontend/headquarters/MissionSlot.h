#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class Label;
} // namespace engine

/// The parts of the mission panel that show the active mission.
class MissionSlot : public Component {
    ENGINE_TYPE(MissionSlot, Component)

public:
    Ref<Label> _missionTitle;
    Ref<Label> _missionDescription;
    Ref<Image> _missionIcon;
    Ref<SceneObject> _skipButton;
    Ref<SceneObject> _completeButton;
};
