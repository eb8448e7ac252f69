/*
 * Loads each city's gameplay scene with a tiny level made up on the spot, and checks that the pose
 * set there has the same sky as the run. The setup registers the level's templates, starts the
 * meta game and the sound, and loads the scene named by the parameter. The check then compares the
 * Atmosphere on the pose camera with the one on the sun.
 */
#include "engine/render/Atmosphere.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/Store.h"
#include "frontend/world/PoseWorld.h"
#include "meta/MetaTestKit.h"
#include "shell/sound/SoundFacade.h"
#include "shell/startup/RunFromMain.h"
#include "support/TestKit.h"

namespace {

/// Each city's gameplay scene, on its own, with a level of one plain street.
class PoseSetsTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The templates have to be registered before the scene loads, since the level is built
        // from them. Two streets at 0 and 16 fill the section's width of 32, which both waypoint
        // paths also span.
        AddContent("templates/Flat.json", R"({"use": "Kit/Section", "set": {"LevelSection._width": 32,
            "CameraPath/WaypointPath.waypoints": [[0, 7.5, 0], [32, 7.5, 0]],
            "HeliPath/WaypointPath.waypoints": [[0, 12, 0], [32, 12, 0]]}, "children": [
            {"use": "Kit/Street16", "position": [0, 6, -1]}, {"use": "Kit/Street16", "position": [16, 6, -1]},
            {"use": "Kit/RevivePoint", "position": [3, 6.5, 0]}]})");
        AddContent("templates/Levels/Easy.json", R"({"components": {"LevelController": {}},
            "set": {"LevelController._FTUEStartStyle": "Style"}, "children": [{"name": "Style",
            "components": {"LevelSectionStyle": {"_isStartStyle": true, "_nextStyles": ["."]}},
            "children": [{"name": "A", "use": "Flat"}, {"name": "B", "use": "Flat"}]}]})");
        Store::SetInt("IsGameFTUEComplete", 1);
        StartMetaGame();
        MakeComponent<BraskoEngine::RunFromMain>();
        SoundFacade::_pInstance()->Initialise();
        Scenes::Load(GetParam());
        RunFrames(3);
    }
};

// The results and the revive screen show the pose set: they stand in the city of the run, by day or at night as it was.
TEST_P(PoseSetsTest, TheSetOnWhichSheStandsAfterwardsHasTheSkyOfTheRun) {
    // Asserted, because the next line dereferences the instance.
    ASSERT_TRUE(PoseWorld::_pInstance());
    const Ref<SceneObject> poseCamera = PoseWorld::_pInstance()->Owner().Find("PoseCamera");
    const Atmosphere& pose = *poseCamera->GetComponent<Atmosphere>();
    const Atmosphere& run = *SceneTree::Find("Sun")->GetComponent<Atmosphere>();
    EXPECT_EQ(pose.skyTop, run.skyTop);
    EXPECT_EQ(pose.skyHorizon, run.skyHorizon);
    EXPECT_EQ(pose.night, run.night);
}

// Each city comes by day and by night, so a pose set fixed to one time of day would fail.
INSTANTIATE_TEST_SUITE_P(Cities, PoseSetsTest,
                         testing::Values("World_City_Day", "World_City_Night", "World_Bazaar_Day",
                                         "World_Bazaar_Night"));

} // namespace
