/*
 * Lays out simple shapes at known places and compares casts, trigger callbacks and moving bodies
 * with results worked out by hand. Place() builds each collider, and PlaceTrigger() and
 * PlaceDebris() add a diary or a body to it. Casts are asked directly, while triggers need a step
 * or a frame and bodies need simulated time before a test looks at them. Several tests hang
 * objects under a parent and move it, since shifting a whole world must not disturb what happens
 * inside it.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "support/TestKit.h"

namespace {

constexpr int FLOOR = 9;
constexpr int PLAYER = 11;
constexpr int DEBRIS = 14;
constexpr int HAZARD = 19;

/// Writes down the trigger callbacks that its object gets.
class TriggerDiary : public Component {
public:
    // Empties the diary as it reads it, so each check covers just the callbacks since the last
    // one.
    std::string Take() { return std::exchange(_entries, ""); }

    // Runs after the "+" is written, so the entry stays even if the callback destroys the other
    // object. It may be left unset.
    Callback<Collider&> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        _entries += "+";
        onEnter(other);
    }
    void OnTriggerStay(Collider&) override { _entries += "="; }
    void OnTriggerExit(Collider&) override { _entries += "-"; }

    std::string _entries;
};

// Layer, position and scale are set before the shape is added, so a cast finds it in place without
// a sync. The scene keeps the object: callers may drop the returned Ref and still hit the
// collider.
template <class Shape>
Ref<Shape> Place(int layer, Vector3 position, Vector3 scale = Vector3(1), SceneObject* parent = nullptr) {
    const Ref<SceneObject> object = SceneObject::Create("Collider", parent);
    object->SetLayer(layer);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalScale(scale);
    return object->AddComponent<Shape>();
}

Ref<TriggerDiary> PlaceTrigger(int layer, Vector3 position, SceneObject* parent = nullptr) {
    const Ref<BoxCollider> box = Place<BoxCollider>(layer, position, Vector3(1), parent);
    box->SetTrigger(true);
    return box->Owner().AddComponent<TriggerDiary>();
}

Ref<RigidBody> PlaceDebris(Vector3 position, SceneObject* parent = nullptr) {
    return Place<BoxCollider>(DEBRIS, position, Vector3(1), parent)->Owner().AddComponent<RigidBody>();
}

/// The height at which a ball of radius 0.5 comes to rest.
std::optional<float> RestHeight(float x, float z = 0) {
    // The ball's centre starts at y = 100, so a hit after 98.5 means that it rests at 1.5, on a
    // top at 1.
    const auto hit = Physics::SphereCast({{x, 100, z}, Axis::DOWN}, 0.5f, 100, LayerMask::Of({FLOOR}));
    return hit ? std::optional(100 - hit->distance) : std::nullopt;
}

/// For a floor whose top is at 1, and which reaches 30 along x and 1 along z.
void ExpectExactFloor() {
    for (float x = -29.9f; x < 30; x += 0.37f) {
        EXPECT_NEAR(RestHeight(x).value(), 1.5f, 0.0005f) << x;
    }
    for (const float beyond : {0.01f, 0.1f, 0.3f, 0.45f}) {
        // Past the edge the ball leans on the rim: at 0.3 beyond, its centre is sqrt(0.25 - 0.09)
        // = 0.4 above the top.
        EXPECT_NEAR(RestHeight(30 + beyond).value(), 1 + std::sqrt(0.25f - beyond * beyond), 0.001f) << beyond;
    }
    EXPECT_NEAR(RestHeight(30.3f, 1.3f).value(), 1 + std::sqrt(0.25f - 0.18f), 0.001f);
    EXPECT_FALSE(RestHeight(30.505f));
    // Each overhang of 0.4 is less than the radius, but 0.16 + 0.16 = 0.32 exceeds 0.25, so the
    // ball misses the rounded corner.
    EXPECT_FALSE(RestHeight(30.4f, 1.4f));
}

TEST(Casts, FindABoxFloorExactlyWithEdgesRoundedByTheSphereAlone) {
    Place<BoxCollider>(FLOOR, {0, 0, 0}, {60, 2, 2});
    ExpectExactFloor();
}

TEST(Casts, FindAMeshFloorJustAsExactly) {
    Place<MeshCollider>(FLOOR, {0, 0, 0}, {60, 2, 2})->SetMesh(const_cast<Mesh*>(&Mesh::Cube()));
    ExpectExactFloor();

    // The direction is not of unit length. Four times it leads down from y = 5 to the top at 1, at
    // x = 0 and z = 0.4.
    const auto hit = Physics::Raycast({{-40, 5, 0}, {10, -1, 0.1f}});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(IsNear(hit->point, {0, 1, 0.4f}, 0.002f));
    EXPECT_TRUE(IsNear(hit->normal, Axis::UP, 0.001f));
}

TEST(Casts, FollowASlope) {
    Place<BoxCollider>(FLOOR, {0, 10, 0}, {20, 2, 2})->GetTransform().SetEulerAngles({0, 0, 30});
    Physics::SyncTransforms();
    const float angle = 30 * Math::DEG_TO_RAD;
    // The slab's half thickness and the radius make 1.5 across the slope, which is 1.5 / cos(30°)
    // when measured upwards. Two units along x add 2 * tan(30°).
    EXPECT_NEAR(RestHeight(2).value(), 10 + 1.5f / std::cos(angle) + 2 * std::tan(angle), 0.001f);
}

TEST(Casts, GiveTheNearestHitInTheMaskAndIgnoreWhatTheyStartIn) {
    // The ray passes 0.4 above the capsule's centre and still hits its straight side, at 9 - 0.5 =
    // 8.5.
    const Ref<Collider> capsule = Place<CapsuleCollider>(FLOOR, {9, -0.4f, 0});
    const Ref<Collider> trigger = Place<SphereCollider>(PLAYER, {3, 0, 0}, Vector3(2));
    const Ref<Collider> box = Place<BoxCollider>(FLOOR, {6, 0, 0});
    // The ray starts inside this box, which must therefore never be the hit.
    Place<BoxCollider>(FLOOR, {0, 0, 0});
    trigger->SetTrigger(true);
    const Ray ray({0, 0, 0}, Axis::RIGHT);

    const RaycastHit first = Physics::Raycast(ray).value();
    EXPECT_EQ(first.collider, trigger);
    EXPECT_TRUE(IsNear(first.point, {2, 0, 0}));
    EXPECT_TRUE(IsNear(first.normal, Axis::LEFT));
    // The trigger's near side is at x = 2, just out of reach.
    EXPECT_FALSE(Physics::Raycast(ray, 1.9f));
    EXPECT_EQ(Physics::Raycast(ray, 20, LayerMask::Of({FLOOR})).value().collider, box);

    box->SetEnabled(false);
    trigger->Owner().SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray).value().collider, capsule);
    EXPECT_NEAR(Physics::Raycast(ray).value().distance, 8.5f, 0.001f);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, Vector3(0)}));
}

TEST(Casts, SeeAMovedParentAfterASyncWhileBoundsFollowAtOnce) {
    const Ref<SceneObject> section = SceneObject::Create("Section");
    const Ref<Collider> floor = Place<BoxCollider>(FLOOR, {0, 0, 0}, {2, 2, 2}, section);
    section->GetTransform().SetPosition({50, 0, 0});
    section->GetTransform().SetLocalScale({1, 3, 1});
    // The parent's scale makes the floor 6 high, so its top is at 3. No sync is needed for this.
    EXPECT_TRUE(IsNear(floor->WorldBounds().Max(), {51, 3, 1}));

    Physics::SyncTransforms();
    EXPECT_FALSE(RestHeight(0));
    EXPECT_NEAR(RestHeight(50).value(), 3.5f, 0.001f);
}

TEST(Triggers, TellBothObjectsOnceAStepWhenTheirLayersTouch) {
    const Ref<TriggerDiary> player = PlaceTrigger(PLAYER, {0, 0, 0});
    const Ref<TriggerDiary> hazard = PlaceTrigger(HAZARD, {1.01f, 0, 0});
    // Overlaps the player from the start, but its layer has no trigger contact with the player's.
    const Ref<TriggerDiary> unrelated = PlaceTrigger(FLOOR, {0, 0, 0});
    RunFrames(2);
    EXPECT_EQ(player->Take(), "");

    // The unit boxes are 0.01 apart at first. The moves make them touch, stay, part and touch
    // again.
    for (const float x : {0.1f, 0.2f, -20.0f, 1.0f}) {
        player->GetTransform().SetPosition({x, 0, 0});
        Physics::Step();
    }
    EXPECT_EQ(player->Take(), "+=-+");
    EXPECT_EQ(hazard->Take(), "+=-+");
    EXPECT_EQ(unrelated->Take(), "");
}

TEST(Triggers, ForgetAPairThatIsSwitchedOffEvenFromItsOwnCallback) {
    const Ref<TriggerDiary> player = PlaceTrigger(PLAYER, {0, 0, 0});
    const Ref<TriggerDiary> first = PlaceTrigger(HAZARD, {0.5f, 0, 0});
    const Ref<TriggerDiary> second = PlaceTrigger(HAZARD, {-0.5f, 0, 0});
    // The second pair must go unreported, though both overlapped when the step began. The Ref
    // turns empty once its object is destroyed, which the check allows for.
    player->onEnter = [&](Collider&) { DestroyNow(second ? &second->Owner() : nullptr); };
    Physics::Step();
    EXPECT_EQ(player->Take(), "+");

    // Switching off writes no "-", but it ends the pair, so the next step reports an entry and not
    // a stay.
    first->Owner().SetActive(false);
    first->Owner().SetActive(true);
    player->onEnter = [](Collider& other) { other.SetEnabled(false); };
    Physics::Step();
    Physics::Step();
    EXPECT_EQ(player->Take(), "+");
    EXPECT_EQ(first->Take(), "++");
}

TEST(Triggers, NoticeNothingOfAShiftOfTheWholeWorld) {
    const Ref<SceneObject> world = SceneObject::Create("World");
    const Ref<TriggerDiary> player = PlaceTrigger(PLAYER, {0, 0, 0}, world);
    // The spacing equals the shift, so hazards land where others just were, and a mix of old and
    // new positions would show up as false entries.
    for (const float x : {-10.0f, 0.5f, 10.0f, 20.0f}) {
        PlaceTrigger(HAZARD, {x, 0, 0}, world);
    }
    for (int index = 0; index < 40; ++index) {
        Place<BoxCollider>(FLOOR, {index * 3, index, 0}, Vector3(1), world);
    }
    const Ref<TriggerDiary> leftBehind = PlaceTrigger(HAZARD, {-40, 0, 0});
    Physics::Step();
    for (int shift = 0; shift < 3; ++shift) {
        world->GetTransform().Move({-10, 0, 0});
        Physics::SyncTransforms();
        Physics::Step();
    }
    EXPECT_EQ(player->Take(), "+===");
    // The floor of index 10 has come from x = 30 to 0. Its top is at 10.5.
    EXPECT_NEAR(RestHeight(0).value(), 11, 0.001f);

    world->GetTransform().Move({-10, 0, 0});
    // The player now reaches the hazard outside the world. Another hazard already lay on it after
    // the third shift, but hazards do not notice each other.
    Physics::Step();
    EXPECT_EQ(leftBehind->Take(), "+");
}

TEST(Debris, LandsOnFloorsOnlyAndFallsWhenItsFloorGoes) {
    const Ref<Collider> floor = Place<BoxCollider>(FLOOR, {0, -1, 0}, {20, 2, 20});
    // Lies between the piece and the floor, and the piece must fall through it.
    Place<BoxCollider>(PLAYER, {0, 2, 0}, {20, 1, 20});
    const Ref<RigidBody> piece = PlaceDebris({0, 4, 0});
    RunSeconds(4);
    EXPECT_NEAR(piece->Position().y, 0.5f, 0.02f);

    floor->SetEnabled(false);
    RunSeconds(1);
    EXPECT_NEAR(piece->Velocity().y, Physics::GRAVITY.y, 0.3f);

    piece->SetKinematic(true);
    piece->SetPosition({1, 2, 3});
    RunSeconds(1);
    EXPECT_TRUE(IsNear(piece->Position(), {1, 2, 3}));
}

TEST(Debris, FollowsAMovedParentWithoutAJolt) {
    std::vector<Ref<RigidBody>> pieces;
    // Two equal worlds, 30 apart along z. Only the second is shifted, so the first shows where its
    // piece should be.
    for (const float z : {0.0f, 30.0f}) {
        const Ref<SceneObject> world = SceneObject::Create("World");
        Place<BoxCollider>(FLOOR, {0, -1, z}, {16, 2, 16}, world);
        pieces.push_back(PlaceDebris({0, 1, z}, world));
        pieces.back()->SetVelocity({3, 2, 0});
    }
    for (int shift = 0; shift < 8; ++shift) {
        RunSeconds(0.3);
        pieces[1]->GetTransform().Parent()->Move({-10, 0, 0});
    }
    RunFrames();
    EXPECT_GT(pieces[0]->Position().x, 1);
    EXPECT_TRUE(IsNear(pieces[1]->Position(), pieces[0]->Position() + Vector3(-80, 0, 30), 0.05f));
}

TEST(Joints, HoldUntilTheirBreakForceIsPassed) {
    const Ref<SceneObject> world = SceneObject::Create("World");
    const Ref<RigidBody> upper = PlaceDebris({0, 5, 0}, world);
    const Ref<RigidBody> lower = PlaceDebris({0, 3, 0}, world);
    // With no connected body, this joint holds the upper piece in place, relative to the moving
    // world.
    upper->Owner().AddComponent<Joint>();
    const Ref<Joint> link = lower->Owner().AddComponent<Joint>();
    link->SetConnectedBody(upper);
    link->SetBreakForce(20);
    RunSeconds(0.5);
    world->GetTransform().Move({-10, 0, 0});
    RunSeconds(0.5);
    EXPECT_TRUE(IsNear(lower->Position(), {-10, 3, 0}, 0.05f));

    // The lower piece's weight lies between the two limits, so the link held at 20 and gives way
    // at 5.
    link->SetBreakForce(5);
    RunSeconds(1);
    // A joint that breaks is removed, which empties the Ref.
    EXPECT_FALSE(link);
    EXPECT_LT(lower->Position().y, 0);
    EXPECT_NEAR(upper->Position().y, 5, 0.05f);
}

} // namespace
