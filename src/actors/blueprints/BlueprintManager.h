#pragma once

#include "actors/blueprints/DataBlueprintList.h"
#include "foundation/singletons/BraskoScriptableSingleton.h"

namespace DataBlueprints {

/// The record that owns every blueprint: `records/BlueprintManager.json`. It does not change once it is loaded.
class BlueprintManager : public BraskoScriptableSingleton<BlueprintManager> {
    ENGINE_TYPE(BlueprintManager, BraskoScriptableSingleton<BlueprintManager>)

public:
    static const DataBlueprintList& _pBlueprintsReadOnly() { return _pInstance()->_blueprintList; }
    /// Null for an empty or unknown name.
    static const DataBlueprint* GetBlueprint(std::string_view name);

    void OnLoaded() override;

private:
    DataBlueprintList _blueprintList;
};

} // namespace DataBlueprints
