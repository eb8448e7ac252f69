/*
 * Finds, converts and merges nodes of JSON trees. Lookups rest on `TryGet`, which answers null for
 * a null node, a non-object or an absent key, so they can be chained without checks in between.
 * The value readers collect an optional and hand it to `Deliver`, except the int reader, which
 * narrows what the long reader gives; the child readers put a lookup in front through `ReadChild`.
 * Found nodes are pointers into the caller's tree, not copies, and are valid only as long as that
 * tree keeps them.
 */
#include "foundation/json/JsonExtensions.h"

#include "engine/core/Strings.h"
#include "foundation/json/JsonMapperLite.h"

#include <nlohmann/json.hpp>

namespace Extensions {
namespace {

// This is 2^63, which a double holds exactly, unlike the largest 64-bit integer, 2^63 - 1.
constexpr double LONG_LIMIT = 0x1p63;

bool IsObject(const Json* node) {
    return node != nullptr && node->is_object();
}

// The kind is tested before `get`, so a member of another kind yields the default instead of being
// converted.
template <class T>
T MemberOr(const Json* node, std::string_view key, eJsonKind kind, T defaultValue) {
    const Json* member = TryGet(node, key, kind);
    return member != nullptr ? member->get<T>() : defaultValue;
}

// Writes to `result` on failure too, so a value that the caller set beforehand does not survive as
// a default.
template <class T>
bool Deliver(std::optional<T> value, T& result) {
    result = value.value_or(T());
    return value.has_value();
}

// Resets the result first, because the reader is not called for an absent child. The flags are all
// bools, so a wrong order would still compile; they must follow the reader's own order.
template <class T, class... Flags>
bool ReadChild(bool (*read)(const Json&, T&, Flags...), const Json* child, T& result, Flags... flags) {
    result = T();
    return child != nullptr && read(*child, result, flags...);
}

// The largest long becomes 2^63 when stored as a double, so exactly that value is clamped to the
// maximum instead of refused. Otherwise -2.9 gives -2, while 1e19 and NaN fail the range test and
// give none.
std::optional<std::int64_t> TruncateToLong(double value) {
    if (value == LONG_LIMIT) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return value >= -LONG_LIMIT && value < LONG_LIMIT ? std::optional(static_cast<std::int64_t>(value)) : std::nullopt;
}

} // namespace

std::optional<Json> LoadJson(std::string_view text) {
    return text.empty() ? std::nullopt : JsonMapperLite::ToObject(text);
}

// Both separators count alike, so "a.b/c" leads through a, b and c. A key that itself contains a
// dot or slash can be reached only through the overload that takes names.
const Json* JsonAtPath(const Json* root, std::string_view path) {
    return JsonAtPath(root, Strings::Split(Strings::ReplaceAll(path, ".", "/"), '/'), 0);
}

// A start index at or past the end returns `root` itself. The walk stops at the first name that is
// not found.
const Json* JsonAtPath(const Json* root, const std::vector<std::string>& names, int startIndex) {
    for (int i = startIndex; i < std::ssize(names) && root != nullptr; ++i) {
        root = TryGet(root, names.at(i));
    }
    return root;
}

const Json* TryGet(const Json* node, std::string_view key) {
    if (!IsObject(node)) {
        return nullptr;
    }
    const auto member = node->find(std::string(key));
    return member != node->end() ? &*member : nullptr;
}

const Json* TryGet(const Json* node, std::string_view key, eJsonKind kind) {
    const Json* member = TryGet(node, key);
    return member != nullptr && JsonKindOf(*member) == kind ? member : nullptr;
}

std::string TryGetString(const Json* node, std::string_view key, std::string defaultValue) {
    return MemberOr(node, key, eJsonKind::String, std::move(defaultValue));
}

int TryGetInt(const Json* node, std::string_view key, int defaultValue) {
    return MemberOr(node, key, eJsonKind::Int, defaultValue);
}

// A member of kind Int gives the default here, whereas `TryGetDoubleValue` accepts any number.
double TryGetDouble(const Json* node, std::string_view key, double defaultValue) {
    return MemberOr(node, key, eJsonKind::Double, defaultValue);
}

bool TryGetBool(const Json* node, std::string_view key, bool defaultValue) {
    return MemberOr(node, key, eJsonKind::Boolean, defaultValue);
}

bool TryGetStringValue(const Json& node, std::string& result, bool allowNonString) {
    std::optional<std::string> value;
    if (node.is_string()) {
        value = node.get<std::string>();
    } else if (allowNonString) {
        // Gives the JSON text of the node: 12 becomes "12", and a JSON null becomes "null".
        value = node.dump();
    }
    return Deliver(value, result);
}

bool TryGetBoolValue(const Json& node, bool& result, bool allowString, bool allowInt) {
    std::optional<bool> value;
    if (node.is_boolean()) {
        value = node.get<bool>();
    } else if (node.is_number_integer() && allowInt) {
        value = node.get<std::int64_t>() != 0;
    } else if (node.is_string() && allowString) {
        value = Strings::ParseBool(node.get<std::string>());
    }
    return Deliver(value, result);
}

bool TryGetIntValue(const Json& node, int& result, bool allowDouble, bool allowString, bool allowBool) {
    // A fraction just below 2^31 truncates into range, so the range is tested last.
    std::int64_t wide = 0;
    // For example, 3000000000 is read as a long but is outside the int range, so the result is 0
    // and false.
    const bool fits = TryGetLongValue(node, wide, allowDouble, allowString, allowBool) && std::in_range<int>(wide);
    result = fits ? static_cast<int>(wide) : 0;
    return fits;
}

bool TryGetLongValue(const Json& node, std::int64_t& result, bool allowDouble, bool allowString, bool allowBool) {
    std::optional<std::int64_t> value;
    if (node.is_number_integer()) {
        value = node.get<std::int64_t>();
    } else if (node.is_number_float() && allowDouble) {
        value = TruncateToLong(node.get<double>());
    } else if (node.is_string() && allowString) {
        value = Strings::ParseLong(node.get<std::string>());
    } else if (node.is_boolean() && allowBool) {
        value = node.get<bool>() ? 1 : 0;
    }
    return Deliver(value, result);
}

bool TryGetFloatValue(const Json& node, float& result, bool allowString) {
    std::optional<float> value;
    // The size is tested as a double, before narrowing, as converting a value beyond the range of
    // float is undefined. NaN fails the comparison as well.
    if (node.is_number() && std::abs(node.get<double>()) <= Math::LARGEST) {
        value = node.get<float>();
    } else if (node.is_string() && allowString) {
        value = Strings::ParseFloat(node.get<std::string>());
    }
    return Deliver(value, result);
}

bool TryGetDoubleValue(const Json& node, double& result, bool allowString) {
    std::optional<double> value;
    if (node.is_number()) {
        // Integers are taken too, but beyond 2^53 they may be rounded.
        value = node.get<double>();
    } else if (node.is_string() && allowString) {
        value = Strings::ParseDouble(node.get<std::string>());
    }
    return Deliver(value, result);
}

bool TryGetStringChildValue(const Json& parent, std::string_view childKey, std::string& result, bool allowNonString) {
    return ReadChild(TryGetStringValue, TryGet(&parent, childKey), result, allowNonString);
}

bool TryGetBoolChildValue(const Json& parent, std::string_view childKey, bool& result, bool allowString,
                          bool allowInt) {
    return ReadChild(TryGetBoolValue, TryGet(&parent, childKey), result, allowString, allowInt);
}

bool TryGetIntChildValue(const Json& parent, std::string_view childKey, int& result, bool allowDouble, bool allowString,
                         bool allowBool) {
    return ReadChild(TryGetIntValue, TryGet(&parent, childKey), result, allowDouble, allowString, allowBool);
}

bool TryGetLongChildValue(const Json& parent, std::string_view childKey, std::int64_t& result, bool allowDouble,
                          bool allowString, bool allowBool) {
    return ReadChild(TryGetLongValue, TryGet(&parent, childKey), result, allowDouble, allowString, allowBool);
}

bool TryGetFloatChildValue(const Json& parent, std::string_view childKey, float& result, bool allowString) {
    return ReadChild(TryGetFloatValue, TryGet(&parent, childKey), result, allowString);
}

bool TryGetDoubleChildValue(const Json& parent, std::string_view childKey, double& result, bool allowString) {
    return ReadChild(TryGetDoubleValue, TryGet(&parent, childKey), result, allowString);
}

std::optional<Json> DeepCopyJson(const Json* node) {
    // A node that holds a JSON null still gives a filled optional; only a null pointer gives none.
    return node != nullptr ? std::optional<Json>(std::in_place, *node) : std::nullopt;
}

Json MergeJsonObjects(const Json* a, const Json* b) {
    Json merged = IsObject(a) ? *a : Json::object();
    // Works on the copy, so `a` stays as it was. The return value is not needed: if `b` is no
    // object, the copy is already the answer.
    MergeJsonObjectChildren(&merged, b);
    return merged;
}

bool MergeJsonObjectChildren(Json* a, const Json* b) {
    if (!IsObject(a) || !IsObject(b)) {
        return false;
    }
    for (const auto& [name, value] : b->items()) {
        // An absent member is created as JSON null, which is no object, so the merge below refuses
        // it and the value is assigned. Merging {"x":{"q":3},"y":4} into {"x":{"p":1},"y":{"z":2}}
        // gives {"x":{"p":1,"q":3},"y":4}. Arrays are replaced whole, and a null in `b` overwrites
        // rather than removes.
        Json& member = (*a)[name];
        if (!MergeJsonObjectChildren(&member, &value)) {
            member = value;
        }
    }
    return true;
}

void AddChildren(Json& target, const Json& source) {
    // A target that is JSON null turns into an object at the first assignment; any other
    // non-object makes the access by name throw.
    Enumerate(source, [&](const std::string& name, const Json& value) { target[name] = value; });
}

// Does nothing for an array. The action must not add or remove members of `node`, as the loop is
// running over them.
void Enumerate(const Json& node, const Callback<const std::string&, const Json&>& action) {
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            action(name, value);
        }
    }
}

void TryRemove(Json* node, std::string_view key) {
    if (IsObject(node)) {
        node->erase(std::string(key));
    }
}

void TryRemove(Json* node, const Json* child) {
    // A primitive node also offers a range of one element, itself, so without this test it could
    // match `child` and be erased.
    if (node == nullptr || !node->is_structured()) {
        return;
    }
    // Compares addresses, so a null `child` matches nothing. After the removal `child` must not be
    // used.
    const auto found = std::find_if(node->begin(), node->end(), [child](const Json& each) { return &each == child; });
    if (found != node->end()) {
        node->erase(found);
    }
}

} // namespace Extensions
