#pragma once

#include "engine/Engine.h"

namespace engine {
class RectTransform;
}

/// Lifts a control above the tutorial's overlay, so that it alone can be seen clearly and pressed.
class FTUEHighlight : public Component {
    ENGINE_TYPE(FTUEHighlight, Component)

public:
    static Ref<FTUEHighlight> _pInstance() { return _instance; }

    void HighlightFTUEObject(SceneObject& objToHighlight, bool useHighlightFX);
    /// Also removes the latest flash, wherever that is.
    void CancelHighlightFTUEObject(SceneObject& objToCancel);

private:
    void OnCreate() override;

    static inline Ref<FTUEHighlight> _instance;

    Ref<SceneObject> _flashFX;
    Ref<SceneObject> _cacheFlashFX;
};

/// Says where and how an arrow should point at a control. Nothing draws such arrows at present.
class FrontEndFTUEArrowTarget : public Component {
    ENGINE_TYPE(FrontEndFTUEArrowTarget, Component)

public:
    enum class EArrowDirection { WHATEVER, UP, DOWN };

    const Ref<RectTransform>& _pRectOverride() const { return _rectOverride; }
    EArrowDirection _pArrowDirection() const { return _arrowDirection; }

private:
    Ref<RectTransform> _rectOverride;
    EArrowDirection _arrowDirection = EArrowDirection::WHATEVER;
};
