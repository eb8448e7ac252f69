/*
 * Holds named properties and inherits further ones from a parent blueprint that is known by name.
 * Lookups try the blueprint's own properties first and then climb the parents, so the nearest one
 * wins. The typed getters all go through TryGet, which falls back on a sentinel.
 * OnBlueprintManagerInitialise must run first: without the list no parent is found, and only own
 * properties are seen.
 */
#include "actors/blueprints/DataBlueprint.h"

#include "actors/blueprints/BlueprintManager.h"
#include "foundation/GlobalDefines.h"

namespace DataBlueprints {

using ValueType = DataBlueprintProperty::ValueType;

ENGINE_DESCRIBE(DataBlueprint, type) {
    type.Field(DataBlueprintProperty::KEY_NAME, &DataBlueprint::_name)
        .Field(KEY_PARENT_BLUEPRINT, &DataBlueprint::_parentBlueprintName)
        .Field(KEY_PROPERTIES, &DataBlueprint::_properties);
}

const DataBlueprint* DataBlueprint::GetParent() const {
    // The parent is looked up by name on each call.
    return _blueprintList != nullptr ? _blueprintList->GetBlueprint(_parentBlueprintName) : nullptr;
}

bool DataBlueprint::HasBlueprintAsAncestor(const DataBlueprint* blueprint) const {
    const DataBlueprint* parent = GetParent();
    // A blueprint counts as its own ancestor. Null matches nothing and yields false at the top of
    // the chain.
    return blueprint == this || (parent != nullptr && parent->HasBlueprintAsAncestor(blueprint));
}

const DataBlueprintProperty* DataBlueprint::GetProperty(std::string_view name, bool includeAncestors) const {
    return FindProperty(&DataBlueprintProperty::_pName, name, includeAncestors);
}

const DataBlueprintProperty* DataBlueprint::GetPropertyByObjectMemberName(std::string_view objectMemberName,
                                                                          bool includeAncestors) const {
    // An empty name would otherwise match the first property that has no member name.
    if (objectMemberName.empty()) {
        return nullptr;
    }
    return FindProperty(&DataBlueprintProperty::_pObjectMemberName, objectMemberName, includeAncestors);
}

const DataBlueprintProperty* DataBlueprint::FindProperty(PropertyKey key, std::string_view value,
                                                         bool includeAncestors) const {
    // The key is a getter used as the projection, so one search serves both property names and
    // member names.
    const auto own = std::ranges::find(_properties, value, key);
    if (own != _properties.end()) {
        return &*own;
    }
    const DataBlueprint* parent = includeAncestors ? GetParent() : nullptr;
    return parent != nullptr ? parent->FindProperty(key, value, true) : nullptr;
}

const DataBlueprint* DataBlueprint::GetRootPropertyOwner(std::string_view propertyName) const {
    const DataBlueprint* owner = this;
    // The climb goes on after a match, so the topmost owner wins even across a gap. If A is the
    // parent of B and B of C, and only A and C have the property, C gets A. With no match above,
    // the blueprint itself is returned, whether or not it has the property.
    for (const DataBlueprint* each = GetParent(); each != nullptr; each = each->GetParent()) {
        if (each->GetProperty(propertyName, false) != nullptr) {
            owner = each;
        }
    }
    return owner;
}

// Ancestors' properties come first. If the parent has hp and speed and the child has speed, the
// result is hp and the child's speed; with duplicates it is hp and both speeds. The pointers refer
// into the blueprints' own storage and must not outlive it.
std::vector<const DataBlueprintProperty*> DataBlueprint::GetAllProperties(bool includeInheritedDuplicates) const {
    std::vector<const DataBlueprintProperty*> all;
    if (const DataBlueprint* parent = GetParent()) {
        all = parent->GetAllProperties(includeInheritedDuplicates);
    }
    if (!includeInheritedDuplicates) {
        std::erase_if(all, [this](const auto* each) { return GetProperty(each->_pName(), false) != nullptr; });
    }
    for (const DataBlueprintProperty& own : _properties) {
        all.push_back(&own);
    }
    return all;
}

template <class T>
bool DataBlueprint::TryGet(std::string_view name, ValueType type, T& value, T sentinel) const {
    const DataBlueprintProperty* property = GetProperty(name, true);
    // A property of another type counts as missing; an Int is not converted for a Float request.
    // It still hides an ancestor's property of the same name, because the search stops at the
    // nearest one.
    const std::any boxed = property != nullptr && property->_pValueType() == type ? property->_pValue() : std::any();
    value = boxed.has_value() ? std::any_cast<T>(boxed) : sentinel;
    return boxed.has_value();
}

bool DataBlueprint::TryGetInt(std::string_view name, int& value) const {
    return TryGet<int>(name, ValueType::Int, value, GlobalDefines::INVALID_INT);
}

// Returns INVALID_INT when there is no such Int. Use TryGetInt where the two cases must be told
// apart.
int DataBlueprint::GetInt(std::string_view name) const {
    int value{};
    TryGetInt(name, value);
    return value;
}

bool DataBlueprint::TryGetFloat(std::string_view name, float& value) const {
    return TryGet<float>(name, ValueType::Float, value, GlobalDefines::INVALID_FLOAT);
}

float DataBlueprint::GetFloat(std::string_view name) const {
    float value{};
    TryGetFloat(name, value);
    return value;
}

bool DataBlueprint::TryGetString(std::string_view name, std::string& value) const {
    return TryGet<std::string>(name, ValueType::String, value, GlobalDefines::INVALID_STRING);
}

std::string DataBlueprint::GetString(std::string_view name) const {
    std::string value{};
    TryGetString(name, value);
    return value;
}

bool DataBlueprint::TryGetBool(std::string_view name, bool& value) const {
    return TryGet<bool>(name, ValueType::Bool, value, false);
}

// A missing property and a stored false both give false; TryGetBool tells them apart.
bool DataBlueprint::GetBool(std::string_view name) const {
    bool value{};
    TryGetBool(name, value);
    return value;
}

bool DataBlueprint::TryGetBlueprint(std::string_view name, const DataBlueprint*& value) const {
    value = GetBlueprint(name);
    return value != nullptr;
}

const DataBlueprint* DataBlueprint::GetBlueprint(std::string_view name) const {
    std::string blueprintName;
    // The property stores only a name, which the manager resolves on each call.
    TryGet<std::string>(name, ValueType::Blueprint, blueprintName, "");
    return BlueprintManager::GetBlueprint(blueprintName);
}

void DataBlueprint::OnBlueprintManagerInitialise(const DataBlueprintList& list) {
    // Set before the properties are initialised, so that the blueprint passed to them can already
    // find its parent. Only the address is kept, so the list must stay in place as long as this
    // blueprint is used.
    _blueprintList = &list;
    for (DataBlueprintProperty& property : _properties) {
        property.Initialize(*this);
    }
}

} // namespace DataBlueprints
