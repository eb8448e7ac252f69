#include "ui/text/LocalisationFacade.h"

#include <nlohmann/json.hpp>

// TODO: other languages, nested paths and the refresh event.
std::optional<std::string> LocalisationFacade::GetString(std::string_view path) const {
    static const Json table = Json::parse(Resources::LoadText("localisation").value()).at("localisation");
    const auto entry = table.find(path);
    return entry != table.end() ? std::optional(entry->value("EN", "")) : std::nullopt;
}
