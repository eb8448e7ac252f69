#pragma once

#include "engine/Engine.h"

/// Keeps the label beside it showing the text of a key.
// TODO: the rest of the class.
class BraskoNGUILocalize : public Component {
    ENGINE_TYPE(BraskoNGUILocalize, Component)

public:
    void AssignTextFromKey();

    std::string key;

private:
    void OnEnable() override { AssignTextFromKey(); }
};
