/*
 * Exercises scene loading from the call that asks for a scene to the callback that reports how it
 * went. The fixture writes two empty scenes into a test folder, and its loader's callback appends
 * the scene's name with a plus or a minus to one string, so a single comparison checks outcome,
 * order and number of reports. Frames are stepped by hand, because a load spans several of them.
 * The later tests go through the static default loader, and the last one covers looking up scene
 * objects by a registered name.
 */
#include "shell/scenes/SceneLoader.h"

#include "engine/device/Folders.h"
#include "shell/files/FileHelper.h"
#include "shell/scenes/DefaultSceneLoader.h"
#include "shell/scenes/SceneObjectReference.h"
#include "support/TestKit.h"

namespace {

class SceneLoading : public testing::Test {
protected:
    SceneLoading() {
        Folders::SetPersistent(TestFolder());
        for (const char* name : {"A", "B"}) {
            AddContent(fmt::format("scenes/{}.json", name), R"({"objects": []})");
        }
    }

    // Returns what the loader answers at once, while the outcome arrives in results, possibly
    // frames later. The name is captured by value because the argument is often a temporary that
    // is gone by then.
    bool Load(const std::string& name) {
        loader->levelName = name;
        return loader->AttemptLoadLevel([this, name](bool success) { results += name + (success ? "+" : "-"); });
    }

    Ref<SceneLoader> loader = MakeComponent<SceneLoader>();
    std::string results;
};

TEST_F(SceneLoading, WaitsTwoFramesAndLoadsALoadedSceneOnlyWhenForced) {
    EXPECT_TRUE(Load("A"));
    RunFrames(2);
    EXPECT_EQ(results, "");
    RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "A");
    // False means that no new load was begun, yet the callback still reports success within the
    // call, which gives the second "A+".
    EXPECT_FALSE(Load("A"));
    EXPECT_EQ(results, "A+A+");
    loader->forceLoadIfAlreadyLoaded = true;
    EXPECT_TRUE(Load("A"));
}

TEST_F(SceneLoading, OfOverlappingLoadsOnlyTheLastSucceeds) {
    Load("A");
    RunFrames(1);
    // Asking for B fails A's request on the spot. A's scene still arrives two frames later, but
    // its callback must not run a second time, so the string stays "A-" until B is in.
    Load("B");
    EXPECT_EQ(results, "A-");
    RunFrames(2);
    EXPECT_TRUE(SceneLoader::IsSceneLoadedLast("A"));
    EXPECT_EQ(results, "A-");
    RunFrames(2);
    EXPECT_EQ(results, "A-B+");
    EXPECT_FALSE(SceneLoader::IsSceneLoaded("A"));
}

TEST_F(SceneLoading, AMissingSceneFailsAndIsNotListed) {
    LogCapture log;
    // Without async the failure is reported inside the call, so no frames are run before the
    // checks.
    loader->loadAsync = false;
    Load("Nowhere");
    EXPECT_TRUE(log.TookError("Nowhere"));
    EXPECT_EQ(results, "Nowhere-");
    EXPECT_FALSE(DefaultSceneLoader::ReloadLevel());
}

TEST_F(SceneLoading, LoadsFromABundleAndReportsABrokenOne) {
    loader->assetbundle = true;
    // An absent bundle is refused at once, whereas a file that exists is accepted and found to be
    // broken only later. Both end in a minus.
    EXPECT_FALSE(Load("Absent"));
    FileHelper::WriteTextFile(TestFolder() / "Android/Broken.assetbundle", "not a bundle");
    FileHelper::WriteTextFile(TestFolder() / "Android/Packed.assetbundle",
                              R"({"scenes": {"Packed": {"objects": []}}})");

    EXPECT_TRUE(Load("Broken"));
    EXPECT_TRUE(RunUntil([&] { return results == "Absent-Broken-"; }));
    EXPECT_TRUE(Load("Packed"));
    EXPECT_TRUE(RunUntil([&] { return results.ends_with("Packed+"); }));
    EXPECT_EQ(Scenes::ActiveName(), "Packed");
    RunFrames(2);
    EXPECT_FALSE(Scenes::Exists("Packed"));
}

TEST_F(SceneLoading, TheDefaultLoaderCanWaitForTheStartUpJobs) {
    const auto stuck = MakeComponent<InitialisationProxy>();
    // Loading A would otherwise destroy the unfinished job along with the old scene, and nothing
    // would be left to hold the completion back.
    stuck->Owner().KeepAcrossScenes();
    bool isComplete = false;
    DefaultSceneLoader::LoadLevel("A", {.waitsForStartUpJobs = true}, [&] { isComplete = true; });
    RunFrames(10);
    EXPECT_TRUE(SceneLoader::IsSceneLoaded("A"));
    EXPECT_FALSE(isComplete);
    Destroy(stuck);
    RunFrames(2);
    EXPECT_TRUE(isComplete);
}

TEST_F(SceneLoading, TheDefaultLoaderTellsAFailureFromALoadTakenOver) {
    LogCapture log;
    const auto record = [this](const char* outcome) { return Callback<>([this, outcome] { results += outcome; }); };
    DefaultSceneLoader::LoadLevel("A", {}, record("A done "), record("A failed "));
    DefaultSceneLoader::LoadLevel("Nowhere", {}, record("Nowhere done "), record("Nowhere failed "));
    RunFrames(5);
    // The first load was taken over, which is no failure of it.
    EXPECT_EQ(results, "A done Nowhere failed ");
    EXPECT_TRUE(log.TookError("Nowhere"));
    // Without a failure handler, the completion is called all the same.
    DefaultSceneLoader::LoadLevel("Nowhere", {}, record("done"));
    RunFrames(5);
    EXPECT_EQ(results, "A done Nowhere failed done");
    EXPECT_TRUE(log.TookError("Nowhere"));
}

TEST(SceneObjectReference, ARefusedDuplicateLeavesTheNameToItsHolder) {
    LogCapture log;
    const auto first = MakeComponent<SceneObjectReference>(R"({"_nameOverride": "Gate"})");
    const auto second = MakeComponent<SceneObjectReference>(R"({"_nameOverride": "Gate"})");
    EXPECT_TRUE(log.TookError("Already registered reference named 'Gate'"));
    // Destroying the refused duplicate must not unregister the name, which still belongs to the
    // first object.
    DestroyNow(second);
    EXPECT_EQ(SceneObjectReference::FindComponent<Transform>("Gate"), &first->GetTransform());
    DestroyNow(first);
    EXPECT_FALSE(SceneObjectReference::FindGameObject("Gate"));
}

} // namespace
