#pragma once

#include "engine/Engine.h"

/// The 3D set behind the menus.
// TODO: the rest of the class.
class MainMenuWorld : public Component {
    ENGINE_TYPE(MainMenuWorld, Component)

public:
    static Ref<MainMenuWorld> _pInstance() { return _instance; }

    void StartUpFTUEMode() {}

private:
    static inline Ref<MainMenuWorld> _instance;
};
