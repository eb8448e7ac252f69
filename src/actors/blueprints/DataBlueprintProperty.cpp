/*
 * Reads a property's value from content and turns it into what an object's member needs. The
 * declared type picks one of three stores (strings, ints or floats), and a single value is kept as
 * a list of one. On the way out the stored value is boxed and, if asked, transformed: an int to a
 * bool, or a path to a loaded resource. Initialize runs after reading, because it converts arrays
 * once into a cache, while single values are converted at each request.
 */
#include "actors/blueprints/DataBlueprintProperty.h"

#include "actors/blueprints/DataBlueprintList.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "foundation/reflection/ReflectionExtensions.h"

namespace DataBlueprints {
namespace {

using ValueType = DataBlueprintProperty::ValueType;

/// Which of a property's lists holds its values.
enum class eStorage { NONE, STRINGS, INTS, FLOATS };

eStorage StorageOf(ValueType type) {
    switch (type) {
    case ValueType::String:
    case ValueType::Prefab:
    case ValueType::Texture:
    case ValueType::AudioClip:
    case ValueType::Blueprint:
        return eStorage::STRINGS;
    case ValueType::Int:
    case ValueType::Bool:
        return eStorage::INTS;
    case ValueType::Float:
        return eStorage::FLOATS;
    }
    // Reached by a number that names no type, such as 5, which lies between Int and Float.
    return eStorage::NONE;
}

template <class T>
std::vector<std::any> BoxEach(const std::vector<T>& values) {
    return std::vector<std::any>(values.begin(), values.end());
}

// The values 7 and [7] both become a list holding one 7, so the getters deal with lists only;
// _isArray alone remembers which form was written.
template <class T>
std::vector<T> ReadOneOrMany(const Reader& source) {
    return source.IsList() ? ReadValue<std::vector<T>>(source) : std::vector<T>{ReadValue<T>(source)};
}

template <class T>
std::any LoadResource(const std::any& path) {
    // The box must hold a std::string, or the cast throws. An empty path asks for no load and
    // gives a default Ref, still of the type that the member expects.
    const auto& text = std::any_cast<const std::string&>(path);
    return Box(text.empty() ? Ref<T>() : Resources::Load<T>(text));
}

} // namespace

ENGINE_DESCRIBE(DataBlueprintProperty, type) {
    type.Field(KEY_NAME, &DataBlueprintProperty::_name)
        .Field(KEY_DESCRIPTION, &DataBlueprintProperty::_description)
        .Field(KEY_MEMBER_NAME, &DataBlueprintProperty::_objectMemberName)
        .Field(KEY_TYPE, &DataBlueprintProperty::_valueType)
        .ReadWith(&DataBlueprintProperty::Read);
}

void DataBlueprintProperty::Read(void* property, const Reader& source) {
    // The type says how to read the value, wherever it is written.
    StaticType().ReadFields(property, source, KEY_VALUE);
    // With no value key the lists stay empty and _isArray stays false, so _pValue gives the
    // default for the type.
    for (const auto& [key, member] : source.Members()) {
        if (key == KEY_VALUE) {
            static_cast<DataBlueprintProperty*>(property)->ReadValues(member);
        }
    }
}

void DataBlueprintProperty::ReadValues(const Reader& source) {
    _isArray = source.IsList();
    switch (StorageOf(_valueType)) {
    case eStorage::STRINGS:
        _valuesString = ReadOneOrMany<std::string>(source);
        break;
    case eStorage::INTS:
        _valuesInt = ReadOneOrMany<int>(source);
        break;
    case eStorage::FLOATS:
        _valuesFloat = ReadOneOrMany<float>(source);
        break;
    case eStorage::NONE:
        break;
    }
}

const Type* DataBlueprintProperty::_pSystemType() const {
    switch (_valueType) {
    case ValueType::String:
    // A blueprint is stored by name and passed on as that string; TransformValueToBlueprint turns
    // it into a pointer.
    case ValueType::Blueprint:
        return &TypeOf<std::string>();
    case ValueType::Int:
        return &TypeOf<int>();
    case ValueType::Float:
        return &TypeOf<float>();
    case ValueType::Bool:
        return &TypeOf<bool>();
    case ValueType::Prefab:
        return &TypeOf<Ref<SceneObject>>();
    case ValueType::Texture:
        return &TypeOf<Ref<Texture>>();
    case ValueType::AudioClip:
        return &TypeOf<Ref<AudioClip>>();
    }
    return nullptr;
}

std::any DataBlueprintProperty::_pValue() const {
    if (_isArray) {
        Log::Error("[DataBlueprintPropery] Using _pValue when property is array.  Use _pValues instead");
        return {};
    }
    // A single value sits at index 0.
    return GetValue(0, true);
}

const DataBlueprintProperty::CachedObjectList* DataBlueprintProperty::_pValues() const {
    if (!_isArray) {
        Log::Error("[DataBlueprintPropery] Using _pValues when property is not array.  Use _pValue instead");
        return nullptr;
    }
    // Filled by InitialiseCachedValues, so the list is empty before Initialize has run. The
    // pointer refers to this property's own cache and lasts no longer than the property.
    return &_cachedValues;
}

// Builds a new boxed copy at each call. An empty vector means that the type has a store with
// nothing in it, while nullopt means that the type has no store.
std::optional<std::vector<std::any>> DataBlueprintProperty::GetValueList(ValueType valueType) const {
    switch (StorageOf(valueType)) {
    case eStorage::STRINGS:
        return BoxEach(_valuesString);
    case eStorage::INTS:
        return BoxEach(_valuesInt);
    case eStorage::FLOATS:
        return BoxEach(_valuesFloat);
    case eStorage::NONE:
        break;
    }
    Log::Error("[Blueprint] No value list for type: {}", EnumName(valueType));
    return std::nullopt;
}

std::any DataBlueprintProperty::GetValue(int index, bool isTransformValue) const {
    const auto values = GetValueList(_valueType);
    if (!values) {
        Log::Error("[Blueprints] No value list for type: {}", EnumName(_valueType));
    }
    // The missing list is tested first, because there is then no size to compare with. For a list
    // of two, indexes 0 and 1 are read, while -1 and 2 give the default.
    if (!values || index < 0 || index >= std::ssize(*values)) {
        return GetDefaultValue(_valueType, isTransformValue);
    }
    const std::any& stored = (*values)[index];
    return isTransformValue ? GetValueTransformTo(_valueType)(stored) : stored;
}

void DataBlueprintProperty::GetValues(std::vector<std::any>& destination, bool isTransformValue) const {
    destination = GetValueList(_valueType).value_or(std::vector<std::any>());
    if (isTransformValue) {
        // Each result is written over its own input, which works because a transform depends on
        // one element only.
        std::ranges::transform(destination, destination.begin(), GetValueTransformTo(_valueType));
    }
}

std::any DataBlueprintProperty::GetDefaultValue(ValueType valueType, bool isTransformValue) {
    // Stays empty for a number that names no type; the pass-through transform then returns it
    // empty. For Bool the stored 0 becomes false, and for Texture the empty string becomes a
    // default Ref.
    std::any stored;
    switch (StorageOf(valueType)) {
    case eStorage::STRINGS:
        stored = std::string();
        break;
    case eStorage::INTS:
        stored = 0;
        break;
    case eStorage::FLOATS:
        stored = 0.0f;
        break;
    case eStorage::NONE:
        break;
    }
    return isTransformValue ? GetValueTransformTo(valueType)(stored) : stored;
}

DataBlueprintProperty::DValueTransform DataBlueprintProperty::GetValueTransformTo(ValueType valueType) {
    switch (valueType) {
    case ValueType::Bool:
        // Bools are stored as ints, so the cast must ask for int. Zero is false and every other
        // number, such as 2 or -1, is true.
        return [](const std::any& stored) { return std::any(std::any_cast<int>(stored) != 0); };
    case ValueType::Prefab:
        return &LoadResource<SceneObject>;
    case ValueType::Texture:
        return &LoadResource<Texture>;
    case ValueType::AudioClip:
        return &LoadResource<AudioClip>;
    default:
        // Strings, ints, floats and blueprint names already have the form that _pSystemType
        // reports.
        return [](const std::any& stored) { return stored; };
    }
}

const DataBlueprint* DataBlueprintProperty::TransformValueToBlueprint(const std::any& value) const {
    const auto* name = std::any_cast<std::string>(&value);
    // The pointer form of any_cast gives null for a box of another type instead of throwing.
    // Initialize must have set the owner, and the owner must already have its list.
    return name != nullptr && _blueprint != nullptr ? _blueprint->_pBlueprintList()->GetBlueprint(*name) : nullptr;
}

bool DataBlueprintProperty::DoesMatchSystemType(const Type& type) const {
    // For an array the element type is compared, so a Float array matches a list of float but not
    // a lone float. The match is exact: an Int property does not fit a float member.
    const Type* compared = _isArray ? Extensions::GetArrayOrListElementType(type) : &type;
    return compared != nullptr && compared == _pSystemType();
}

void DataBlueprintProperty::Initialize(const DataBlueprint& blueprint) {
    // Keeps the address, so the blueprint must stay where it is for as long as this property is
    // used.
    _blueprint = &blueprint;
    InitialiseCachedValues();
}

void DataBlueprintProperty::InitialiseCachedValues() {
    if (_isArray) {
        GetValues(_cachedValues, true);
    }
}

} // namespace DataBlueprints
