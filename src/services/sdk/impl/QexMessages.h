#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"

namespace Kestrow::QexPlugins {

/// The JSON texts that pass between the wrappers and the native SDK.
namespace QexMessages {

/// None, with an error line, when the text is no JSON object.
std::optional<Json> ReadObject(const std::string& text);
/// None, with an error line, when the text has no such flag.
std::optional<bool> ReadFlag(const std::string& text, const std::string& field);
/// Raises the event with the flag of a message that an ad has loaded, if it can be read.
void RelayLoaded(const std::string& text, const Event<bool>& readyEvent);
/// "{}" for null.
std::string Write(const Json& parameters);

} // namespace QexMessages

} // namespace Kestrow::QexPlugins
