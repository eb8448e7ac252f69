/*
 * Checks that the area of the shadow map a view reads from is large enough for what the camera
 * sees, yet clearly smaller than the map. A grid of points through the view is projected into
 * texels and compared with the area the volume reports, for two quality levels and both kinds of
 * projection.
 */
#include "engine/render/pipeline/ShadowMap.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Quality.h"
#include "engine/scene/Transform.h"
#include "support/TestKit.h"

namespace {

/// The texel of the map that a point of the world is read from.
Vector2 TexelOf(const ShadowVolume& volume, Vector3 point) {
    const Vector3 clip = Math::TransformPoint(volume.ViewProjection(), point);
    // Clip coordinates run from -1 to 1 and texels from 0 to the map's size: on a map of 2048, a
    // clip x of 0 gives texel 1024.
    return (Vector2(clip) * 0.5f + 0.5f) * static_cast<float>(Quality::ShadowMapSize());
}

/// Whether each point in sight within the shadows' reach reads the map inside the area, with room for the texel beside
/// it that filtering takes in.
testing::AssertionResult ReadsWithin(const Camera& camera, const ShadowVolume& volume, const Rect& area) {
    constexpr int STEPS = 8;
    for (int x = 0; x <= STEPS; ++x) {
        for (int y = 0; y <= STEPS; ++y) {
            for (int z = 0; z <= STEPS; ++z) {
                // Steps 0 to 8 spread the depth evenly from the near plane to the shadows' reach,
                // both ends included, so the corners of the view are tested too.
                const float depth = camera.NearClip() + (volume.Reach() - camera.NearClip()) * z / STEPS;
                const Vector3 point = camera.ViewportToWorld({Vector2(x, y) / float(STEPS), depth});
                const Vector2 texel = TexelOf(volume, point);
                // The area is shrunk by one texel on each side: one from 100 to 200 accepts texels
                // from 101 to 199.
                if (!Rect::FromMinMax(area.Min() + 1.0f, area.Max() - 1.0f).Contains(texel)) {
                    return testing::AssertionFailure() << fmt::format("the point ({}, {}, {}) reads texel ({}, {})",
                                                                      point.x, point.y, point.z, texel.x, texel.y);
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

} // namespace

TEST(ShadowVolume, CastersAreDrawnOnlyWhereSurfacesInSightReadTheMap) {
    Display::SetSize({1280, 720});
    const Vector3 sun = MakeObject(R"({"rotation": [43, 43, 0]})")->GetTransform().Forward();
    const Ref<Camera> camera = MakeComponent<Camera>(R"({"fieldOfView": 30, "farClip": 220})");
    camera->GetTransform().SetPosition({0, 10.7f, -20});
    camera->GetTransform().SetEulerAngles({8.5f, 0, 0});
    for (const int level : {0, 1}) {
        // The level has to be set before the volume is built, since the map's size is read again
        // afterwards to turn points into texels.
        Quality::SetLevel(level);
        for (const bool isOrthographic : {false, true}) {
            camera->SetOrthographic(isOrthographic);
            const ShadowVolume volume(*camera, sun, 1);
            const Rect& area = volume.LookedUp();
            const auto texels = static_cast<float>(Quality::ShadowMapSize());
            EXPECT_TRUE(ReadsWithin(*camera, volume, area)) << "level " << level << ", orthographic " << isOrthographic;
            EXPECT_GE(area.x, 0);
            EXPECT_GE(area.y, 0);
            EXPECT_LE(area.Max().x, texels);
            EXPECT_LE(area.Max().y, texels);
            // An area of the whole map would pass the checks above, so this one demands that at
            // least a quarter of it is left out.
            EXPECT_LT(area.width * area.height, 0.75f * texels * texels)
                << "the map is a square around the view, which covers only part of it";
        }
    }
}
