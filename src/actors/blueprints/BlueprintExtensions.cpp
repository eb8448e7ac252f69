/*
 * Writes blueprint values into an object through reflection. A property counts only if the target
 * has a member of its name and, unless told otherwise, of a fitting type. The setter and the
 * checks all rest on the same filtered list, so they agree on what matches.
 */
#include "actors/blueprints/BlueprintExtensions.h"

#include "foundation/reflection/ReflectionExtensions.h"

namespace DataBlueprints::BlueprintExtensions {
namespace {

bool CheckExists(const DataBlueprint* blueprint) {
    if (blueprint == nullptr) {
        Log::Error("Blueprint is null!");
    }
    return blueprint != nullptr;
}

/// A fixed-size array takes as many of the values as it has room for.
std::any BoxList(const Type& listType, const std::vector<std::any>& values) {
    // Starts from a default value of the list type. Five values fill a list of five but only the
    // first three places of an array of three; two values leave that array's third place at its
    // default.
    const std::shared_ptr<void> storage = listType.Ops().makeValue();
    if (listType.Kind() == Type::eKind::LIST) {
        listType.Ops().resize(storage.get(), values.size());
    }
    const ValueView list(listType, storage.get());
    const int count = std::min(Extensions::GetArrayOrListSize(list), static_cast<int>(values.size()));
    for (int i = 0; i < count; ++i) {
        Extensions::SetArrayOrListElement(list, i, values[i]);
    }
    return list.ToBox();
}

} // namespace

void SetValuesFromBlueprint(const ValueView& target, const DataBlueprint* blueprint) {
    if (!CheckExists(blueprint)) {
        return;
    }
    // The list includes inherited properties but leaves out overridden ones, so a child's value
    // wins over its parent's.
    for (const DataBlueprintProperty* property : GetPropertiesThatMatchBlueprint(target, blueprint)) {
        const std::string& member = property->_pObjectMemberName();
        // Array values come as separate boxes and must be rebuilt as the member's own list type
        // before they can be assigned.
        const std::any value = property->_pIsArray()
                                   ? BoxList(*Extensions::GetFieldOrPropertyType(target, member), *property->_pValues())
                                   : property->_pValue();
        Extensions::SetFieldOrProperty(target, member, value);
    }
}

bool HasAllPropertiesOfBlueprint(const ValueView& target, const DataBlueprint* blueprint) {
    // The matches are filtered from this same full list, so equal sizes mean nothing was dropped.
    // A blueprint without properties passes.
    return CheckExists(blueprint) &&
           GetPropertiesThatMatchBlueprint(target, blueprint).size() == blueprint->GetAllProperties(false).size();
}

std::vector<const DataBlueprintProperty*> GetPropertiesThatMatchBlueprint(const ValueView& target,
                                                                          const DataBlueprint* blueprint) {
    // Null gives an empty list here without logging an error.
    if (blueprint == nullptr) {
        return {};
    }
    std::vector<const DataBlueprintProperty*> properties = blueprint->GetAllProperties(false);
    std::erase_if(properties, [&](const auto* each) { return !HasDataBlueprintProperty(target, *each, false); });
    return properties;
}

bool HasPropertiesThatMatchBlueprint(const ValueView& target, const DataBlueprint* blueprint) {
    return !GetPropertiesThatMatchBlueprint(target, blueprint).empty();
}

bool HasDataBlueprintProperty(const ValueView& target, const DataBlueprintProperty& property, bool ignoreType) {
    const Extensions::FieldTest fits = [&](const Field& member) {
        return ignoreType || property.DoesMatchSystemType(member.GetType());
    };
    // One test serves both fields and properties; with ignoreType the name alone decides.
    return Extensions::HasFieldOrProperty(target, property._pObjectMemberName(), fits, fits);
}

} // namespace DataBlueprints::BlueprintExtensions
