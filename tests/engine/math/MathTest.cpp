/*
 * Fixes the conventions that placement code relies on: left-handed rotations, look directions,
 * smooth curves and changes of parent. Expected values are simple axes and round numbers, so a
 * swapped sign or order shows at once.
 */
#include "support/TestKit.h"

namespace {

TEST(Math, RotationsAreLeftHanded) {
    EXPECT_TRUE(IsNear(Math::Euler(0, 90, 0) * Axis::FORWARD, Axis::RIGHT));
    EXPECT_TRUE(IsNear(Math::Euler(90, 0, 0) * Axis::FORWARD, Axis::DOWN));
    EXPECT_TRUE(IsNear(Math::Euler(0, 0, 90) * Axis::RIGHT, Axis::UP));
    // Angles come back between 0 and 360, so -20 reads as 340.
    EXPECT_TRUE(IsNear(Math::EulerAngles(Math::Euler(-20, 130, 40)), {340, 130, 40}, 0.01f));
    // Looking straight down, yaw and roll turn about the same line, which makes the angles hard to
    // recover and the tolerance wider.
    EXPECT_TRUE(IsNear(Math::EulerAngles(Math::Euler(90, 30, 0)), {90, 30, 0}, 0.05f));
}

TEST(Math, LookRotationSurvivesAwkwardDirections) {
    for (const Vector3& direction : {Vector3(3, 1, -2), Axis::UP, Axis::DOWN, Axis::BACK}) {
        EXPECT_TRUE(IsNear(Math::LookRotation(direction) * Axis::FORWARD, Math::Normalised(direction)));
    }
    EXPECT_EQ(Math::LookRotation(Vector3(0)), Quaternion(1, 0, 0, 0));
}

TEST(Curve, SmoothKeysNeverOvershootAndHoldTheirEnds) {
    Curve curve({{0, 0}, {0.1f, 1}, {1, 1.1f}, {2, 0}});
    for (std::size_t i = 0; i < curve.Keys().size(); ++i) {
        curve.Smooth(i);
    }
    // Samples beyond both ends, where the first and last values must hold. The steep rise followed
    // by a nearly flat stretch is where careless smoothing would pass 1.1.
    for (float time = -1; time < 3; time += 0.01f) {
        EXPECT_GE(curve.Evaluate(time), 0);
        EXPECT_LE(curve.Evaluate(time), 1.1f);
    }
    // From 2 at time 0 to 10 at time 4: a quarter of the way is 2 + 2.
    EXPECT_FLOAT_EQ(Curve::Linear(0, 2, 4, 10).Evaluate(1), 4);
}

TEST(Transform, ReparentingKeepsTheChosenPlacement) {
    const Ref<SceneObject> parent = MakeObject(R"({"position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<SceneObject> child = MakeObject(R"({"position": [0, 0, 1]})");
    child->SetParent(parent);
    // The parent doubles the child's distance of 1 and turns it to the right: 5 + 2 = 7.
    EXPECT_TRUE(IsNear(child->GetTransform().Position(), {7, 0, 0}));
    parent->GetTransform().Move({0, 1, 0});
    child->SetParent(nullptr, eKeep::WORLD);
    EXPECT_TRUE(IsNear(child->GetTransform().LocalPosition(), {7, 1, 0}));
    EXPECT_TRUE(IsNear(child->GetTransform().LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(IsNear(child->GetTransform().Forward(), Axis::RIGHT));
}

} // namespace
