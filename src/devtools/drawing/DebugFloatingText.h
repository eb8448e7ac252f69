#pragma once

#include "devtools/drawing/DebugRenderPrefabPool.h"

namespace engine {
class Label;
}

/// A label in the world that faces a camera.
class DebugFloatingText : public Component {
    ENGINE_TYPE(DebugFloatingText, Component)

public:
    /// Shows a label for this frame. Without a camera, the offset is ignored.
    static void Draw(Vector3 position, Vector3 camSpaceOffset, const std::string& text, Color colour,
                     Transform* cameraTrans);

    void SetText(const std::string& newText);
    void SetColour(Color newColour);
    void SetCamera(Transform* newCameraTrans);
    void FaceCamera();

private:
    void OnLateFrame() override { FaceCamera(); }

    Ref<Label> _uiText;
    Ref<Transform> _cameraTrans;
};

/// Lends out the floating labels.
class DebugFloatingTextPool : public BraskoEngine::DebugRenderPrefabPool<DebugFloatingTextPool, DebugFloatingText> {
    ENGINE_TYPE(DebugFloatingTextPool, PrefabPool)

private:
    Ref<SceneObject> _pPrefab() const override { return Resources::Load<SceneObject>("DebugFloatingText"); }
};
