#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

struct Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    double updatedAt = 0;
    bool isPaused = false;
};

constinit Output output;

/// `attributes` are pairs that end in 0. Takes over the device, which may be null.
bool Open(ALCdevice* device, const std::vector<ALCint>& attributes) {
    ALCcontext* context = device != nullptr ? alcCreateContext(device, attributes.data()) : nullptr;
    if (context == nullptr) {
        if (device != nullptr) {
            alcCloseDevice(device);
        }
        Log::Warning("There is no sound device, so the game plays silently");
        return false;
    }
    output.device = device;
    output.context = context;
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE); // Sources work out their own roll-off, which they blend with plain sound.
    return true;
}

} // namespace

// Many loud sounds that start together add up past full scale. The limiter eases them under it on every output,
// which would otherwise clip, or pass the overshoot on to a system mixer that does.
bool Audio::OpenDevice() {
    return IsOpen() || Open(alcOpenDevice(nullptr), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
}

bool Audio::OpenLoopback() {
    return IsOpen() || Open(alcLoopbackOpenDeviceSOFT(nullptr),
                            {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                             ALC_FREQUENCY, LOOPBACK_RATE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
}

std::vector<Vector2> Audio::RenderLoopback(double seconds) {
    std::vector<Vector2> samples(static_cast<std::size_t>(seconds * LOOPBACK_RATE));
    alcRenderSamplesSOFT(output.device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

bool Audio::IsOpen() {
    return output.context != nullptr;
}

void Audio::Update() {
    const double now = Time::PreciseRealNow();
    AudioSource::AdvanceAll(now - std::exchange(output.updatedAt, now), output.isPaused);
}

void Audio::SetPaused(bool isPaused) {
    Update();
    output.isPaused = isPaused;
    Update();
}

void Audio::Close() {
    if (IsOpen()) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(output.context, nullptr));
        alcCloseDevice(std::exchange(output.device, nullptr));
    }
}

} // namespace engine
