#pragma once

#include "engine/Engine.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

/// A component that acts once, when it is created, if the game runs in low fidelity by then.
class LowFidelityComponent : public Component {
    ENGINE_TYPE(LowFidelityComponent, Component)

private:
    void OnCreate() final;
    virtual void OnLowFidelity() = 0;
};

/// Disables the listed components or, when none is listed, switches its own object off.
class DeactivateOnLowFidelity : public LowFidelityComponent {
    ENGINE_TYPE(DeactivateOnLowFidelity, LowFidelityComponent)

private:
    void OnLowFidelity() override;

    std::vector<Ref<Component>> _components;
};

/// Switches one object off and a cheaper one on.
class SwapGameObjectOnLowFidelity : public LowFidelityComponent {
    ENGINE_TYPE(SwapGameObjectOnLowFidelity, LowFidelityComponent)

private:
    void OnLowFidelity() override;

    Ref<SceneObject> originalGO;
    Ref<SceneObject> lowFiGO;
};

/// Gives renderers a cheaper material: the one that it names, or else the look-up table's counterpart.
class LowFidelityMaterialSwap : public LowFidelityComponent {
    ENGINE_TYPE(LowFidelityMaterialSwap, LowFidelityComponent)

private:
    void OnLowFidelity() override;
    void Swap(Renderer& renderer) const;

    Ref<Material> _lowFiMaterial;
    /// When set, only this material is replaced.
    Ref<Material> _specificNormalMaterial;
    bool _affectChildren = false;
};
