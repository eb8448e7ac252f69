/*
 * Finds texts by path below a JSON node and picks the entry for a language, which is the facade's
 * current one unless the caller names another. `GetNode` returns a smaller starting point within
 * the same table.
 */
#include "ui/text/LocalisationNode.h"

#include "engine/core/Strings.h"
#include "foundation/json/JsonExtensions.h"
#include "ui/text/LocalisationFacade.h"

#include <nlohmann/json.hpp>

std::optional<std::string> LocalisationNode::GetString(std::string_view path) const {
    return GetString(path, LocalisationFacade::Instance()._language());
}

std::optional<std::string> LocalisationNode::GetString(std::string_view path, std::string_view language) const {
    const Json* key = path.empty() ? nullptr : Extensions::JsonAtPath(_localisation.get(), path);
    if (key == nullptr) {
        return std::nullopt;
    }
    const Json* entry = Extensions::TryGet(key, language);
    if (entry == nullptr) {
        entry = Extensions::TryGet(key, LocalisationFacade::_pDefaultLanguage());
    }
    if (entry == nullptr) {
        return LocalisationFacade::INVALID_STRING;
    }

    std::string text;
    Extensions::TryGetStringValue(*entry, text, true);
    if (LocalisationFacade::DO_DOUBLE_TEXT) {
        text += " " + text;
    }
    // Comes after the doubling, so the colour wraps both copies: with both flags set, "Play"
    // becomes "[C90020]Play Play[-]".
    if (LocalisationFacade::DO_OVERRIDE_TEXT_COLOUR) {
        text = Strings::Substitute(LocalisationFacade::OVERRIDE_TEMPLATE, {LocalisationFacade::OVERRIDE_COLOUR, text});
    }
    return text;
}

std::optional<LocalisationNode> LocalisationNode::GetNode(std::string_view path) const {
    if (_localisation == nullptr) {
        LocalisationFacade::Log(fmt::format("The localisation node at [{}] has no localisation data", path));
    }
    const Json* node = Extensions::JsonAtPath(_localisation.get(), path);
    if (node == nullptr) {
        return std::nullopt;
    }
    // Points at the inner node but shares ownership of the whole table, so the node stays valid
    // after a patch replaces the facade's table.
    return LocalisationNode(std::shared_ptr<const Json>(_localisation, node));
}

// Only objects and arrays have children; a plain text or number counts none.
int LocalisationNode::_numChildren() const {
    return _localisation != nullptr && _localisation->is_structured() ? static_cast<int>(_localisation->size()) : 0;
}
