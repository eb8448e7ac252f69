/*
 * Checks the camera's conversions between world, screen and viewport, its test of what is in
 * sight, and the order in which cameras run. The expected numbers follow from the display's size
 * and the field of view.
 */
#include "engine/render/Camera.h"

#include "engine/render/Display.h"
#include "support/TestKit.h"

TEST(Camera, ConvertsPointsWhileSwitchedOff) {
    Display::SetSize({200, 100});
    const Ref<Camera> camera = MakeComponent<Camera>(R"({"fieldOfView": 90})");
    camera->Owner().SetActive(false);
    camera->GetTransform().SetPosition({0, 0, -10});

    // At depth 10 a 90° view reaches 10 up and, at an aspect of 2, 20 sideways. The point is
    // halfway out on both, so at 0.75 of 200 and of 100; z is its depth.
    EXPECT_TRUE(IsNear(camera->WorldToScreen({10, 5, 0}), Vector3(150, 75, 10), 1e-3f));
    EXPECT_TRUE(IsNear(camera->ScreenToWorld({150, 75, 10}), Vector3(10, 5, 0), 1e-3f));
    EXPECT_TRUE(IsNear(camera->ViewportRay({0.5f, 1}).direction, Math::Normalised(Vector3(0, 1, 1))));
    EXPECT_LT(camera->WorldToViewport({0, 0, -11}).z, 0);

    camera->SetOrthographic(true);
    // Depth no longer matters to x and y: the view reaches 5 up and 10 sideways, which puts this
    // point in the lower right corner.
    EXPECT_TRUE(IsNear(camera->WorldToViewport({10, -5, 30}), Vector3(1, 0, 40)));
}

TEST(Camera, SeesOnlyWhatReachesIntoItsFrustum) {
    const Ref<Camera> camera = MakeComponent<Camera>(R"({"farClip": 50})");
    // Turned to look along +x, so the far plane is at x = 50.
    camera->GetTransform().SetEulerAngles({0, 90, 0});

    EXPECT_TRUE(camera->Sees({{10, 0, 0}, Vector3(1)}));
    // The centre is past the far plane, but the box reaches back to it.
    EXPECT_TRUE(camera->Sees({{50.5f, 0, 0}, Vector3(1)}));
    EXPECT_FALSE(camera->Sees({{52, 0, 0}, Vector3(1)}));
    EXPECT_FALSE(camera->Sees({{-10, 0, 0}, Vector3(1)}));
    EXPECT_FALSE(camera->Sees({{10, 9, 0}, Vector3(1)}));
}

TEST(Camera, TextureCamerasComeFirstAndMainNeedsItsTag) {
    const Ref<Camera> top = MakeComponent<Camera>(R"({"depth": 5})");
    const Ref<Camera> bottom = MakeComponent<Camera>(R"({"depth": -1})");
    const Ref<Camera> viewer = MakeComponent<Camera>(R"({"depth": 9, "targetSize": [64, 32]})");
    // The viewer leads despite its depth of 9, because it draws into a texture. The others follow
    // by rising depth.
    EXPECT_EQ(Camera::Running(), (std::vector{viewer, bottom, top}));
    EXPECT_FALSE(Camera::Main());

    bottom->Owner().SetTag(Camera::MAIN_TAG);
    EXPECT_EQ(Camera::Main(), bottom);
    bottom->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
    EXPECT_NE(Instantiate(*viewer)->TargetTexture(), viewer->TargetTexture());
}
