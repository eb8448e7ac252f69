#pragma once

#include "engine/Engine.h"

/// Answers every text that the game shows, in the current language.
// TODO: the rest of the class.
class LocalisationFacade {
public:
    static LocalisationFacade& Instance() { return Lasting<LocalisationFacade>(); }

    std::optional<std::string> GetString(std::string_view path) const;
};
