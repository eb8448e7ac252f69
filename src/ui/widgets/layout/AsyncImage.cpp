/*
 * Loads, fades in and drops a picture as a small state machine that `OnFrame` moves by at most one
 * step a frame. Visibility matters in the first and last states alone, so a picture that leaves
 * the screen while loading or fading still finishes, and is dropped after that.
 */
#include "ui/widgets/layout/AsyncImage.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Display.h"
#include "foundation/scene/RectExtensions.h"

ENGINE_DESCRIBE(AsyncImage, type) {
    type.Field("_imagePath", &AsyncImage::_imagePath)
        .Field("_screenThreshhold", &AsyncImage::_screenThreshhold)
        .Field("_fadeInTime", &AsyncImage::_fadeInTime);
}

void AsyncImage::Unload() {
    if (!_loadedSprite) {
        return;
    }
    _loadedSprite = nullptr;
    _state = eState::UNLOADED;
    if (_image) {
        _image->SetSprite(nullptr);
        _image->SetRendererAlpha(0);
    }
}

void AsyncImage::OnFrame() {
    // Asked in every state, because the first call also runs `Initialise`, which finds the image
    // that the later steps use.
    const bool isVisible = IsNearScreen();
    switch (_state) {
    case eState::UNLOADED:
        _state = isVisible ? eState::LOADING_BEGIN : eState::UNLOADED;
        break;
    case eState::LOADING_BEGIN:
        _loadRequest = Resources::Load<Sprite>(_imagePath);
        _state = eState::LOADING_WAIT;
        break;
    case eState::LOADING_WAIT:
        ShowLoadedPicture();
        break;
    case eState::LOADING_FADE_IN:
        FadeIn();
        break;
    case eState::LOADED:
        if (!isVisible) {
            Unload();
        }
        break;
    }
}

void AsyncImage::Initialise() {
    _image = GetComponent<Image>();
    // An image without a picture would be a plain box.
    _image->SetRendererAlpha(0);
    const Vector2 screen = Display::Size();
    // With a share of 0.1 and a screen 1080 high, the margin is 108 on all four sides.
    const float margin = _screenThreshhold * screen.y;
    _loadScreenBounds = Rect::FromMinMax(Vector2(-margin), screen + margin);
    _isInitialised = true;
}

bool AsyncImage::IsNearScreen() {
    if (!_isInitialised) {
        Initialise();
    }
    const Rect rect = Extensions::GetScreenSpaceRect(_image->GetRect());
    return glm::all(glm::lessThanEqual(rect.Min(), _loadScreenBounds.Max())) &&
           glm::all(glm::greaterThanEqual(rect.Max(), _loadScreenBounds.Min()));
}

void AsyncImage::ShowLoadedPicture() {
    if (!_loadRequest) {
        Log::Error("[AsyncImage] Object: {} - Image doesn't exist at path: {}", Name(), _imagePath);
        return;
    }
    _loadedSprite = std::exchange(_loadRequest, nullptr);
    _image->SetSprite(_loadedSprite);
    // Without a fade time the picture is shown at once, which also keeps `FadeIn` from dividing by
    // zero.
    const bool fades = _fadeInTime > 0;
    _image->SetRendererAlpha(fades ? 0 : 1);
    _state = fades ? eState::LOADING_FADE_IN : eState::LOADED;
}

void AsyncImage::FadeIn() {
    // Unscaled time lets the fade go on while the game is paused.
    const float alpha = Math::Clamp01(_image->RendererAlpha() + Time::UnscaledDelta() / _fadeInTime);
    _image->SetRendererAlpha(alpha);
    if (alpha == 1) {
        _state = eState::LOADED;
    }
}
