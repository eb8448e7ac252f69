#include "shell/fidelity/LowFidelityComponents.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "shell/fidelity/FidelityFacade.h"
#include "shell/fidelity/LowFidelityMaterialLookUp.h"

ENGINE_DESCRIBE(LowFidelityComponent, type) {}

void LowFidelityComponent::OnCreate() {
    const Ref<FidelityFacade> fidelity = FidelityFacade::_pInstance();
    if (fidelity && fidelity->_pIsLowFidelity()) {
        OnLowFidelity();
    }
}

ENGINE_DESCRIBE(DeactivateOnLowFidelity, type) {
    type.Field("_components", &DeactivateOnLowFidelity::_components);
}

void DeactivateOnLowFidelity::OnLowFidelity() {
    if (_components.empty()) {
        Owner().SetActive(false);
    }
    for (const Ref<Component>& component : _components) {
        if (component) {
            component->SetEnabled(false);
        }
    }
}

ENGINE_DESCRIBE(SwapGameObjectOnLowFidelity, type) {
    type.Field("originalGO", &SwapGameObjectOnLowFidelity::originalGO)
        .Field("lowFiGO", &SwapGameObjectOnLowFidelity::lowFiGO);
}

void SwapGameObjectOnLowFidelity::OnLowFidelity() {
    originalGO->SetActive(false);
    lowFiGO->SetActive(true);
}

ENGINE_DESCRIBE(LowFidelityMaterialSwap, type) {
    type.Field("_lowFiMaterial", &LowFidelityMaterialSwap::_lowFiMaterial)
        .Field("_specificNormalMaterial", &LowFidelityMaterialSwap::_specificNormalMaterial)
        .Field("_affectChildren", &LowFidelityMaterialSwap::_affectChildren);
}

void LowFidelityMaterialSwap::OnLowFidelity() {
    for (const SceneObject* object : _affectChildren ? Owner().Subtree() : std::vector{&Owner()}) {
        if (const Ref<Renderer> renderer = object->GetComponent<Renderer>()) {
            Swap(*renderer);
        }
    }
}

void LowFidelityMaterialSwap::Swap(Renderer& renderer) const {
    const Ref<Material> normal = renderer.SharedMaterial();
    if (!normal || (_specificNormalMaterial && normal != _specificNormalMaterial)) {
        return;
    }
    const Ref<Material> cheaper =
        _lowFiMaterial ? _lowFiMaterial : LowFidelityMaterialLookUp::_pInstance()->GetLowFidelityMaterial(normal);
    // A material without a row keeps: a renderer without one would fall back to plain lit vertex colours, which would
    // drop its texture, tint, glow and transparency.
    if (cheaper) {
        renderer.SetSharedMaterial(cheaper);
    }
}
