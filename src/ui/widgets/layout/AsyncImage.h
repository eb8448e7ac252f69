#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

/// Gives the image beside it a picture only while it is on or near the screen, and fades that in.
class AsyncImage : public Component {
    ENGINE_TYPE(AsyncImage, Component)

public:
    enum class eState { UNLOADED, LOADING_BEGIN, LOADING_WAIT, LOADING_FADE_IN, LOADED };

    void Unload();

private:
    void OnFrame() override;
    void OnDisable() override { Unload(); }

    void Initialise();
    bool IsNearScreen();
    void ShowLoadedPicture();
    void FadeIn();

    std::string _imagePath;
    /// The margin round the screen, as a share of its height.
    float _screenThreshhold = 0.1f;
    float _fadeInTime = 1;

    eState _state = eState::UNLOADED;
    Ref<Image> _image;
    /// What the load gave. A picture is drawn into pixels only when it is shown, so loading needs no thread.
    Ref<Sprite> _loadRequest;
    Ref<Sprite> _loadedSprite;
    Rect _loadScreenBounds;
    bool _isInitialised = false;
};
