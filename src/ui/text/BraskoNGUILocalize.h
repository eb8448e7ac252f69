#pragma once

#include "engine/Engine.h"

namespace engine {
class Label;
}

/// Keeps the label beside it showing the text of a key, in the current language. An empty key leaves the label alone.
class BraskoNGUILocalize : public Component {
    ENGINE_TYPE(BraskoNGUILocalize, Component)

public:
    /// The label given in content, or else the one on this object.
    Ref<Label> _pText() const;
    const std::string& _pUIText() const;
    void _pUIText(const std::string& text);
    void AssignTextFromKey();

    std::string key;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTextRefresh() { AssignTextFromKey(); }

    Ref<Label> _text;
};
