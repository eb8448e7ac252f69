#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"

/// A place in the localisation table, from which texts are looked up by paths joined with '/' or '.'.
class LocalisationNode {
public:
    LocalisationNode() = default;
    explicit LocalisationNode(std::shared_ptr<const Json> localisation) : _localisation(std::move(localisation)) {}
    virtual ~LocalisationNode() = default;

    /// None for a missing key; "INVALID" for one that has neither this language nor the default one.
    virtual std::optional<std::string> GetString(std::string_view path) const;
    std::optional<std::string> GetString(std::string_view path, std::string_view language) const;
    std::optional<LocalisationNode> GetNode(std::string_view path) const;
    int _numChildren() const;

protected:
    std::shared_ptr<const Json> _localisation;
};
