#pragma once

#include "engine/Engine.h"

/// Gives the `TextureImage` beside it the weapon viewer's picture. Screens outlive the scene that holds the viewer, so
/// they cannot refer to its camera.
class WeaponViewerImage : public Component {
    ENGINE_TYPE(WeaponViewerImage, Component)

private:
    void OnLateFrame() override;
};
