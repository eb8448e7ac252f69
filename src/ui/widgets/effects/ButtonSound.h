#pragma once

#include "engine/Engine.h"

/// Gives the button beside it a sound, for the clicks whose handlers play none of their own.
class ButtonSound : public Component {
    ENGINE_TYPE(ButtonSound, Component)

public:
    ButtonSound();

private:
    void OnCreate() override;
    void OnClicked();

    /// Empty for silence.
    std::string _soundGroup;
};
