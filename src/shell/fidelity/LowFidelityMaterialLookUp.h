#pragma once

#include "foundation/singletons/BraskoScriptableSingleton.h"

namespace engine {
class Material;
}

/// The shared table of the materials that stand in for others in low fidelity.
class LowFidelityMaterialLookUp : public BraskoScriptableSingleton<LowFidelityMaterialLookUp> {
    ENGINE_TYPE(LowFidelityMaterialLookUp, BraskoScriptableSingleton<LowFidelityMaterialLookUp>)

public:
    /// One material and its cheaper counterpart.
    struct Row {
        ENGINE_STRUCT(Row)

        Ref<Material> _normalMaterial;
        Ref<Material> _loFiMaterial;
    };

    /// Builds the map. A material's second row is an error, and ends it.
    void Initialise() override;
    /// None for a material without a row.
    Ref<Material> GetLowFidelityMaterial(const Material* normalMaterial) const;

private:
    std::vector<Row> _rows;
    std::optional<std::unordered_map<const Material*, Ref<Material>>> _dict;
};
