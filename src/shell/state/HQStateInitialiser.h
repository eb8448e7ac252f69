#pragma once

#include "engine/Engine.h"

/// Stands in the headquarters scene, and ends the start-up by setting the first menu state.
class HQStateInitialiser : public Component {
    ENGINE_TYPE(HQStateInitialiser, Component)

private:
    void OnFirstFrame() override;
};
