/*
 * Draws text in the world for one frame. Draw borrows a label from the pool, places it, fills it
 * in and hands it the camera; the pool takes it back at the end of the frame, and before that the
 * late frame step turns it once more in case the camera has moved.
 */
#include "devtools/drawing/DebugFloatingText.h"

#include "engine/canvas/Label.h"

ENGINE_DESCRIBE(DebugFloatingText, type) {
    type.Field("_uiText", &DebugFloatingText::_uiText);
}

ENGINE_DESCRIBE(DebugFloatingTextPool, type) {}

void DebugFloatingText::Draw(Vector3 position, Vector3 camSpaceOffset, const std::string& text, Color colour,
                             Transform* cameraTrans) {
    const Ref<DebugFloatingText> label = DebugFloatingTextPool::_pInstance()->InstantiateTyped();
    if (!label) {
        return;
    }
    const Vector3 offset = cameraTrans != nullptr ? cameraTrans->TransformVector(camSpaceOffset) : Vector3(0);
    label->GetTransform().SetPosition(position + offset);
    label->SetText(text);
    label->SetColour(colour);
    label->SetCamera(cameraTrans);
}

void DebugFloatingText::SetText(const std::string& newText) {
    if (_uiText) {
        _uiText->SetText(newText);
    }
}

void DebugFloatingText::SetColour(Color newColour) {
    if (_uiText) {
        _uiText->SetColor(newColour);
    }
}

void DebugFloatingText::SetCamera(Transform* newCameraTrans) {
    // A pooled label may come back with the same camera; its turn is then left to the late frame
    // step.
    if (newCameraTrans != _cameraTrans.Get()) {
        _cameraTrans = newCameraTrans;
        FaceCamera();
    }
}

void DebugFloatingText::FaceCamera() {
    if (_cameraTrans) {
        GetTransform().SetRotation(_cameraTrans->Rotation());
    }
}
