#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

/// The base of the components that size and place rectangles. They act late in each frame in which they are enabled.
class LayoutController : public CanvasElement {
    ENGINE_TYPE(LayoutController, CanvasElement)

public:
    /// Lays out everything that is active. Call it to read the result of a change within the same frame.
    static void UpdateAll();

protected:
    /// Sizes its own rectangle, and says whether that changed it. Children come before their parents.
    virtual bool Fit() { return false; }
    /// Places its children; parents come before their children.
    virtual void Arrange() {}

private:
    void OnEnable() override;
    void OnDisable() override;

    int _depth = 0;
};

} // namespace engine
