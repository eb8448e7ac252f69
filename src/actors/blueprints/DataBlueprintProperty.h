#pragma once

#include "engine/Engine.h"

namespace DataBlueprints {

class DataBlueprint;

/// One named value, or list of values, of a blueprint, and the member that it feeds. Values travel boxed.
class DataBlueprintProperty {
    ENGINE_STRUCT(DataBlueprintProperty)

    enum class ValueType { String = 3, Int = 4, Float = 6, Bool, Prefab, Texture, AudioClip, Blueprint };
    using CachedObjectList = std::vector<std::any>;
    using DValueTransform = std::any (*)(const std::any& stored);

    static constexpr const char* KEY_NAME = "name";
    static constexpr const char* KEY_DESCRIPTION = "description";
    static constexpr const char* KEY_MEMBER_NAME = "objectMemberName";
    static constexpr const char* KEY_VALUE = "value";
    static constexpr const char* KEY_TYPE = "type";

    const std::string& _pName() const { return _name; }
    const std::string& _pObjectMemberName() const { return _objectMemberName; }
    ValueType _pValueType() const { return _valueType; }
    bool _pIsArray() const { return _isArray; }
    /// The type of member that one value fits.
    const Type* _pSystemType() const;
    /// Empty, with an error line, for an array.
    std::any _pValue() const;
    /// Null, with an error line, for a single value.
    const CachedObjectList* _pValues() const;

    /// The stored values that a type uses; none, with an error line, for a number that names no type.
    std::optional<std::vector<std::any>> GetValueList(ValueType valueType) const;
    /// The default value for an index outside the list.
    std::any GetValue(int index, bool isTransformValue) const;
    void GetValues(std::vector<std::any>& destination, bool isTransformValue) const;
    static std::any GetDefaultValue(ValueType valueType, bool isTransformValue);
    /// What turns a stored number or path into a member's value.
    static DValueTransform GetValueTransformTo(ValueType valueType);
    const DataBlueprint* TransformValueToBlueprint(const std::any& value) const;
    bool DoesMatchSystemType(const Type& type) const;

    void Initialize(const DataBlueprint& blueprint);
    void InitialiseCachedValues();

private:
    static void Read(void* property, const Reader& source);
    void ReadValues(const Reader& source);

    const DataBlueprint* _blueprint = nullptr;
    std::string _name;
    std::string _description;
    std::string _objectMemberName;
    ValueType _valueType = ValueType::String;
    bool _isArray = false;
    std::vector<std::string> _valuesString;
    std::vector<float> _valuesFloat;
    std::vector<int> _valuesInt;
    CachedObjectList _cachedValues;
};

} // namespace DataBlueprints
