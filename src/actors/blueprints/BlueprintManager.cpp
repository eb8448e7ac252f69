/*
 * Looks up blueprints by name in the loaded record, and starts the list's initialisation as soon
 * as loading is done.
 */
#include "actors/blueprints/BlueprintManager.h"

namespace DataBlueprints {

ENGINE_DESCRIBE(BlueprintManager, type) {
    type.Field("_blueprintList", &BlueprintManager::_blueprintList);
}

const DataBlueprint* BlueprintManager::GetBlueprint(std::string_view name) {
    return name.empty() ? nullptr : _pBlueprintsReadOnly().GetBlueprint(name);
}

void BlueprintManager::OnLoaded() {
    _blueprintList.OnBlueprintManagerInitialise();
}

} // namespace DataBlueprints
