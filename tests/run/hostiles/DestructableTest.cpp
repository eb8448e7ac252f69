/*
 * Runs the same four tests on each kind of destructable: shot for a mission, blasting its
 * surroundings, falling to pieces and coming back, and scoring with an announcement. The fixture
 * boots the arena with the kind's mission, spawns one target 10 ahead of her and keeps it in
 * _target. What differs between kinds is read from the Kind parameter, so a new kind needs only
 * another entry in the list at the end.
 */
#include "engine/physics/RigidBody.h"
#include "inrun_ui/hud/HUDSlideTextController.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/ArenaTestKit.h"
#include "run/hostiles/destructables/DestructableManager.h"
#include "run/score/ScoreManager.h"

namespace {

/// A kind of destructable, and the mission that asks for it.
struct Kind {
    std::string name;
    MetaMission::eType mission;
    bool explodes;
    /// The name of its announcement; empty for none.
    std::string announcement;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, which
// would otherwise appear as raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

std::vector<Ref<Destructable>> SpawnedDestructables() {
    return DestructableManager::_pInstance()->Owner().GetComponentsInChildren<Destructable>();
}

class DestructableTest : public testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        BootIntoArena(GetParam().mission);
        SpawnNow<DestructableManager>(*PlaceInArena(Use("Spawns/Targets"), {10, -Player::RADIUS, 0}));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with an
        // empty _target.
        ASSERT_EQ(SpawnedDestructables().size(), 1);
        _target = SpawnedDestructables().front();
        ASSERT_TRUE(_target->Owner().Name().starts_with(GetParam().name));
        RunFrames(2);
    }

    Ref<Destructable> _target;
};

} // namespace

TEST_P(DestructableTest, SheShootsItForHerMissionAndItCountsOnce) {
    LetHerRun();
    Heroine().OnFireDown();
    ASSERT_TRUE(RunUntil([&] { return _target->_pIsDestroyed(); }, 0.5));
    // The shot has destroyed it already; this second call must leave the mission's progress at 1.
    _target->Destroy();
    EXPECT_EQ(MetaMissionManager::_pActiveMission()->_pCountProgress(), 1);
    RunSeconds(0.3);
    EXPECT_FALSE(DestructableManager::_pInstance()->GetBestPlayerTarget());
}

TEST_P(DestructableTest, OnlyABlastKillsAndOnlyNearby) {
    // The target stands at 10, so these two are 5.9 and 6.1 away from it: the reach of the blast
    // has to end between them.
    const Ref<Enemy> near = SpawnEnemy({15.9f, -Player::RADIUS, 0});
    const Ref<Enemy> far = SpawnEnemy({16.1f, -Player::RADIUS, 0});
    _target->Destroy();
    EXPECT_EQ(near->_pIsAlive(), !GetParam().explodes);
    EXPECT_TRUE(far->_pIsAlive());
}

TEST_P(DestructableTest, ItsPiecesFlyOutliveTheWindowAndComeTogetherAgain) {
    // The search takes in inactive objects, so the piece is found even if it is switched off while
    // the target is whole.
    const Transform& piece =
        _target->Owner().GetComponentInChildren<RigidBody>(eSearch::INCLUDE_INACTIVE)->GetTransform();
    const Vector3 home = piece.LocalPosition();
    _target->Destroy();
    // This view point lies beyond everything, which would send the target back at once; its pieces
    // must still be flying 0.4 seconds later, and only then may it leave the list.
    DestructableManager::_pInstance()->SetViewPoint(Math::LARGEST, Math::LARGEST);
    RunSeconds(0.4);
    EXPECT_GT(glm::distance(piece.LocalPosition(), home), 0.3f);
    ASSERT_TRUE(RunUntil([] { return SpawnedDestructables().empty(); }));

    // Spawning the same object again keeps the piece reference valid, so its place can be compared
    // with the one noted before the blast.
    _target->Spawn(Heroine()._pPosition3D() + Vector3(6, 0, 0), Quaternion(), 0);
    RunSeconds(0.4);
    EXPECT_TRUE(IsNear(piece.LocalPosition(), home));
    EXPECT_EQ(DestructableManager::_pInstance()->GetBestPlayerTarget(), _target);
}

TEST_P(DestructableTest, ItScoresAndIsAnnouncedOnce) {
    const Score& run = ScoreManager::_pCurrentRun();
    const float base = run._pBaseScore();
    _target->Destroy();
    _target->Destroy();
    EXPECT_FLOAT_EQ(run._pBaseScore() - base, static_cast<float>(_target->_pScore()));
    RunFrames(2);
    const SceneObject& texts = HUDSlideTextController::_pInstance()->Owner();
    for (const std::string_view announcement : {"Camera", "Crate"}) {
        // Both texts are checked for every kind: for Cctv "Camera" must show and "Crate" must not,
        // and a kind that names neither must leave both hidden.
        EXPECT_EQ(texts.Find(announcement)->IsActiveSelf(), announcement == GetParam().announcement) << announcement;
    }
}

// The last argument turns the kind's name into the end of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DestructableTest,
                         testing::Values(Kind{"Barrel", MetaMission::eType::DESTROY_X_BARRELS, true, ""},
                                         Kind{"Cctv", MetaMission::eType::DESTROY_X_CAMERAS, false, "Camera"},
                                         Kind{"AmmoDump", MetaMission::eType::DESTROY_X_CRATES, true, "Crate"}),
                         [](const auto& info) { return info.param.name; });
