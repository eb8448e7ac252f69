#pragma once

#include "actors/blueprints/DataBlueprintProperty.h"

namespace DataBlueprints {

class DataBlueprintList;

/// A named set of typed properties, which inherits from its parent whatever it does not define itself.
class DataBlueprint {
    ENGINE_STRUCT(DataBlueprint)

    static constexpr const char* KEY_PARENT_BLUEPRINT = "parentBlueprint";
    static constexpr const char* KEY_PROPERTIES = "properties";

    const std::string& _pName() const { return _name; }
    const DataBlueprintList* _pBlueprintList() const { return _blueprintList; }
    /// Its own properties only.
    const std::vector<DataBlueprintProperty>& _pPropertiesReadOnly() const { return _properties; }

    const DataBlueprint* GetParent() const;
    /// Also true for the blueprint itself.
    bool HasBlueprintAsAncestor(const DataBlueprint* blueprint) const;
    const DataBlueprintProperty* GetProperty(std::string_view name, bool includeAncestors) const;
    const DataBlueprintProperty* GetPropertyByObjectMemberName(std::string_view objectMemberName,
                                                               bool includeAncestors) const;
    /// The farthest ancestor that defines the property; this blueprint when none does.
    const DataBlueprint* GetRootPropertyOwner(std::string_view propertyName) const;
    /// The inherited ones first.
    std::vector<const DataBlueprintProperty*> GetAllProperties(bool includeInheritedDuplicates) const;

    // A property that is missing or of another type gives the `GlobalDefines` sentinel, false or null.
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    std::string GetString(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    const DataBlueprint* GetBlueprint(std::string_view name) const;
    bool TryGetInt(std::string_view name, int& value) const;
    bool TryGetFloat(std::string_view name, float& value) const;
    bool TryGetString(std::string_view name, std::string& value) const;
    bool TryGetBool(std::string_view name, bool& value) const;
    bool TryGetBlueprint(std::string_view name, const DataBlueprint*& value) const;

    void OnBlueprintManagerInitialise(const DataBlueprintList& list);

private:
    /// What a property is looked up by.
    using PropertyKey = const std::string& (DataBlueprintProperty::*)() const;

    /// The first property whose key reads `value`: its own, then its ancestors' if asked.
    const DataBlueprintProperty* FindProperty(PropertyKey key, std::string_view value, bool includeAncestors) const;
    template <class T>
    bool TryGet(std::string_view name, DataBlueprintProperty::ValueType type, T& value, T sentinel) const;

    const DataBlueprintList* _blueprintList = nullptr;
    std::string _name;
    std::string _parentBlueprintName;
    std::vector<DataBlueprintProperty> _properties;
};

} // namespace DataBlueprints
