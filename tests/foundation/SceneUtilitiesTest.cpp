/*
 * Checks the helpers around scene objects, cameras, meshes, movies, physics and frame timing on
 * small scenes built from content text or by hand. Work that spreads over several frames, such as
 * smoothing, joint repair and frame counting, advances when a test calls RunFrames. The expected
 * numbers follow from simple positions, quarter turns and halfway points. Wrong layers or missing
 * resources are expected to be logged and to leave the scene as it was.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneTree.h"
#include "foundation/GlobalDefines.h"
#include "foundation/camera/CameraBlend.h"
#include "foundation/camera/CameraExtensions.h"
#include "foundation/camera/CameraUtils.h"
#include "foundation/lifecycle/FrameRateTracker.h"
#include "foundation/mesh/MeshExtensions.h"
#include "foundation/mesh/MeshSmoothedTangentGenerator.h"
#include "foundation/movie/MovieTextureManager.h"
#include "foundation/physics/PhysicsHelper.h"
#include "foundation/physics/RigidBodyExtensions.h"
#include "foundation/scene/RectExtensions.h"
#include "foundation/scene/SceneExtensions.h"
#include "support/TestKit.h"

namespace {

using namespace BraskoEngine;
using BraskoPhysics::PhysicsHelper;

TEST(SceneExtensions, FindNameAndEnsure) {
    const Ref<SceneObject> root =
        MakeObject(R"({"name": "Root", "children": [{"name": "A", "active": false, "children": [{"name": "Leaf"}]}]})");
    // The search passes through the inactive "A", and the full name lists it as well.
    const Ref<Transform> leaf = Extensions::FindChildDeep(root->GetTransform(), "Leaf");
    EXPECT_EQ(Extensions::GetFullName(*leaf), "/Root/A/Leaf");
    int added = 0;
    for (int i = 0; i < 2; ++i) {
        // The callback runs only when the component had to be added, so the second round leaves
        // the count at 1.
        Extensions::EnsureComponent<MeshOutlineHighlighter>(*leaf, [&](auto) { ++added; });
    }
    EXPECT_EQ(added, 1);
    LogCapture log;
    EXPECT_FALSE(Extensions::Instantiate<Camera>("Nowhere"));
    EXPECT_TRUE(log.TookError(R"(Couldn't load prefab "Nowhere" from resources)"));
    // The result reaches from the lower corner of the first to the upper corner of the second: 2 +
    // 1 wide and 3 + 1 high.
    EXPECT_EQ(Extensions::Combine({0, 0, 1, 1}, {2, 3, 1, 1}), (Rect{0, 0, 3, 4}));
}

TEST(SceneExtensions, LayersReachInactiveDescendantsAndSurviveAWrongNumber) {
    const Ref<SceneObject> root = MakeObject(R"({"children": [{"active": false, "children": [{"name": "Leaf"}]}]})");
    const Ref<Transform> leaf = Extensions::FindChildDeep(root->GetTransform(), "Leaf");
    Extensions::SetLayerRecursively(*root, GlobalDefines::LAYER_PLAYER_UI);
    EXPECT_EQ(leaf->Owner().Layer(), GlobalDefines::LAYER_PLAYER_UI);
    LogCapture log;
    // One number too high and one below zero: both are logged without an exception, and the
    // earlier layer stays in place.
    for (const int wrong : {40, -1}) {
        EXPECT_NO_THROW(Extensions::SetLayerRecursively(*root, wrong));
        EXPECT_TRUE(log.Has(fmt::format("Layer: {}", wrong)));
    }
    EXPECT_EQ(leaf->Owner().Layer(), GlobalDefines::LAYER_PLAYER_UI);
}

TEST(SmoothedTransform, FollowsTheShortWayRound) {
    const Ref<SceneObject> root = MakeObject(R"({"children": [
        {"name": "Target", "position": [8, 8, 0], "rotation": [0, 30, 0]},
        {"rotation": [0, 350, 0], "components": {"SmoothedTransform": {"_targetTransform": "../Target",
            "_smoothingSpecPosX": {"_type": "EXP", "_param": 0.5},
            "_smoothingSpecRotY": {"_type": "EXP", "_param": 0.5}}}}]})");
    RunFrames();
    // One frame covers half the way on x. No smoothing is given for y, so it stays at 0 although
    // the target is at 8.
    EXPECT_TRUE(IsNear(root->Child(1).GetTransform().Position(), {4, 0, 0}));
    // 350 is taken as -10, so halfway to 30 is 10. Blending the raw numbers would give 190.
    EXPECT_NEAR(root->Child(1).GetTransform().EulerAngles().y, 10, 0.01f);
}

TEST(CameraUtilities, ProjectAndBlend) {
    Camera& camera = *MakeComponent<Camera>();
    EXPECT_TRUE(Extensions::IsInView(camera, {0, 0, 5}));
    EXPECT_FALSE(Extensions::IsInView(camera, {0, 0, -5}));
    Vector3 hit;
    // The plane faces the camera 5 ahead of it, so the ray through the middle of the view meets it
    // on the axis.
    const Plane wall = Plane::Through({0, 0, 5}, Axis::BACK);
    EXPECT_TRUE(CameraUtils::ViewToWorldPositionOnPlane(&camera, {0.5f, 0.5f}, wall, hit));
    EXPECT_TRUE(IsNear(hit, {0, 0, 5}));

    CameraState target = camera;
    target._pFieldOfView(20);
    int completions = 0;
    // Half of a two-second blend: 60 and 20 meet at 40, and the completion callback has not run
    // yet.
    CameraBlend(camera, camera, target, 2, Easing::EaseType::Linear, [&] { ++completions; }).Update(1);
    EXPECT_EQ(camera.FieldOfView(), 40);
    // Without a duration the blend must finish on its first update, even with no time passed, and
    // report completion exactly once.
    CameraBlend(camera, camera, target, 0, Easing::EaseType::Linear, [&] { ++completions; }).Update(0);
    EXPECT_EQ(camera.FieldOfView(), 20);
    EXPECT_EQ(completions, 1);
}

TEST(MeshUtilities, BoundsTrianglesAndTangents) {
    const Ref<SceneObject> root = MakeObject(
        R"({"children": [{"position": [5, 5, 5], "components": {"MeshRenderer": {}, "MovieTextureQuad": {}}}]})");
    EXPECT_TRUE(IsNear(Extensions::GetLocalMeshBounds(*root).Size(), {6, 6, 6.1f}));
    // Seven indices hold two whole triangles and one spare. The first starts at index 0 and is
    // refused; the second starts at 3, so its number 1 is returned.
    EXPECT_EQ(Extensions::FindTriangle({0, 1, 2, 3, 4, 5, 6}, [](int, int i0, int, int) { return i0 > 0; }), 1);
    Mesh mesh;
    mesh.Edit().positions = {{0, 0, 0}, {0.05f, 0, 0}, {0.3f, 0, 0}};
    mesh.Edit().normals = {Axis::UP, Axis::RIGHT, Axis::FORWARD};
    // The limit acts on the squared distance: vertices 0.05 apart give 0.0025 and are mixed, while
    // 0.3 gives 0.09 and is out of reach.
    MeshSmoothedTangentGenerator::AddSmoothedTangents(mesh, 0.01f);
    // Two parts of the vertex's own normal and one part of its neighbor's.
    EXPECT_TRUE(IsNear(Vector3(mesh.Data().tangents[0]), glm::normalize(Vector3(1, 2, 0))));
    EXPECT_TRUE(IsNear(Vector3(mesh.Data().tangents[2]), Axis::FORWARD));
}

TEST(MovieTextureManager, KeepsOneCameraHolder) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(MovieTextureManager::getMovie("Intro", {}, 1, false), nullptr);
    }
    // The repeated request reuses the object made by the first one, although no movie was
    // returned.
    EXPECT_EQ(SceneTree::Roots().size(), 1u);
}

TEST(PhysicsHelper, ImpulsesBoxesAndRays) {
    // Equal masses and full bounce: the first body loses its speed of 2 and the second gains it.
    EXPECT_EQ(PhysicsHelper::CalculateCollisionImpulse(1, 1, 2, 0, 1), -2);
    // Friction is capped at 0.5 times the normal impulse of 6, so it is -3, however fast the
    // sliding.
    EXPECT_EQ(PhysicsHelper::CalculateFrictionImpulse(1, 0, 10, 0, -6, 0.5f), -3);
    Vector3 normal;
    float distance = 0;
    EXPECT_TRUE(PhysicsHelper::DoBoundsCollisionTest(Bounds::FromMinMax({0, 0, 0}, {1, 1, 1}),
                                                     Bounds::FromMinMax({0.8f, 0, 0}, {2, 1, 1}), normal, distance));
    // The boxes overlap by 0.2 on x, the shortest way out. The result moves the first box away
    // from the second.
    EXPECT_TRUE(IsNear(normal * distance, {-0.2f, 0, 0}));
    EXPECT_TRUE(PhysicsHelper::DoRayCircleTest({-5, 0}, {1, 0}, {0, 0}, 1, distance));
    EXPECT_EQ(distance, 4);
    // The circle lies behind the start of the ray, which does not count as a hit.
    EXPECT_FALSE(PhysicsHelper::DoRayCircleTest({3, 0}, {1, 0}, {0, 0}, 1, distance));
}

TEST(RigidBodyExtensions, MovingTwiceCarriesARingAndRestoresItsJoints) {
    std::vector<Ref<RigidBody>> ring;
    for (int i = 0; i < 3; ++i) {
        ring.push_back(MakeComponent<RigidBody>());
        // Kinematic bodies are not pushed by forces or joints, so positions change through MoveTo
        // alone.
        ring.back()->SetKinematic(true);
        ring.back()->SetPosition({i, 0, 0});
    }
    for (int i = 0; i < 3; ++i) {
        const Ref<Joint> joint = ring[i]->Owner().AddComponent<Joint>();
        // The last body connects back to the first, so a walk along the joints has to remember
        // where it has been in order to end.
        joint->SetConnectedBody(ring[(i + 1) % 3]);
        joint->SetBreakForce(5000);
    }
    // The two other bodies are carried along.
    EXPECT_EQ(Extensions::MoveTo(*ring[0], {0, 5, 0}, Quaternion()).size(), 2u);
    RunFrames();
    // Moved again before the joints are restored. The break force is infinite at this point, and
    // the second move must not take that for the original value.
    Extensions::MoveTo(*ring[0], {0, 9, 0}, Math::Euler(0, 90, 0));
    // The body was 2 to the right of the first; the quarter turn puts it 2 behind.
    EXPECT_TRUE(IsNear(ring[2]->Position(), {0, 9, -2}));
    EXPECT_EQ(ring[1]->GetComponent<Joint>()->BreakForce(), Math::INFINITE);
    RunFrames(4);
    // After a few quiet frames the 5000 set at the start is back.
    EXPECT_EQ(ring[1]->GetComponent<Joint>()->BreakForce(), 5000);
}

TEST(FrameRateTracker, CountsFramesPerPeriod) {
    FrameRateTracker tracker(-1);
    tracker.Reset();
    EXPECT_EQ(tracker._pAverageFps(), 0);
    for (int frame = 0; frame < 60; ++frame) {
        // The frame has to pass before Update, so that each update counts one new frame.
        RunFrames();
        tracker.Update();
    }
    EXPECT_NEAR(tracker._pAverageFps(), 1 / TEST_FRAME, 2);
}

} // namespace
