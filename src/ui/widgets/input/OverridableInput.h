#pragma once

#include "engine/Engine.h"
#include "engine/canvas/pointer/PointerDispatch.h"

#include <functional>

namespace BraskoEngine {

/// A source of touches that answers with the real ones, except while functions are set in their place.
class OverridableInput : public Component, public ITouchSource {
    ENGINE_TYPE(OverridableInput, Component)

public:
    /// The first that was created, for as long as it lives.
    static Ref<OverridableInput> _pInstance() { return _instance; }

    int touchCount() const override;
    Touch GetTouch(int index) const override;

    std::function<int()> _pGetTouchCountOverride;
    std::function<Touch(int)> _pGetTouchOverride;

private:
    void OnCreate() override;

    static inline Ref<OverridableInput> _instance;
};

/// Makes the canvases take their touches through an `OverridableInput`.
class OverridableInputModule : public Component {
    ENGINE_TYPE(OverridableInputModule, Component)

private:
    void OnCreate() override;
};

} // namespace BraskoEngine
