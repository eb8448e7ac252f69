#include "services/sdk/impl/QexMessages.h"

#include "foundation/json/JsonExtensions.h"

#include <nlohmann/json.hpp>

namespace Kestrow::QexPlugins {

std::optional<Json> QexMessages::ReadObject(const std::string& text) {
    Json message = Json::parse(text, nullptr, false);
    if (!message.is_object()) {
        Log::Error("QexPlugins: cannot read the message '{}'", text);
        return std::nullopt;
    }
    return message;
}

std::optional<bool> QexMessages::ReadFlag(const std::string& text, const std::string& field) {
    const Json message = Json::parse(text, nullptr, false);
    bool flag = false;
    if (!Extensions::TryGetBoolChildValue(message, field, flag)) {
        Log::Error("QexPlugins: cannot read '{}' in the message '{}'", field, text);
        return std::nullopt;
    }
    return flag;
}

void QexMessages::RelayLoaded(const std::string& text, const Event<bool>& readyEvent) {
    if (const std::optional<bool> isLoaded = ReadFlag(text, "loaded")) {
        readyEvent.Raise(*isLoaded);
    }
}

std::string QexMessages::Write(const Json& parameters) {
    constexpr int ONE_LINE = -1;
    return parameters.is_null() ? "{}" : parameters.dump(ONE_LINE, ' ', false, Json::error_handler_t::replace);
}

} // namespace Kestrow::QexPlugins
