#pragma once

#include "engine/Engine.h"

// Types of earlier versions. They do nothing, and exist so that content that names them still loads.

/// What the earlier audio manager offered.
class IAudioManager_OLD {
public:
    virtual ~IAudioManager_OLD() = default;
};

/// The earlier audio manager.
class AudioManager_OLD : public Component, public IAudioManager_OLD {
    ENGINE_TYPE(AudioManager_OLD, Component)
};

/// A member of the earlier team.
class TeamMember_OLD : public Component {
    ENGINE_TYPE(TeamMember_OLD, Component)
};

/// Marks the root of the earlier team's template.
class TeamTemplate_OLD : public Component {
    ENGINE_TYPE(TeamTemplate_OLD, Component)
};
