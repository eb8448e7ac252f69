/*
 * Builds small levels from JSON templates, loads the real city scene with them and runs the
 * heroine along to see how the world is laid, filled, recycled and reset. OpenLevelOf registers
 * the templates before the scene loads, OpenLevel wraps it with a repeating two-section level, and
 * RunTo drives the game to a distance measured from the start of the run. The managers reached
 * through their instances hold the shared state, so cases look up sections and spawners after the
 * level is open. A few cases at the end build single components without a level.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Scenes.h"
#include "meta/MetaTestKit.h"
#include "run/GameController.h"
#include "run/camera/CameraController.h"
#include "run/heroine/Player.h"
#include "run/hostiles/Helicopter.h"
#include "run/hostiles/enemies/EnemyManager.h"
#include "run/hostiles/enemies/EnemySpawn.h"
#include "run/score/ScoreManager.h"
#include "run/world/DifficultyController.h"
#include "run/world/EnvironmentDataManager.h"
#include "run/world/coins/LevelCoinManager.h"
#include "run/world/level/LevelBackgroundManager.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/LevelSection.h"
#include "run/world/level/WorldOffsetController.h"
#include "run/world/obstacles/ObstacleManager.h"
#include "run/world/pickups/LevelPickUpManager.h"
#include "run/world/pickups/LevelToken.h"
#include "run/world/pigeons/PigeonManager.h"
#include "run/world/scenery/LevelDynamicObject.h"
#include "run/world/surfaces/LevelSurface.h"
#include "run/world/surfaces/VectorFan.h"
#include "shell/sound/SoundFacade.h"
#include "shell/startup/RunFromMain.h"
#include "shell/state/GameStateController.h"

#include <map>
#include <optional>
#include <set>

namespace {

/// The real scene, with the given level, whose sections copy "Flat": a street 32 wide that holds the given things.
void OpenLevelOf(std::string_view level, std::string_view things = "") {
    // The doubled braces are literal ones for fmt, and the single pair takes the given things.
    // They stand in front of the street pieces in the same array, so a non-empty text has to end
    // with a comma. Two street pieces of 16 fill the width of 32.
    AddContent("templates/Flat.json", fmt::format(R"({{"use": "Kit/Section", "set": {{"LevelSection._width": 32,
        "CameraPath/WaypointPath.waypoints": [[0, 7.5, 0], [32, 7.5, 0]],
        "HeliPath/WaypointPath.waypoints": [[0, 12, 0], [32, 12, 0]]}}, "children": [{}
        {{"use": "Kit/Street16", "position": [0, 6, -1]}}, {{"use": "Kit/Street16", "position": [16, 6, -1]}},
        {{"use": "Kit/RevivePoint", "position": [3, 6.5, 0]}}]}})",
                                                  things));
    // Both templates must be registered before the scene is loaded, since the level is built from
    // them.
    AddContent("templates/Levels/Easy.json", level);
    Store::SetInt("IsGameFTUEComplete", 1);
    StartMetaGame();
    MakeComponent<BraskoEngine::RunFromMain>();
    SoundFacade::_pInstance()->Initialise();
    Scenes::Load("World_City_Day");
    // Gives the scene a few frames to start and lay its first sections before a case looks at
    // them.
    RunFrames(3);
}

/// The same, with a level of one style of two flat sections, A and B.
void OpenLevel(std::string_view things = "", std::string_view styleFields = R"("_nextStyles": ["."])") {
    // The next style "." is the style itself, so the level goes on repeating it. The given fields
    // are pasted in as raw JSON beside _isStartStyle.
    OpenLevelOf(fmt::format(R"({{"components": {{"LevelController": {{}}}},
        "set": {{"LevelController._FTUEStartStyle": "Style"}}, "children": [{{"name": "Style",
        "components": {{"LevelSectionStyle": {{"_isStartStyle": true, {}}}}},
        "children": [{{"name": "A", "use": "Flat"}}, {{"name": "B", "use": "Flat"}}]}}]}})",
                            styleFields),
                things);
}

// Moves her without running the ground between, at 6.5, the height of the street's surface. The
// camera is reset after her so that it does not stay at her old place.
void PlaceHeroine(float x) {
    Player::_pInstance()->Reset({x, 6.5f, 0});
    CameraController::_pInstance()->Reset();
}

// Returns at once if she is already that far. A failed assertion here leaves only this helper, so
// the calling case carries on with its own checks.
void RunTo(float x) {
    GameStateController::SetGameState(GameStateController::eGameState::PLAYING);
    const auto distance = [] {
        // The world is moved back as she advances, so her own x stays small. With an offset of 144
        // and an x of 6 she has run 150.
        return WorldOffsetController::_pWorldXOffset() + Player::_pInstance()->_pPosition3D().x;
    };
    ASSERT_TRUE(RunUntil([&] { return distance() >= x; }, 60));
}

// Pooled objects that are inactive are left out, so the result is what stands in the world now. It
// relies on the manager keeping its objects below its owner.
template <class T, class Manager>
std::vector<Ref<T>> Spawned() {
    return Manager::_pInstance()->Owner().template GetComponentsInChildren<T>();
}

TEST(LevelStreaming, LaysAGaplessChainThatFollowsTheHeroine) {
    OpenLevel();
    RunTo(150);

    // She has run 150 but still stands near the origin, so it is the world that has moved.
    EXPECT_LE(std::abs(Player::_pInstance()->_pPosition3D().x), 10);
    const auto& sections = LevelController::_pInstance()->_pActiveLevelSections();
    ASSERT_LE(sections.size(), 4u);
    // Counted from zero in steps of 32, the section from 128 to 160 is number 4.
    EXPECT_EQ(LevelController::_pInstance()->GetLevelSectionPlayerIsOn()->_pActiveSectionIndex(), 4);
    // Neighbours must share an edge exactly, since a gap would be a hole in the floor, and A and B
    // must take turns.
    for (std::size_t i = 1; i < sections.size(); ++i) {
        EXPECT_FLOAT_EQ(sections[i]->_pLeft(), sections[i - 1]->_pRight());
        EXPECT_NE(sections[i]->_pName(), sections[i - 1]->_pName());
        EXPECT_EQ(sections[i]->_pStyleName(), "Style");
    }

    std::set<float> starts;
    for (const Ref<LevelBackground>& piece : Spawned<LevelBackground, LevelBackgroundManager>()) {
        starts.insert(piece->GetTransform().Position().x);
    }
    // The set is sorted, so its ends are the first and last pieces. Seven steps of 48 put their
    // starts 336 apart.
    EXPECT_NEAR(*starts.rbegin() - *starts.begin(), 7 * 48, 0.01f);
    EXPECT_LT(*starts.begin(), -100);
    EXPECT_GT(*starts.rbegin(), 100);
}

TEST(LevelStreaming, LeavesNoHoleWhenAStyleHasNoSuccessor) {
    LogCapture log;
    OpenLevel("", R"("_nextStyles": [])");
    // 70 lies in the third section, so the level has to go on past the failed choice of a style
    // for her to get there.
    RunTo(70);
    EXPECT_TRUE(log.TookError("RandomNextStyle() - Chance error. Style: Style"));
    EXPECT_TRUE(Player::_pInstance()->_pIsAlive());
}

TEST(LevelStreaming, SuppliesEachStyleForItsCountAndThenTakesTheNext) {
    OpenLevelOf(R"({"components": {"LevelController": {}}, "set": {"LevelController._FTUEStartStyle": "Single"},
        "children": [
            {"name": "Single", "components": {"LevelSectionStyle": {"_nextStyles": ["../Pair"]}},
             "children": [{"use": "Flat"}]},
            {"name": "Pair",
             "components": {"LevelSectionStyle": {"_isStartStyle": true, "_countRange": [2, 2], "_nextStyles": ["../Single"]}},
             "children": [{"use": "Flat"}]}]})");
    // Sections are recycled while she runs, so they are noted by index as they appear. Seeing one
    // again only rewrites its own entry, and the map returns them in the order of the level.
    std::map<int, char> styles;
    GameStateController::SetGameState(GameStateController::eGameState::PLAYING);
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const Ref<LevelSection>& section : LevelController::_pInstance()->_pActiveLevelSections()) {
                styles[section->_pActiveSectionIndex()] = section->_pStyleName().front();
            }
            return styles.size() >= 9;
        },
        60));
    std::string order;
    for (const auto& [index, style] : styles) {
        order += style;
    }
    // The start style Pair is supplied twice and Single once, over and over. The run begins with
    // Pair although _FTUEStartStyle names Single. More than nine sections may have been seen by
    // now, hence the cut.
    EXPECT_EQ(order.substr(0, 9), "PPSPPSPPS");
}

TEST(LevelStreaming, PlacesNoMoreThanTenSectionsAtATime) {
    AddContent("templates/Narrow.json", R"({"use": "Kit/Section", "set": {"LevelSection._width": 2,
        "CameraPath/WaypointPath.waypoints": [[0, 7.5, 0], [2, 7.5, 0]],
        "HeliPath/WaypointPath.waypoints": [[0, 12, 0], [2, 12, 0]]}, "children": [
        {"use": "Kit/Street2", "position": [0, 6, -1]}, {"use": "Kit/RevivePoint", "position": [1, 6.5, 0]}]})");
    OpenLevelOf(R"({"components": {"LevelController": {}}, "set": {"LevelController._FTUEStartStyle": "Style"},
        "children": [{"name": "Style", "components": {"LevelSectionStyle": {"_isStartStyle": true, "_nextStyles": ["."]}},
                      "children": [{"use": "Narrow"}]}]})");
    // The camera stands well ahead of where the level begins again.
    ASSERT_GT(CameraController::_pInstance()->GetTransform().Position().x, 0);
    // With sections only 2 wide, the way to the camera and beyond would take more than ten of
    // them, so the limit is what stops the laying.
    LevelController::_pInstance()->Reset();
    const auto& sections = LevelController::_pInstance()->_pActiveLevelSections();
    ASSERT_EQ(sections.size(), 10u);
    // Ten sections of 2 end at 20.
    EXPECT_FLOAT_EQ(sections.back()->_pRight(), 20);
}

TEST(LevelController, AnswersForFloorsLanesAndRevivePoints) {
    OpenLevel(R"({"use": "Kit/Ledge2x1", "position": [12, 7, 3]},
                 {"use": "Kit/RevivePoint", "position": [25, 6.5, 2.4]},)");
    LevelController& level = *LevelController::_pInstance();
    Ref<LevelRunnableSurface> surface;
    // The ledge lies in lane 2 with its top at 7.5, one above the street.
    EXPECT_NEAR(level.GetFloorHeightForLane(13, 2, 0.5f, surface), 7.5f, 0.002f);
    EXPECT_EQ(surface->_pSurfaceType(), LevelSurface::eSurfaceType::WOOD);
    // Nothing lies before the start of the level. The answer is then a height of 0, and the
    // surface left over from the call above has to be cleared.
    EXPECT_EQ(level.GetFloorHeightForLane(-5, 2, 0.5f, surface), 0);
    EXPECT_FALSE(surface);
    EXPECT_EQ(LevelController::ZPositionToLane(3), 2);
    // A position beyond the outermost lane still counts as that lane.
    EXPECT_EQ(LevelController::ZPositionToLane(5), 2);
    // The nearest point at or behind her is chosen: from 24 the one at 25 is still ahead, so she
    // goes back to 3. Before the first point, as at -9, the first one serves.
    EXPECT_TRUE(IsNear(level.GetRevivePosition(24), {3, 6.5f, 0}));
    // The point was placed at a z of 2.4 but is answered as 2, in the middle of a lane.
    EXPECT_TRUE(IsNear(level.GetRevivePosition(26), {25, 6.5f, 2}));
    EXPECT_TRUE(IsNear(level.GetRevivePosition(-9), {3, 6.5f, 0}));
}

TEST(LevelController, AResetTakesTheOldFloorsAwayAtOnce) {
    OpenLevel();
    RunTo(25);
    // After running to 25 there is still street behind her, so the 0 after the reset is a real
    // change.
    ASSERT_GT(LevelController::_pInstance()->GetFloorHeightForLane(-5, 0, 0.5f), 0);
    GameController::_pInstance()->Reset();
    // No frame runs between the reset and this check, so the old floors must be gone within the
    // call itself.
    EXPECT_EQ(LevelController::_pInstance()->GetFloorHeightForLane(-5, 0, 0.5f), 0);
}

TEST(Coins, AreCollectedInAnyLaneOrRecycledBehindHer) {
    OpenLevel(R"({"use": "Spawns/CoinLine", "name": "Low", "position": [8, 6, 4]},
                 {"use": "Spawns/CoinLine", "name": "High", "position": [8, 12, 0]},)");
    // Taken before she runs, while the first section is certain to be at the front of the list.
    const auto spawners = LevelController::_pInstance()->_pActiveLevelSections()[0]->_pCoinSpawners();
    RunTo(14);
    // The low line is two lanes away from her and still reaches her, while the high one hangs out
    // of reach.
    EXPECT_TRUE(spawners[0]->_pAllCollected());
    EXPECT_EQ(spawners[1]->_pNormalisedCollected(), 0);
    RunTo(30);
    // The coins that she missed at 8 and beyond must have gone back to the pool by now, so those
    // still out lie ahead.
    for (const Ref<LevelCoin>& coin : Spawned<LevelCoin, LevelCoinManager>()) {
        EXPECT_GT(coin->GetTransform().Position().x, Player::_pInstance()->_pPosition3D().x);
    }
}

TEST(Coins, ComeBackForATutorialRetryThatBringsHerBackWithoutTheHelicopter) {
    OpenLevel(R"({"use": "Spawns/CoinLine", "position": [8, 6, 0]},)");
    const Ref<LevelCoinSpawn> spawner = LevelController::_pInstance()->_pActiveLevelSections()[0]->_pCoinSpawners()[0];
    RunTo(14);
    ASSERT_TRUE(spawner->_pAllCollected());
    Player::_pInstance()->OnDeath(Axis::LEFT, eDeathReason::SHOT);
    RunSeconds(0.5);

    // Asked for while she lies where she died, since the point depends on her position.
    const Vector3 revivePoint =
        LevelController::_pInstance()->GetRevivePosition(Player::_pInstance()->_pPosition3D().x);
    GameController::_pInstance()->ReviveFTUE(revivePoint);
    EXPECT_TRUE(Player::_pInstance()->_pIsAlive());
    EXPECT_TRUE(IsNear(Player::_pInstance()->_pPosition3D(), revivePoint));
    // The coins are back before she moves, which the second run to 14 then confirms by collecting
    // them again.
    EXPECT_EQ(spawner->_pNormalisedCollected(), 0);
    EXPECT_EQ(Helicopter::_pInstance()->_pState(), Helicopter::eState::INACTIVE);
    EXPECT_EQ(GameStateController::_pGameState(), GameStateController::eGameState::PLAYING);
    RunTo(14);
    EXPECT_TRUE(spawner->_pAllCollected());
}

TEST(Coins, AStreakWaitsForTheSpawnersThatItRequires) {
    // Each spawner requires the other, so neither can complete a streak alone.
    OpenLevel(
        R"({"name": "First", "position": [8, 7, 0], "components": {"LevelCoinSpawn": {"_requiredComplete": ["../Last"]}}},
                 {"name": "Last", "position": [14, 7, 0], "components": {"LevelCoinSpawn": {"_requiredComplete": ["../First"]}}},)");
    const auto streaks = [] { return ScoreManager::_pCurrentRun()._pCoinStreaks(); };
    // At 10 she has passed the first coin at 8 but not the one at 14.
    RunTo(10);
    EXPECT_EQ(streaks(), 0);
    RunTo(16);
    // Both spawners are now complete, yet the pair must count as one streak, not two.
    EXPECT_EQ(streaks(), 1);
}

TEST(Coins, AnEmptyPoolWarnsAndSkipsTheRest) {
    // Opened before the level, because the coins are set out while it opens.
    LogCapture log;
    OpenLevel(R"({"position": [8, 20, 0], "components": {"LevelCoinSpawn": {"_spawnWidth": 41, "_spawnLength": 5}}},)");
    EXPECT_TRUE(log.Has("LevelCoinManager > Not enough coins to spawn"));
    // The grid asks for 41 * 5 = 205 coins and the pool holds 200, so the last five are left out.
    // At a height of 20 none of them is collected meanwhile.
    EXPECT_EQ((Spawned<LevelCoin, LevelCoinManager>().size()), 200u);
}

TEST(Coins, FormGridsAndArcs) {
    const auto spawner = MakeComponent<LevelCoinSpawn>(
        R"({"_spawnWidth": 3, "_spawnLength": 5, "_spawnLengthVectorAccel": [0, -2, 0]})");
    // Coin 7 is two steps along and the middle one of three across, hence an x of 2 and a z of 0.
    // The acceleration has bent the line down to -3 by then.
    EXPECT_TRUE(IsNear(spawner->GetSpawnPosition(7), {2, -3, 0}));
    // The grid holds 15 coins, numbered 0 to 14, so 15 is out of range and gives zero.
    EXPECT_TRUE(IsNear(spawner->GetSpawnPosition(15), Vector3(0)));
}

TEST(Obstacles, BreakOnceAndComeBackWhole) {
    OpenLevel();
    const auto point = MakeObject(R"({"position": [9, 6, 2], "components": {"LevelObstacleSpawn": {}}})");
    // The point at 9 lies inside the view from -10 to 10, which is what makes the manager set an
    // obstacle on it.
    const auto spawn = [&] {
        ObstacleManager::_pInstance()->AddSpawnLocations({point->GetComponent<LevelObstacleSpawn>()});
        ObstacleManager::_pInstance()->SetViewPoint(-10, 10);
        RunFrames(2);
    };
    const auto floor = [] { return LevelController::_pInstance()->GetFloorHeightForLane(9, 1, 0.5f); };
    spawn();
    const Ref<LevelObstacle> obstacle = Spawned<LevelObstacle, ObstacleManager>().at(0);
    const Transform& piece = obstacle->Owner().GetComponentInChildren<RigidBody>()->GetTransform();
    // A copy taken while the piece is whole, to compare with after the obstacle has been broken
    // and reused.
    const Vector3 authored = piece.LocalPosition();
    EXPECT_NEAR(floor(), 7.5f, 0.01f);

    obstacle->OnPlayerHit();
    // The broken obstacle stops counting as floor at once, before any frame has run, and leaves
    // the street at 6.5.
    EXPECT_NEAR(floor(), 6.5f, 0.01f);
    RunSeconds(1);
    EXPECT_GT(piece.LocalPosition().x, authored.x + 2);
    // Moving the view away makes the manager take the obstacle back, but not within this call: it
    // is still marked as destroyed, and its object is switched off some frames later.
    ObstacleManager::_pInstance()->SetViewPoint(50, 60);
    EXPECT_TRUE(obstacle->_pIsDestroyed());
    EXPECT_TRUE(RunUntil([&] { return !obstacle->Owner().IsActiveSelf(); }));

    // The pool may hand out other obstacles first, so several are asked for until this one is in
    // use again. The assertion below makes sure that it is.
    for (int i = 0; i < 8; ++i) {
        spawn();
    }
    ASSERT_TRUE(obstacle->Owner().IsActiveSelf());
    EXPECT_TRUE(IsNear(piece.LocalPosition(), authored));
}

TEST(Obstacles, OnlyThoseWithinThePlayersDifficultyAreSetOut) {
    OpenLevel();
    ScoreManager::SetPlayerXp(DifficultyController::GetScoreForDifficultyLevel(2));
    // The level out of reach comes first, while no obstacle stands. In the other order the one set
    // out for level 2 would still be counted.
    for (const auto& [level, isSetOut] : {std::pair(3, false), std::pair(2, true)}) {
        const auto point = MakeObject(fmt::format(
            R"({{"position": [9, 6, 2], "components": {{"LevelObstacleSpawn": {{"_requiredDifficultyLevel": {}}}}}}})",
            level));
        ObstacleManager::_pInstance()->AddSpawnLocations({point->GetComponent<LevelObstacleSpawn>()});
        ObstacleManager::_pInstance()->SetViewPoint(-10, 10);
        EXPECT_EQ((Spawned<LevelObstacle, ObstacleManager>().size()), isSetOut ? 1u : 0u) << level;
    }
}

TEST(LevelSection, AReviveBringsBackFreshTheEnemiesThatWereAliveOnly) {
    OpenLevel(R"({"position": [20, 6.5, 0], "components": {"EnemySpawn": {}, "EnemyWaypoint": {}}},
                 {"position": [26, 6.5, 0], "components": {"EnemySpawn": {}, "EnemyWaypoint": {}}},)");
    const auto points = LevelController::_pInstance()->_pActiveLevelSections()[0]->_pEnemySpawners();
    ASSERT_EQ(points.size(), 2u);
    const Ref<Enemy> living = points[0]->_pSpawnedEnemy();
    const Ref<Enemy> dead = points[1]->_pSpawnedEnemy();
    ASSERT_TRUE(living && dead);
    dead->OnDeath(Axis::RIGHT);
    // Moved away from its spawn point so that its return there can be seen.
    living->GetTransform().Move({-3, 0, 0});

    LevelController::_pInstance()->Revive();
    // The revive takes the living enemy away as well, and the view set next is what brings a new
    // one.
    EXPECT_FALSE(living->_pIsAlive());
    EnemyManager::_pInstance()->SetViewPoint(-100, 100);
    // Asked for again, because the spawner may now hold another enemy than before.
    const Ref<Enemy> again = points[0]->_pSpawnedEnemy();
    ASSERT_TRUE(again && again->_pIsAlive());
    EXPECT_NEAR(again->_pPosition3D().x, points[0]->GetTransform().Position().x, 0.01f);
    // The spawner of the dead one may hold nothing or still the dead enemy, but not a living one.
    EXPECT_FALSE(points[1]->_pSpawnedEnemy() && points[1]->_pSpawnedEnemy()->_pIsAlive());
}

TEST(Pigeons, TakeOffWhenSheComesNear) {
    OpenLevel(R"({"use": "Spawns/Pigeons", "position": [14, 6, 0]},)");
    const Ref<Pigeon> pigeon = Spawned<Pigeon, PigeonManager>().at(0);
    // The game is not yet playing, so she stays at the start, too far away to startle them.
    RunSeconds(1);
    EXPECT_EQ(pigeon->_pState(), Pigeon::eState::IDLE);
    // Five away from the flock's place is near enough. They then leave the ground at 6 and are
    // above 8 within a second and a half.
    PlaceHeroine(9);
    RunSeconds(1.5);
    EXPECT_GT(pigeon->GetTransform().Position().y, 8);
    RunSeconds(4.5);
    EXPECT_EQ(pigeon->_pState(), Pigeon::eState::INACTIVE);
}

TEST(Pigeons, AFlockThatScattersTogetherIsHeardOnce) {
    OpenLevel(R"({"use": "Spawns/Pigeons", "position": [14, 6, 0]},)");
    SoundFacade& sound = *SoundFacade::_pInstance();
    // Long enough to be heard over the half second in which the whole flock takes off.
    ASSERT_GT(sound.GetFirstClipLength("PIGEON_FLOCK_SCATTER"), 0.6f);
    PlaceHeroine(10);
    // The highest count of any frame is kept, because sounds that overlap only briefly would be
    // missed by a look at the end.
    std::size_t mostAtOnce = 0;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        std::size_t atOnce = 0;
        // The scatter sound has two clips, so two birds could overlap with different ones. Both
        // are counted together.
        for (const char* clip : {"PIGEON_FLOCK_SCATTER_1", "PIGEON_FLOCK_SCATTER_2"}) {
            SoundFacade::Sources sources;
            sound.GetAllPlayingAudioSourcesByClipName(clip, sources);
            atOnce +=
                std::ranges::count_if(sources, [](const Ref<AudioSource>& source) { return source->IsPlaying(); });
        }
        mostAtOnce = std::max(mostAtOnce, atOnce);
    }
    // Zero would mean that the flock was not heard at all.
    EXPECT_EQ(mostAtOnce, 1u);
    for (const Ref<Pigeon>& pigeon : Spawned<Pigeon, PigeonManager>()) {
        EXPECT_EQ(pigeon->_pState(), Pigeon::eState::FLYING);
    }
}

TEST(MovingScenery, DrivesOffWhenSheComesAndIsRewoundByARevive) {
    OpenLevel(R"({"use": "Kit/Vehicles/LeavingTaxi", "position": [31, 6, 6]},)");
    const Ref<SceneObject> taxi =
        LevelController::_pInstance()->_pActiveLevelSections()[0]->Owner().Find("LeavingTaxi");
    const Transform& mover = taxi->Find("Mover")->GetTransform();
    // The car starts 14 short of where its path ends, and the end is the zero of its mover.
    EXPECT_TRUE(IsNear(mover.LocalPosition(), {-14, 0, 0}));
    RunTo(25);
    EXPECT_TRUE(IsNear(mover.LocalPosition(), Vector3(0), 0.01f));
    // The rewind happens within the call, with no frame in between.
    LevelController::_pInstance()->Revive();
    EXPECT_TRUE(IsNear(mover.LocalPosition(), {-14, 0, 0}));
}

TEST(MovingScenery, BrakesBeforeTheEndOfItsPathAndIdlesThere) {
    OpenLevel(R"({"use": "Kit/Vehicles/LeavingTaxi", "position": [31, 6, 6]},)");
    const Transform& mover =
        LevelController::_pInstance()->_pActiveLevelSections()[0]->Owner().Find("LeavingTaxi/Mover")->GetTransform();
    // Gives the source only while it plays, so the result serves both as a condition and as the
    // source to examine.
    const auto playing = [](const char* clip) {
        const Ref<AudioSource> source = SoundFacade::_pInstance()->GetPlayingAudioSourceByClipName(clip);
        return source && source->IsPlaying() ? source : nullptr;
    };
    GameStateController::SetGameState(GameStateController::eGameState::PLAYING);
    std::optional<float> leftWhenBraking;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Only the first moment of braking is kept. The path ends at 0 and is approached from
            // below, so at an x of -0.8 there is 0.8 left.
            if (!leftWhenBraking && playing("CAR_BRAKES_1")) {
                leftWhenBraking = -mover.LocalPosition().x;
            }
            return IsNear(mover.LocalPosition(), Vector3(0), 0.001f);
        },
        20));
    ASSERT_TRUE(leftWhenBraking);
    EXPECT_GT(*leftWhenBraking, 0.5f);

    RunSeconds(1);
    // The car has stood still for a second, and its engine goes on with the driving clip, quieter
    // and at a pitch of 0.3 * 1.5 = 0.45.
    const Ref<AudioSource> engine = playing("CAR_MOVING_1");
    ASSERT_TRUE(engine);
    EXPECT_NEAR(engine->Volume(), 0.1f, 0.001f);
    EXPECT_NEAR(engine->pitch, 0.3f * 1.5f, 0.001f);
}

// The section repeats every 32, so there are points at 28, 60 and so on. The comma at the end is
// needed by the array that the text is pasted into.
constexpr std::string_view MAGNET_POINT =
    R"({"position": [28, 7.5, 0], "components": {"LevelPickUpSpawn": {"_allowedPickUpTypes": ["MAGNET"]}}},)";

TEST(PickUps, APowerUpThatWasNeverBoughtStaysAway) {
    OpenLevel(MAGNET_POINT);
    // This takes her past the points at 28 and 60, the second of which does give a bought magnet
    // in the next case.
    RunTo(63);
    EXPECT_FALSE(Player::_pInstance()->_pHasMagnetPowerUp());
}

TEST(PickUps, ABoughtPowerUpAppearsOnceItsTimeHasCome) {
    OpenLevel(MAGNET_POINT);
    MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType::MAGNET);
    // The scene was first loaded before the magnet was unlocked, so it is loaded again to start
    // with the purchase in place.
    Scenes::Load("World_City_Day");
    RunFrames(3);
    // She has passed the point at 28, but too early in the run for a magnet.
    RunTo(31);
    EXPECT_FALSE(Player::_pInstance()->_pHasMagnetPowerUp());
    RunTo(63);
    EXPECT_TRUE(Player::_pInstance()->_pHasMagnetPowerUp());
}

TEST(PickUps, AReplayTimesThemByItsOwnClock) {
    // In view from the start, when no magnet is due yet.
    OpenLevel(R"({"position": [4, 12, 0], "components": {"LevelPickUpSpawn": {"_allowedPickUpTypes": ["MAGNET"]}}},)");
    MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType::MAGNET);
    Scenes::Load("World_City_Day");
    RunFrames(3);
    // Long enough for a magnet to be due, so a clock that kept running through the reset would
    // bring one out at once.
    RunTo(100);
    GameController::_pInstance()->Reset();
    RunFrames(3);
    EXPECT_TRUE((Spawned<LevelPickUp, LevelPickUpManager>().empty()));
    // At a height of 12 the pick-up stays out of her reach, so it is still there to be found.
    RunTo(64);
    EXPECT_FALSE((Spawned<LevelPickUp, LevelPickUpManager>().empty()));
}

TEST(PickUps, EveryHeroineOfTheTokenTableGetsTokens) {
    OpenLevel();
    const Ref<LevelToken> pooled =
        LevelCoinManager::_pInstance()->Owner().Parent()->GetComponentInChildren<LevelToken>(eSearch::INCLUDE_INACTIVE);
    std::set<MetaKyrel::eType> heroines;
    // The heroine of each token is drawn by chance, so thirty draws are made to see every one of
    // the three.
    for (int i = 0; i < 30; ++i) {
        pooled->Spawn({0, 30, 0});
        EXPECT_TRUE(pooled->SetCollected());
        // Each spawn can be collected once, and the next spawn makes the same token collectable
        // again.
        EXPECT_FALSE(pooled->SetCollected());
        heroines.insert(LevelToken::_collectedKyrel->_pType());
    }
    EXPECT_EQ(heroines.size(), 3u);
    GameController::_pInstance()->Reset();
    EXPECT_FALSE(LevelToken::_collectedKyrel);
}

TEST(Difficulty, FollowsThePlayersExperienceInARealGameOnly) {
    MakeComponent<DifficultyController>(
        R"({"_difficultyLevels": {"type": "DifficultyLevels", "_scores": [0, 100, 500]}})");
    StartMetaGame();
    // Checked before the RunFromMain component exists, when level 2 counts as reached whatever the
    // experience.
    EXPECT_TRUE(DifficultyController::IsDifficultyLevelReached(2));
    MakeComponent<BraskoEngine::RunFromMain>();
    ScoreManager::SetPlayerXp(100);
    // An experience equal to a level's score is enough: 100 reaches level 1, while level 2 takes
    // 500.
    EXPECT_TRUE(DifficultyController::IsDifficultyLevelReached(1));
    EXPECT_FALSE(DifficultyController::IsDifficultyLevelReached(2));
    // A level beyond the table takes the last score in it.
    EXPECT_EQ(DifficultyController::GetScoreForDifficultyLevel(7), 500);
}

TEST(Environment, IsTheMissionsUnlessOverridden) {
    StartMetaGame();
    MetaMissionManager::_pActiveMission()->_pEnvironment(eEnvironmentType::TURKEY_NIGHT);
    const auto plain = MakeComponent<EnvironmentDataManager>(R"({"_environmentData": "EnvironmentData"})");
    EXPECT_EQ(plain->_pCurrentEnvironmentSceneName(), "World_Bazaar_Night");
    const auto overridden = MakeComponent<EnvironmentDataManager>(
        R"({"_environmentData": "EnvironmentData", "_isOverideEnvironment": true, "_overrideEnvironment": "TURKEY_DAY"})");
    // The mission is still set to night, so a day here can only come from the override.
    EXPECT_FALSE(overridden->_pIsCurrentEnvironmentNight());
}

TEST(VectorFan, PushesWithinAZoneThatIsOpenToTheLeft) {
    const Ref<VectorFan> fan = MakeComponent<VectorFan>();
    fan->Initialise();
    EXPECT_TRUE(IsNear(fan->GetForceOnPoint({0, 2.9f}), {0, 2.16f}, 0.01f));
    // This point lies as far as 1.5 to the left and is still pushed, whereas 0.6 to the right is
    // already outside.
    EXPECT_GT(fan->GetForceOnPoint({-1.5f, 1}).y, 0);
    // These lie just above the zone, to its right and just below it, and must get no force at all.
    for (const Vector2& outside : {Vector2(0, 3.01f), Vector2(0.6f, 1), Vector2(0, -0.1f)}) {
        EXPECT_TRUE(IsNear(fan->GetForceOnPoint(outside), Vector2(0)));
    }
}

TEST(VectorFan, CarriesHerJumpHigherOverIt) {
    OpenLevel(R"({"use": "Kit/Fan", "position": [12, 6, 0]},)");
    // The height is measured from the street at 6.5. The 75 frames have to cover the whole rise,
    // as the loop does not wait for her to land.
    const auto peakOfJump = [] {
        Player::_pInstance()->OnJumpDown();
        float peak = 0;
        for (int frame = 0; frame < 75; ++frame) {
            RunFrames();
            peak = std::max(peak, Player::_pInstance()->_pPositionXY().y - 6.5f);
        }
        return peak;
    };
    // She takes off 2.5 before the fan at 12, so that the jump carries her over it.
    RunTo(9.5f);
    EXPECT_GT(peakOfJump(), 3.3f);
    // In the next section, well before its fan.
    RunTo(34);
    // Without the fan the jump peaks at about 2.4, so the fan adds at least 0.85. The next fan is
    // at 44, ten ahead of her.
    EXPECT_NEAR(peakOfJump(), 2.4f, 0.05f);
}

} // namespace
