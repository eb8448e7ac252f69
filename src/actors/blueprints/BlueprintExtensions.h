#pragma once

#include "actors/blueprints/DataBlueprint.h"
#include "foundation/reflection/ValueView.h"

/// Copies blueprint values into the described members of any object or struct, where name and type both fit.
namespace DataBlueprints::BlueprintExtensions {

void SetValuesFromBlueprint(const ValueView& target, const DataBlueprint* blueprint);
bool HasAllPropertiesOfBlueprint(const ValueView& target, const DataBlueprint* blueprint);
std::vector<const DataBlueprintProperty*> GetPropertiesThatMatchBlueprint(const ValueView& target,
                                                                          const DataBlueprint* blueprint);
bool HasPropertiesThatMatchBlueprint(const ValueView& target, const DataBlueprint* blueprint);
bool HasDataBlueprintProperty(const ValueView& target, const DataBlueprintProperty& property, bool ignoreType);

} // namespace DataBlueprints::BlueprintExtensions
