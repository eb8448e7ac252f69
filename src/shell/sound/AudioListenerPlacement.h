#pragma once

#include "engine/Engine.h"

namespace engine {
class AudioListener;
}

/// Makes the sound facade's listener follow this object from its creation on. It belongs on a run's camera.
class MakeAudioListenerFollowThisOnAwake : public Component {
    ENGINE_TYPE(MakeAudioListenerFollowThisOnAwake, Component)

private:
    void OnCreate() override;
};

/// Stands beside an audio listener. Of all that are enabled, only the one with the highest priority listens.
class AudioListenerPriority : public Component {
    ENGINE_TYPE(AudioListenerPriority, Component)

public:
    static void RegisterInstance(AudioListenerPriority& listener);
    static void UnregisterInstance(AudioListenerPriority& listener);
    /// The earliest registered wins a tie.
    static void RefreshEnabledInstance();
    void SetListenerEnabled(bool enabled) const;

private:
    void OnCreate() override;
    void OnEnable() override { RefreshEnabledInstance(); }
    void OnDisable() override { RefreshEnabledInstance(); }
    void OnDestroy() override { UnregisterInstance(*this); }

    static inline std::vector<Ref<AudioListenerPriority>> _instances;
    static inline int _noRefreshCounter = 0;

    int _priority = 0;
    Ref<AudioListener> _listener;
};
