/*
 * Fires shot effects directly through their managers, without a gun, and looks at what appears in
 * the scene. The fixture builds one effects object for each test and searches beneath it, so a
 * tracer, particle system or bullet hole counts as showing while its object is active. The laser
 * test stands apart and builds its own sight.
 */
#include "engine/physics/Physics.h"
#include "run/combat/Laser.h"
#include "run/combat/ProjectileEffectsManager.h"
#include "run/combat/effects/HitDecalManager.h"
#include "run/combat/effects/HitParticleManager.h"
#include "run/combat/effects/StraightLineProjectileEffect.h"
#include "support/TestKit.h"

namespace {

using eProjectileType = ProjectileEffectsManager::eProjectileType;

class ShotEffectsTest : public testing::Test {
protected:
    template <class Effect>
    std::vector<Ref<Effect>> Showing() const {
        // The search passes over inactive objects by default, so an empty result means that
        // nothing of this kind is showing.
        return _root->GetComponentsInChildren<Effect>();
    }

    // Declared before _effects because members are initialised in order, and the instance has to
    // exist when the reference is taken.
    Ref<SceneObject> _root = MakeObject(R"({"use": "Run/ShotEffects"})");
    ProjectileEffectsManager& _effects = *ProjectileEffectsManager::_pInstance();
};

} // namespace

TEST_F(ShotEffectsTest, ATracerSpansTheShotAndMovesWithTheWorld) {
    _effects.BulletNoHit({1, 2, 0}, {9, 5, 2}, eProjectileType::NORMAL);
    _effects.WorldOffset(-10);
    ASSERT_EQ(Showing<StraightLineProjectileEffect>().size(), 1);
    const Transform& tracer = Showing<StraightLineProjectileEffect>().front()->GetTransform();
    EXPECT_TRUE(IsNear(tracer.Position(), {-9, 2, 0}));
    // The unit point along its forward axis lands on the far end of the shot, (9, 5, 2) moved by
    // -10, so the tracer's scale carries its length.
    EXPECT_TRUE(IsNear(tracer.TransformPoint(Axis::FORWARD), {-1, 5, 2}));
}

TEST_F(ShotEffectsTest, AFloodOfShotsMakesNoObjectsAndLeavesNothingShowing) {
    // Inactive objects are counted too, so the total stays the same only if shots reuse what is
    // already there.
    const auto countObjects = [&] {
        return _root->GetComponentsInChildren<Transform>(eSearch::INCLUDE_INACTIVE).size();
    };
    const std::size_t objects = countObjects();
    for (int shot = 0; shot < 100; ++shot) {
        _effects.BulletHitEnemy({}, {5, 0, 0}, Axis::UP, eProjectileType::ENEMY_HIT);
    }
    RunFrames(2);
    EXPECT_EQ(countObjects(), objects);
    EXPECT_FALSE(Showing<StraightLineProjectileEffect>().empty());
    ASSERT_FALSE(Showing<ParticleSystem>().empty());
    EXPECT_GT(Showing<ParticleSystem>().front()->ParticleCount(), 0);

    RunSeconds(1);
    EXPECT_TRUE(Showing<StraightLineProjectileEffect>().empty());
    EXPECT_TRUE(Showing<ParticleSystem>().empty());
}

TEST_F(ShotEffectsTest, HolesMarkOnlyFacesTowardsTheCameraAndKeepOffTheirEdges) {
    HitDecalManager& holes = *_root->Find("BulletHoles")->GetComponent<HitDecalManager>();
    holes.MakeWithOffset({-1, 0, 0}, Axis::LEFT, 0.25f, {});
    EXPECT_TRUE(Showing<FadingDecalEffect>().empty());

    // The hole asked for at x 1 lands at 0.75, drawn in by the 0.25 passed with it, while the one
    // at x 0 has room and stays put.
    holes.MakeWithOffset({1, 0, -1}, -Axis::FORWARD, 0.25f, {});
    holes.MakeWithOffset({0, 0, -1}, -Axis::FORWARD, 0.25f, {});
    const std::vector<Ref<FadingDecalEffect>> made = Showing<FadingDecalEffect>();
    ASSERT_EQ(made.size(), 2);
    EXPECT_TRUE(IsNear(made[0]->GetTransform().Position(), {0.75f, 0, -1}, 0.03f));
    EXPECT_TRUE(IsNear(made[1]->GetTransform().Position(), {0, 0, -1}, 0.03f));

    RunSeconds(4);
    EXPECT_TRUE(Showing<FadingDecalEffect>().empty());
}

TEST(LaserTest, EndsOnWhatABulletWouldHitWhateverTheGunsScale) {
    const Ref<SceneObject> sight = MakeObject(R"({"use": "Effects/Muzzle", "scale": 2})")->Find("Laser");
    const Transform& dot = sight->Find("Dot")->GetTransform();
    sight->SetActive(true);
    RunFrames();
    // With nothing in the way the dot rests 40 world units out, although its parent is scaled by
    // 2.
    EXPECT_TRUE(IsNear(dot.Position(), {0, 0, 40}));

    MakeObject(R"({"layer": "Enemy", "position": [0, 0, 8], "components": {"BoxCollider": {"size": [2, 2, 2]}}})");
    RunFrames();
    // The box is centred at z 8 and 2 deep, so its near face is at 7.
    EXPECT_TRUE(IsNear(dot.Position(), {0, 0, 7}, 0.01f));
}
