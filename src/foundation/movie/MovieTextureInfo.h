#pragma once

#include "engine/Engine.h"

namespace engine {
class AudioClip;
class Texture;
} // namespace engine

/// What is known of a movie made of frames. The library has no player any more, so the playback calls do nothing.
class MovieTextureInfo {
public:
    using ReturnFunction = Callback<>;

    float progressDecimal() const { return currentMovieTime / duration; }
    bool IsPlaying() const { return isPlaying; }

    void playMovie(const ReturnFunction& /*onMovieComplete*/ = {}, int /*delayFrames*/ = 0) {}
    void playMovie(int /*delayFrames*/) {}
    void stopMovie() {}
    void pauseMovie() {}
    void update() {}
    void onGUI() {}

    void goToAndStop(int frame) { stopTimeindex = static_cast<float>(frame) / frames; }
    void goToAndStop(float timeIndex) { stopTimeindex = timeIndex; }

    float duration = 0;
    float currentMovieTime = 0;
    float stopTimeindex = -1;
    Callback<Ref<AudioClip>> _playMusicCallback;
    int frames = 0;
    Vector2 offset{0};
    Vector2 frameSize{0};
    Ref<Texture> staticMask;
    ReturnFunction onMovieComplete;
    Ref<SceneObject> cameraObject;
    Ref<SceneObject> moviePlane;
    bool isPlaying = false;
};
