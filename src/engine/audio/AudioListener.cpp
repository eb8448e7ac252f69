/*
 * Keeps the enabled listeners in the order of enabling, so that disabling the current one hands
 * over to the one enabled before it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

struct Listeners {
    std::vector<AudioListener*> enabled;
};

} // namespace

ENGINE_DESCRIBE(AudioListener, type) {}

Ref<AudioListener> AudioListener::Current() {
    const std::vector<AudioListener*>& enabled = Lasting<Listeners>().enabled;
    return enabled.empty() ? nullptr : enabled.back();
}

void AudioListener::OnEnable() {
    Lasting<Listeners>().enabled.push_back(this);
}

void AudioListener::OnDisable() {
    // Erasing leaves the others in order, whichever listener goes.
    std::erase(Lasting<Listeners>().enabled, this);
}

} // namespace engine
