#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The place from which positional sounds are heard. Of several, the one enabled last counts; with none, the origin.
class AudioListener : public Component {
    ENGINE_TYPE(AudioListener, Component)

public:
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
