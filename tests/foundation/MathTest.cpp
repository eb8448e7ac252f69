/*
 * Checks easing curves, rounding, angles, planes, light transforms and polynomials against values
 * worked out by hand. Results that pass through rotations or floating-point curves are compared
 * with a tolerance; results that must come out exactly use plain equality. Rotations are mostly
 * quarter turns, so that an axis lands on another axis and a wrong sign or order shows at once.
 */
#include "foundation/math/Easing.h"
#include "foundation/math/FunctionOfX.h"
#include "foundation/math/OstraTransformRotationWrapper.h"
#include "foundation/math/SimEqSolver.h"
#include "foundation/math/SimpleTransform.h"
#include "foundation/math/Transform2d.h"
#include "foundation/math/VectorExtensions.h"
#include "support/TestKit.h"

namespace {

using enum Easing::EaseType;

TEST(Easing, CurvesRunFromZeroToOne) {
    // Walking the enum means that a newly added curve is checked as well.
    for (const auto curve : EnumValues<Easing::EaseType>()) {
        EXPECT_NEAR(Easing::CalculateTime(curve, 0, 2), 0, 1e-5f) << EnumName(curve);
        EXPECT_NEAR(Easing::CalculateTime(curve, 2, 2), 1, 1e-5f) << EnumName(curve);
    }
    const std::tuple<Easing::EaseType, float, float> samples[] = {
        {EaseInOut, 0.75f, 0.875f},        {EaseOutBack, 0.5f, 1.0877f},        {EaseOutBounce, 0.5f, 0.765625f},
        {EaseOutElastic, 0.5f, 1.015625f}, {EaseInOutElastic, 0.25f, 0.01197f}, {EaseInOutExpo, 0.75f, 0.984375f},
        {EaseInOutBack, 0.25f, -0.09968f}, {EaseInOutCircle, 0.75f, 0.93301f}};
    for (const auto& [curve, time, expected] : samples) {
        // The time is doubled to match the duration of 2, so the table can hold plain fractions.
        EXPECT_NEAR(Easing::CalculateTime(curve, 2 * time, 2), expected, 1e-4f) << EnumName(curve);
    }
    // The curve overshoots to about 1.09 here, but the color stops at white.
    EXPECT_EQ(Easing::Ease(EaseOutBack, 0.5f, 1, Colors::BLACK, Colors::WHITE), Colors::WHITE);
}

TEST(Easing, WavesReturnAndNeverHang) {
    const auto wave = [](float time, float duration, int cycles) {
        return Easing::Wave(Linear, time, duration, 2.0f, 3.0f, cycles, Easing::FadeType::None);
    };
    // One cycle climbs from 2 to 3 and returns, so at 0.75 it is halfway back. With two cycles the
    // same time is the peak of the second.
    EXPECT_EQ(wave(0.75f, 1, 1), 2.5f);
    EXPECT_EQ(wave(0.75f, 1, 2), 3);
    // A zero duration or a negative cycle count gives the start value.
    EXPECT_EQ(wave(0.5f, 0, 1), 2);
    EXPECT_EQ(wave(0.5f, 1, -1), 2);
    EXPECT_EQ(Easing::FadeMultiplier(Easing::FadeType::InOut, 0.75f, 1), 0.5f);
}

TEST(MathHelper, RoundsWrapsAndSolves) {
    // Halves depend on the type: the float overload rounds away from zero, the double one gives
    // -2. Changing an argument's type changes the result.
    EXPECT_EQ(MathHelper::RoundToPrecision(-2.5f, 0), -3);
    EXPECT_EQ(MathHelper::RoundToPrecision(-2.5, 0), -2);
    EXPECT_EQ(MathHelper::Wrap(-10, 0, 360), 350);
    // The range includes -180 and excludes 180, so 180 and 540 both end at -180.
    EXPECT_TRUE(IsNear(MathHelper::WrapAngles({180, -190, 540}), {-180, 170, -180}));
    // Halves once per unit: 8, 4, 2.
    EXPECT_EQ(MathHelper::LambdaDecay(8, 1, 2), 2);
    EXPECT_FLOAT_EQ(MathHelper::GetAngle(Axis::UP, Axis::RIGHT, Axis::FORWARD), -90);
    EXPECT_EQ(MathHelper::GetMaxSpeed(Vector3(0), Quaternion(), {0, 0, 5}, 0, 1, 1, 1), 100);
    // Channels are cut, not rounded: 127.5 becomes 7F. Alpha is left out.
    EXPECT_EQ(Extensions::ToRGBHash({1, 0.5f, 0, 0.2f}), "#FF7F00");
    MathHelper::SimEqSolver solver;
    // Each row holds the coefficients and then the right side: 2x + y = 5 and x + 3y = 10 give 1
    // and 3.
    const std::vector<float> unknowns = solver.Solve({{2, 1, 5}, {1, 3, 10}}).value();
    EXPECT_TRUE(IsNear(Vector2(unknowns[0], unknowns[1]), {1, 3}));
    // The second row is twice the first, so there is no single solution.
    EXPECT_FALSE(solver.Solve({{1, 2, 3}, {2, 4, 6}}));
}

TEST(MathHelper, PlanesFollowATransformAndComeBack) {
    Transform& transform = SceneObject::Create("Frame")->GetTransform();
    transform.SetPosition({5, 0, 0});
    transform.SetEulerAngles({0, 90, 0});
    // The turn makes forward point right, and the plane 2 ahead of the frame at x = 5 lies at x =
    // 7. The distance is the negative of that.
    const Plane world = MathHelper::TransformPlane(&transform, Plane::Through({0, 0, 2}, Axis::FORWARD));
    EXPECT_TRUE(IsNear(world.normal, Axis::RIGHT));
    EXPECT_NEAR(world.distance, -7, 1e-4f);
    EXPECT_NEAR(MathHelper::InverseTransformPlane(&transform, world).distance, -2, 1e-4f);
}

TEST(LightTransforms, TurnPointsAndBoxes) {
    const SimpleTransform frame({1, 2, 3}, Math::Euler(0, 90, 0));
    EXPECT_TRUE(IsNear(frame.TransformPoint(Axis::FORWARD), {2, 2, 3}));
    EXPECT_TRUE(IsNear(frame.InverseTransformPoint({2, 2, 3}), Axis::FORWARD));
    // Extents stay positive: the quarter turn just swaps x and z.
    EXPECT_TRUE(IsNear(MathHelper::InverseTransformExtents(frame, {1, 2, 3}), {3, 2, 1}));
    Transform2d flat({0, 0}, Math::PI / 2);
    EXPECT_TRUE(IsNear(flat.TransformDirection({1, 0}), {0, 1}));
    // The stored angle is ignored from here on, and the changed handedness mirrors x.
    flat.IsRotated(false);
    flat.IsRightHanded(true);
    EXPECT_TRUE(IsNear(flat.TransformPoint({1, 0}), {-1, 0}));
    BraskoEngine::OstraTransformRotationWrapper wrapper(SceneObject::Create("Turned")->GetTransform());
    wrapper._pRight(Axis::BACK);
    EXPECT_TRUE(IsNear(wrapper._pForward(), Axis::RIGHT));
}

TEST(FunctionOfX, RunsAndDescribesItself) {
    // A term is a coefficient and a whole power, or, with the flag set, a fractional power. At 4
    // this gives 1 + 48 - 8 + 8 = 49.
    std::vector<FunctionOfX::FunctionSegment> terms{{1, 0}, {3, 2}, {-2, 1}, {4, 0, true, 0.5f}};
    EXPECT_EQ(FunctionOfX(terms).Run(4), 49);
    // The description orders terms by falling power, whatever their order in the list.
    EXPECT_EQ(FunctionOfX::MakeFunctionDescriptionString(terms), "3x^2 -2x + 4x^0.5 + 1");
}

} // namespace
