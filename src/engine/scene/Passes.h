#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Calls the recurring callbacks. Each pass lists only the running components whose class overrides its callback.
class Passes {
public:
    enum class ePass { STEP, FRAME, LATE_FRAME, GUI };

    /// Lists a component that has just been enabled.
    static void Enlist(Component& component);
    /// Notes that the component's class does not override the pass's callback.
    static void MarkUnused(const Component& component, ePass pass);

    /// Calls `OnFirstFrame` on all that are waiting for it, and on those that they enable meanwhile.
    static void RunFirstFrames();
    /// Runs the waiting first-frame callbacks, then the pass.
    static void Run(ePass pass);
    /// The same for the components at and below one object only.
    static void RunWithin(const SceneObject& root, ePass pass);
    /// False when running the pass would call nobody.
    static bool HasCallers(ePass pass);

private:
    static void Call(Component& component, ePass pass);
};

} // namespace engine
