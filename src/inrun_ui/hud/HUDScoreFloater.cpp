/*
 * Raises a number from a point in the world while it fades, then frees it for reuse. Activate sets
 * it up, and Advance must then be called each frame. It runs on scaled time, so it slows with the
 * game.
 */
#include "inrun_ui/hud/HUDScoreFloater.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "run/camera/CameraController.h"

ENGINE_DESCRIBE(HUDScoreFloater, type) {
    type.Field("_life", &HUDScoreFloater::_life)
        .Field("_riseSpeed", &HUDScoreFloater::_riseSpeed)
        .Field("_text", &HUDScoreFloater::_text);
}

bool HUDScoreFloater::_pActive() const {
    // The label's enabled flag is the only record of whether the number is in use.
    return _text->IsEnabled();
}

void HUDScoreFloater::Activate(Vector3 worldPosition, const std::string& text, Color color) {
    _text->SetEnabled(true);
    _text->SetColor(color);
    _text->SetText(text);
    _worldPosition = worldPosition;
    Place();
}

void HUDScoreFloater::Deactivate() {
    _text->SetEnabled(false);
}

void HUDScoreFloater::Advance() {
    // With a life of 2, a frame of 0.1 s takes 0.05 off the alpha.
    _text->SetAlpha(_text->Alpha() - Time::Delta() / _life);
    if (_text->Alpha() <= 0) {
        Deactivate();
        return;
    }
    _worldPosition.y += _riseSpeed * Time::Delta();
    Place();
}

void HUDScoreFloater::Place() {
    // Without a camera the number keeps its last place on the screen.
    if (const Ref<CameraController> camera = CameraController::_pInstance()) {
        const Vector2 anchor = camera->GetScreenPoint(_worldPosition);
        RectTransform::Of(*this).SetAnchors(anchor, anchor);
    }
}
