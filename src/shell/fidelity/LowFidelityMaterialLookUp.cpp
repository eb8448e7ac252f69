#include "shell/fidelity/LowFidelityMaterialLookUp.h"

#include "engine/render/Material.h"

ENGINE_DESCRIBE(LowFidelityMaterialLookUp::Row, type) {
    type.Field("_normalMaterial", &Row::_normalMaterial).Field("_loFiMaterial", &Row::_loFiMaterial);
}

ENGINE_DESCRIBE(LowFidelityMaterialLookUp, type) {
    type.Field("_rows", &LowFidelityMaterialLookUp::_rows);
}

void LowFidelityMaterialLookUp::Initialise() {
    _dict.emplace();
    for (const Row& row : _rows) {
        if (row._normalMaterial && !_dict->try_emplace(row._normalMaterial, row._loFiMaterial).second) {
            Log::Error("[LowFidelityMaterialLookUp] The material '{}' has two rows", row._normalMaterial->Name());
            return;
        }
    }
}

Ref<Material> LowFidelityMaterialLookUp::GetLowFidelityMaterial(const Material* normalMaterial) const {
    if (normalMaterial == nullptr) {
        return nullptr;
    }
    if (_dict) {
        const auto entry = _dict->find(normalMaterial);
        return entry != _dict->end() ? entry->second : nullptr;
    }
    for (const Row& row : _rows) {
        if (row._normalMaterial == normalMaterial) {
            return row._loFiMaterial;
        }
    }
    return nullptr;
}
