#pragma once

#include "engine/math/Geometry.h"

struct ImDrawData;
struct ImFont;

namespace engine {

/// Dear ImGui's context and frame, behind `Gui`. Both begin with the first call that needs them.
class GuiFrame {
public:
    /// Where controls go: the screen, an area, or the content of a scroll view.
    struct Region {
        /// On the screen, from its top left.
        Vector2 origin;
        Vector2 size;
        /// How far down the laid-out controls reach.
        float usedHeight = 0;
    };

    static ImFont& Font();
    /// The innermost region. This begins the frame.
    static Region& CurrentRegion();
    /// Tells a control from the others by its place in the order of calls.
    static unsigned NextId();

    /// Opens a clipped region. A content size of 0 is taken from what is put in it.
    static void BeginRegion(Rect rect, Vector2 contentSize, bool isScrolling);
    static void EndRegion();

    /// Ends the frame if one began, and any region left open.
    static void Finish();
    /// What the latest pass drew; null when nothing.
    static const ImDrawData* DrawData();
};

} // namespace engine
