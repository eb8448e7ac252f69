#include "desktop/stand_ins/AndroidStandIn.h"
#include "desktop/stand_ins/publisher/PublisherStandIn.h"
#include "engine/canvas/Button.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/SceneTree.h"
#include "foundation/singletons/Facades.h"
#include "services/publisher/Screen_GDPRConsent.h"
#include "shell/startup/InitialisationObject.h"
#include "support/TestKit.h"
#include "ui/screens/ScreenFacade.h"

namespace {

/// The screens' templates, but for the loading screen, which the boot scene shows from its first frame.
std::vector<std::string> MadeScreenTemplates() {
    std::vector<std::string> paths = Resources::List(SceneObject::StaticType(), "Screens");
    std::erase(paths, "Screens/Screen_Loading");
    return paths;
}

// The job must exist as a child of that object, since neither lookup is checked before use.
bool IsFinished(std::string_view job) {
    return SceneTree::Find("Initialisation")->Find(job)->GetComponent<InitialisationObject>()->_pIsFinished();
}

bool HasStarted(std::string_view job) {
    const Ref<InitialisationObject> proxy =
        SceneTree::Find("Initialisation")->Find(job)->GetComponent<InitialisationObject>();
    return proxy->_pInitialisationState() != InitialisationState::WAITING_TO_START;
}

bool IsConsentShowing() {
    // The instance is tested first because this is polled from the start of the boot, when the box
    // may not have been made yet.
    return Screen_GDPRConsent::_pInstance() && Screen_GDPRConsent::_pInstance()->_pIsShowing();
}

class BootScreensTest : public testing::Test {
protected:
    void SetUp() override {
        AndroidStandIn::Install();
        PublisherStandIn::Install();
        ASSERT_TRUE(Scenes::Load(Scenes::BOOT));
    }

    static ScreenFacade& Facade() { return *Facades<ScreenFacade>::Instance(); }
};

TEST_F(BootScreensTest, TheBootSceneReadsNoTemplateOfAScreenThatItDoesNotShow) {
    // Guards the loop below, which would pass without checking anything if the list came back
    // empty.
    ASSERT_GT(MadeScreenTemplates().size(), 20u);
    for (const std::string& path : MadeScreenTemplates()) {
        EXPECT_FALSE(Resources::IsLoaded(SceneObject::StaticType(), path)) << path;
    }
}

TEST_F(BootScreensTest, TheConsentBoxShowsBeforeTheOtherScreensAreMade) {
    ASSERT_TRUE(RunUntil(IsConsentShowing, 1));
    EXPECT_FALSE(IsFinished("Screens"));
    EXPECT_FALSE(Facade().FindScreen("ScreenLayer_Dialogue"));
    EXPECT_FALSE(Resources::IsLoaded(SceneObject::StaticType(), "Screens/ScreenLayer_Dialogue"));
}

TEST_F(BootScreensTest, WhatFollowsAQuickAnswerStillWaitsForEveryScreen) {
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SceneTree::Find("Yes")); }, 1));
    SceneTree::Find("Yes")->GetComponent<Button>()->Click();
    for (double waited = 0; !IsFinished("HQLoader"); waited += TEST_FRAME) {
        ASSERT_LT(waited, 30);
        for (const char* job : {"Ads", "GameServices", "Tutorials", "InternetCheck", "HQLoader"}) {
            // Checked on every frame: a job has either not started or the screens are finished.
            // One that jumps the queue for a single frame is caught, and the message tells when.
            ASSERT_TRUE(!HasStarted(job) || IsFinished("Screens")) << job << " after " << waited << " s";
        }
        RunFrames();
    }

    // Every screen is there, made from its template, and put away unless it shows.
    for (const std::string& path : MadeScreenTemplates()) {
        // Screens are looked up by the last part of the path, so "Screens/ScreenLayer_Dialogue" is
        // found as "ScreenLayer_Dialogue".
        const Ref<ScreenBase> screen = Facade().FindScreen(std::filesystem::path(path).filename().string());
        ASSERT_TRUE(screen) << path;
        EXPECT_EQ(screen->GetType().Name(), Resources::Load<ScreenBase>(path)->GetType().Name()) << path;
        EXPECT_EQ(screen->Owner().IsActiveSelf(), screen->_pIsShowing()) << path;
    }
}

} // namespace
