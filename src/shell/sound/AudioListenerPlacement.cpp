/*
 * Decides where the game listens from and which listener is on. One component hands its transform
 * to the sound facade, which copies the pose on its late frames. The other keeps a shared list of
 * instances and chooses again whenever one is enabled or disabled.
 */
#include "shell/sound/AudioListenerPlacement.h"

#include "engine/audio/AudioListener.h"
#include "shell/sound/SoundFacade.h"

#include <algorithm>

ENGINE_DESCRIBE(MakeAudioListenerFollowThisOnAwake, type) {}

void MakeAudioListenerFollowThisOnAwake::OnCreate() {
    SoundFacade::_pInstance()->MakeAudioListenerTrackTransform(&GetTransform());
}

ENGINE_DESCRIBE(AudioListenerPriority, type) {
    type.Field("_priority", &AudioListenerPriority::_priority);
}

void AudioListenerPriority::RegisterInstance(AudioListenerPriority& listener) {
    if (std::find(_instances.begin(), _instances.end(), &listener) == _instances.end()) {
        _instances.emplace_back(&listener);
    }
}

void AudioListenerPriority::UnregisterInstance(AudioListenerPriority& listener) {
    std::erase(_instances, &listener);
}

void AudioListenerPriority::RefreshEnabledInstance() {
    // Switching listeners below may set off another refresh; the counter makes that one return at
    // once, so the choice already made is carried through.
    if (_noRefreshCounter > 0) {
        return;
    }
    Ref<AudioListenerPriority> chosen;
    for (const Ref<AudioListenerPriority>& instance : _instances) {
        // Strictly greater keeps the earlier of equals: priorities 1, 3, 3 choose the second
        // instance.
        if (instance && instance->IsActiveAndEnabled() && (!chosen || instance->_priority > chosen->_priority)) {
            chosen = instance;
        }
    }
    ++_noRefreshCounter;
    for (const Ref<AudioListenerPriority>& instance : _instances) {
        if (instance) {
            // With none enabled, chosen is empty and every listener goes off.
            instance->SetListenerEnabled(instance == chosen);
        }
    }
    --_noRefreshCounter;
}

void AudioListenerPriority::SetListenerEnabled(bool enabled) const {
    if (_listener) {
        _listener->SetEnabled(enabled);
    }
}

void AudioListenerPriority::OnCreate() {
    // May find none; SetListenerEnabled then does nothing.
    _listener = GetComponent<AudioListener>();
    RegisterInstance(*this);
}
