#pragma once

#include "engine/Engine.h"

/// The 3D set in which the heroine poses behind the results and reward screens.
// TODO: the rest of the class.
class PoseWorld : public Component {
    ENGINE_TYPE(PoseWorld, Component)

public:
    static Ref<PoseWorld> _pInstance() { return _instance; }

    void Deactivate() {}
    void ActivateReviveScreen() {}
    void ActivateResultsSuccessScreen() {}
    void ActivateResultsFailedScreen() {}

private:
    static inline Ref<PoseWorld> _instance;
};
