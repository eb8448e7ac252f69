#pragma once

#include "devtools/debug_menu/BraskoDebugMenu.h"
#include "engine/core/Strings.h"

/// Builds a page's info text, one label and value a line.
class InfoLines {
public:
    template <class Value>
    InfoLines& Add(std::string_view label, const Value& value) {
        _text += fmt::format("{}{}{}", label, value, BraskoDebugMenu::NEW_LINE);
        return *this;
    }

    InfoLines& Add(std::string_view label, bool value) { return Add(label, Strings::FromBool(value)); }

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};
