#pragma once

#include "engine/Engine.h"

/// A page of the debug menu.
// TODO: the rest of the class.
class BraskoDebugMenu {
public:
    explicit BraskoDebugMenu(const std::string& /*name*/) {}

    void AddButton(const std::string& /*text*/, Callback<> /*onPress*/) {}
    void AddButton(std::function<std::string()> /*getText*/, Callback<> /*onPress*/) {}
    void AddInfoTextFunction(std::function<std::string()> /*getText*/, bool /*addTextRefreshButton*/) {}
    void RefreshText() {}
};
