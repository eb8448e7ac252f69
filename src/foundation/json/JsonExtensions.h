#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "foundation/json/JsonKind.h"

/// Loading, searching and merging of JSON trees. A null pointer is an absent node, and a lookup in anything but an
/// object finds nothing.
namespace Extensions {

/// None for an empty text; otherwise as `JsonMapperLite::ToObject`.
std::optional<Json> LoadJson(std::string_view text);

/// The names in the path are joined by '/' or '.'.
const Json* JsonAtPath(const Json* root, std::string_view path);
const Json* JsonAtPath(const Json* root, const std::vector<std::string>& names, int startIndex);
const Json* TryGet(const Json* node, std::string_view key);
const Json* TryGet(const Json* node, std::string_view key, eJsonKind kind);

// These take only a member of exactly their kind.
std::string TryGetString(const Json* node, std::string_view key, std::string defaultValue = {});
int TryGetInt(const Json* node, std::string_view key, int defaultValue = 0);
double TryGetDouble(const Json* node, std::string_view key, double defaultValue = 0);
bool TryGetBool(const Json* node, std::string_view key, bool defaultValue = false);

// These convert what their flags allow and what fits. A failure leaves the result zero, false or empty.
bool TryGetStringValue(const Json& node, std::string& result, bool allowNonString = false);
bool TryGetBoolValue(const Json& node, bool& result, bool allowString = false, bool allowInt = false);
bool TryGetIntValue(const Json& node, int& result, bool allowDouble = false, bool allowString = false,
                    bool allowBool = false);
bool TryGetLongValue(const Json& node, std::int64_t& result, bool allowDouble = false, bool allowString = false,
                     bool allowBool = false);
bool TryGetFloatValue(const Json& node, float& result, bool allowString = false);
bool TryGetDoubleValue(const Json& node, double& result, bool allowString = false);

// The same for a member.
bool TryGetStringChildValue(const Json& parent, std::string_view childKey, std::string& result,
                            bool allowNonString = false);
bool TryGetBoolChildValue(const Json& parent, std::string_view childKey, bool& result, bool allowString = false,
                          bool allowInt = false);
bool TryGetIntChildValue(const Json& parent, std::string_view childKey, int& result, bool allowDouble = false,
                         bool allowString = false, bool allowBool = false);
bool TryGetLongChildValue(const Json& parent, std::string_view childKey, std::int64_t& result, bool allowDouble = false,
                          bool allowString = false, bool allowBool = false);
bool TryGetFloatChildValue(const Json& parent, std::string_view childKey, float& result, bool allowString = false);
bool TryGetDoubleChildValue(const Json& parent, std::string_view childKey, double& result, bool allowString = false);

std::optional<Json> DeepCopyJson(const Json* node);
/// A new object: `b` merged into a copy of `a`. What is no object counts as an empty one.
Json MergeJsonObjects(const Json* a, const Json* b);
/// Objects merge at every depth; all else of `b` replaces what `a` has. False unless both are objects.
bool MergeJsonObjectChildren(Json* a, const Json* b);
/// Assigns each member of `source` to `target`, without merging.
void AddChildren(Json& target, const Json& source);
void Enumerate(const Json& node, const Callback<const std::string&, const Json&>& action);
void TryRemove(Json* node, std::string_view key);
/// Removes that very element or member, and not one that equals it.
void TryRemove(Json* node, const Json* child);

} // namespace Extensions
