#pragma once

#include <string>
#include <vector>

namespace engine {

/// The named quality levels, "Low" and "High", and what the current one asks of the renderer.
class Quality {
public:
    /// From the cheapest up. A level is an index into these.
    static std::vector<std::string> Names();
    static int Level();
    /// Clamped to the levels. The shadow distance stays as it is.
    static void SetLevel(int level);

    /// How far from the camera shadows are drawn; 0 turns them off.
    static float ShadowDistance();
    static void SetShadowDistance(float distance);

    static int ShadowMapSize();
    static bool HasSoftShadows();
    static bool HasAntiAliasing();
};

} // namespace engine
