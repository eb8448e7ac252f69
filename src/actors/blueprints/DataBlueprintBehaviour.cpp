/*
 * Copies a blueprint's values into the component that names it. The blueprint is looked up by its
 * stored name whenever it is needed, so no pointer to it is held here. The copy runs on creation
 * or on the first frame, as the initialisation type says, and also whenever a name is accepted
 * during play, whatever that type is.
 */
#include "actors/blueprints/DataBlueprintBehaviour.h"

#include "actors/blueprints/BlueprintExtensions.h"
#include "actors/blueprints/BlueprintManager.h"
#include "engine/app/Application.h"

namespace DataBlueprints {

ENGINE_DESCRIBE(DataBlueprintBehaviour, type) {
    type.Field("_initialisationType", &DataBlueprintBehaviour::_initialisationType)
        .Field("_blueprintName", &DataBlueprintBehaviour::_blueprintName);
}

const DataBlueprint* DataBlueprintBehaviour::_pBlueprint() const {
    return BlueprintManager::GetBlueprint(_blueprintName);
}

void DataBlueprintBehaviour::_pBlueprint(const DataBlueprint* blueprint) {
    _pBlueprintName(blueprint != nullptr ? blueprint->_pName() : "");
}

void DataBlueprintBehaviour::_pBlueprintName(const std::string& name) {
    // The empty name skips the lookup and is stored, which is how a null blueprint clears the
    // name.
    if (!name.empty() && BlueprintManager::GetBlueprint(name) == nullptr) {
        Log::Error(R"(Blueprint "{}" not found!)", name);
        return;
    }
    _blueprintName = name;
    if (Application::IsPlaying()) {
        InitialiseBlueprintBehaviour();
    }
}

void DataBlueprintBehaviour::InitialiseBlueprintBehaviour() {
    // An unresolved name leaves the members and the flag as they were.
    if (const DataBlueprint* blueprint = _pBlueprint()) {
        BlueprintExtensions::SetValuesFromBlueprint(*this, blueprint);
        _hasInitialised = true;
    }
}

void DataBlueprintBehaviour::OnCreate() {
    if (_initialisationType == EInitializeType::AWAKE) {
        InitialiseBlueprintBehaviour();
    }
}

void DataBlueprintBehaviour::OnFirstFrame() {
    if (_initialisationType == EInitializeType::START) {
        InitialiseBlueprintBehaviour();
    }
}

} // namespace DataBlueprints
