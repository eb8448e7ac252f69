/*
 * Checks the records and the order behind the tutorials: the jump tutorial's stages and stored
 * flag, the key of each front-end tutorial, the sequencer that lets one stage run at a time, and
 * the highlight that lifts a control above the overlay. Setting the manager's tutorial state asks
 * the sequencer for a stage, and the stage's completion callback frees it for the next. Small
 * counting stages, built from JSON, show which requests got through.
 */
#include "engine/canvas/Canvas.h"
#include "engine/storage/Store.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "inrun_ui/tutorials/FTUEHighlight.h"
#include "inrun_ui/tutorials/FrontEndFtueManager.h"
#include "inrun_ui/tutorials/OnboardingManager.h"
#include "meta/MetaTestKit.h"
#include "services/ServicesTestKit.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/sound/SoundFacade.h"
#include "support/TestKit.h"

#include <nlohmann/json.hpp>

namespace {

using eFTUEState = OnboardingManager::eFTUEState;
using eStage = ActionPhaseFTUEController::eStage;

/// A tutorial stage that only counts its beginnings, and ends when told to or at once.
class CountedStage : public Component, public FrontEndFtueManager::IFTUEStage {
    ENGINE_TYPE(CountedStage, Component)

public:
    // Willing at any time, so a refusal seen in these tests comes from the sequencer and not from
    // the stage.
    bool _pCanBeginStage() const override { return true; }
    void BeginStage(Callback<> onStageComplete) override {
        ++begun;
        // Stored before the early end below, which calls it.
        _onComplete = std::move(onStageComplete);
        if (_endsAtOnce) {
            End();
        }
    }
    // Needs a BeginStage before it, as that is what supplies the callback.
    void End() { _onComplete.Take()(); }

    int begun = 0;

private:
    Callback<> _onComplete;
    bool _endsAtOnce = false;
};

// Makes the private flag known by name, so that the JSON of a test object can set it.
ENGINE_DESCRIBE(CountedStage, type) {
    type.Field("_endsAtOnce", &CountedStage::_endsAtOnce);
}

/// The sequencer with four stages; the last one ends within its beginning.
FrontEndFtueManager& MakeSequencer() {
    // Each script entry names a child object and the component on it. The children are named after
    // their place in the list, so a stage's number is also its object's name.
    MakeObject(
        R"({"components": {"FrontEndFtueManager": {"_ftueStageScripts": ["0:CountedStage", "1:CountedStage", "2:CountedStage", "3:CountedStage"]}},
        "children": [{"name": "0", "components": {"CountedStage": {}}}, {"name": "1", "components": {"CountedStage": {}}},
                     {"name": "2", "components": {"CountedStage": {}}},
                     {"name": "3", "components": {"CountedStage": {"_endsAtOnce": true}}}]})");
    return *FrontEndFtueManager::_pInstance();
}

// Finds a stage by that shared number and name; MakeSequencer must have run first.
CountedStage& StageAt(int index) {
    return *FrontEndFtueManager::_pInstance()->Owner().Find(std::to_string(index))->GetComponent<CountedStage>();
}

TEST(ActionPhaseFTUEController, OnlyAStoredOneMeansTheTutorialIsDone) {
    Store::SetInt(ActionPhaseFTUEController::GAME_FTUE_COMPLETE_PREF, 1);
    EXPECT_EQ(ActionPhaseFTUEController::_pStage(), eStage::COMPLETE);

    ActionPhaseFTUEController::Reset();
    // The key is spelled out, which pins the name that players' saves use. The default of -1 tells
    // a stored 0 from a missing key: Reset writes the value and does not delete it.
    EXPECT_EQ(Store::GetInt("IsGameFTUEComplete", -1), 0);
    // A value other than 0 and 1 reads as not done, so the tutorial starts from its beginning.
    Store::SetInt("IsGameFTUEComplete", 2);
    EXPECT_EQ(ActionPhaseFTUEController::_pStage(), eStage::START);
    EXPECT_TRUE(ActionPhaseFTUEController::_pIsGameFTUEActive());
}

TEST(ActionPhaseFTUEController, TheDevelopersResetWaitsUntilNoRunIsLoaded) {
    Store::SetInt("IsGameFTUEComplete", 1);
    // The controller's existence is what stands for a loaded run. While it lives, Reset leaves the
    // stored 1 alone.
    const Ref<SceneObject> run = MakeObject(R"({"components": {"ActionPhaseFTUEController": {}}})");
    ActionPhaseFTUEController::Reset();
    EXPECT_EQ(Store::GetInt("IsGameFTUEComplete"), 1);
    EXPECT_TRUE(ActionPhaseFTUEController::_pIsGameFTUEComplete());

    // Destroyed at once, not at the end of a frame, as the next Reset follows without a frame
    // between.
    DestroyNow(run);
    ActionPhaseFTUEController::Reset();
    EXPECT_EQ(Store::GetInt("IsGameFTUEComplete"), 0);
    EXPECT_FALSE(ActionPhaseFTUEController::_pIsGameFTUEComplete());
}

TEST(ActionPhaseFTUEController, ReportsEachChangeOfStageAndSavesTheEnd) {
    PublisherStandIn::Install();
    MakeComponent<ProjectAnalyticsFacade>();
    StartMetaGame();
    SoundFacade::_pInstance()->Initialise();
    // Starts recording once the services are set up and before the tutorial exists, so the list
    // below holds the tutorial's own events.
    JavaCalls events{"logEvent"};
    ActionPhaseFTUEController& tutorial = *MakeComponent<ActionPhaseFTUEController>();
    ASSERT_EQ(ActionPhaseFTUEController::_pStage(), eStage::START);

    // Six calls give four reports. The repeated JUMP_START is no change and reports nothing, the
    // two slow-motion stages yield one report between them, and the later JUMP_START counts again
    // because another stage came in between.
    for (const eStage stage : {eStage::JUMP_START, eStage::JUMP_START, eStage::JUMP_SLOWMO_FADE,
                               eStage::JUMP_SLOWMO_COMPLETE, eStage::JUMP_START, eStage::COMPLETE}) {
        tutorial.SetState(stage);
    }
    std::vector<std::string> steps;
    for (const std::string& parameters : events.Texts(2)) {
        // An event without a step name would add an empty string and so fail the comparison
        // instead of passing unseen.
        steps.push_back(Json::parse(parameters).value("tutorialStepName", ""));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"JUMP_START", "JUMP_1_COMPLETE", "JUMP_START", "TUTORIAL_COMPLETE"}));
    EXPECT_EQ(Store::GetInt("IsGameFTUEComplete"), 1);

    // Only a run that is playing may be slowed.
    tutorial.SetTimeScale(0.5f);
    EXPECT_EQ(tutorial._pTimeScale(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(OnboardingManager, ATutorialIsToDoUntilItsKeyHoldsOne) {
    // Only 1 means done: 0 and 2 both leave the tutorial to do.
    for (const auto& [stored, isToDo] : {std::pair{0, true}, {1, false}, {2, true}}) {
        Store::SetInt("FTUE_Rifle_License", stored);
        EXPECT_EQ(OnboardingManager::GetFTUEProgress(eFTUEState::FTUE_RIFLE_LICENSE), isToDo) << stored;
    }
    // Nothing was stored for these. COMPLETE and INVALID are not tutorials, yet they too answer
    // that there is something to do, so a caller cannot tell them apart by this result.
    EXPECT_TRUE(OnboardingManager::GetFTUEProgress(eFTUEState::FTUE_DAILY_MISSIONS));
    EXPECT_TRUE(OnboardingManager::GetFTUEProgress(eFTUEState::COMPLETE));
    EXPECT_TRUE(OnboardingManager::GetFTUEProgress(eFTUEState::INVALID));

    OnboardingManager::SaveFTUEProgress(eFTUEState::FTUE_TROPHY_ROAD_RETURN, 1);
    // The stored key is shorter than the state's name, so it cannot be derived from the enum.
    EXPECT_EQ(Store::GetInt("FTUE_TR_Return"), 1);
    const std::size_t keys = Store::Keys().size();
    OnboardingManager::SaveFTUEProgress(eFTUEState::COMPLETE, 1);
    // COMPLETE has no key of its own; an unchanged number of keys shows that saving it wrote no
    // stray entry.
    EXPECT_EQ(Store::Keys().size(), keys);
}

TEST(FrontEndFtueManager, RunsOneStageAtATimeAndForgetsTheRefusedOnes) {
    EXPECT_EQ(OnboardingManager::_pFtueState(), eFTUEState::INVALID);
    MakeSequencer();
    OnboardingManager::_pFtueState(eFTUEState::FTUE_WELCOME);
    // Setting the state is enough to begin the stage: FTUE_WELCOME starts stage 0, and
    // FTUE_TROPHY_ROAD_RETURN belongs to stage 2.
    EXPECT_EQ(StageAt(0).begun, 1);

    // Another tutorial cannot take over, so the running one still finds its own state current.
    OnboardingManager::_pFtueState(eFTUEState::FTUE_TROPHY_ROAD_RETURN);
    EXPECT_EQ(StageAt(2).begun, 0);
    EXPECT_EQ(OnboardingManager::_pFtueState(), eFTUEState::FTUE_WELCOME);

    StageAt(0).End();
    EXPECT_EQ(StageAt(2).begun, 0) << "a refused request is not kept for later";
    OnboardingManager::_pFtueState(eFTUEState::COMPLETE);
    EXPECT_EQ(OnboardingManager::_pFtueState(), eFTUEState::COMPLETE);

    // One past the last stage.
    EXPECT_FALSE(FrontEndFtueManager::_pInstance()->BeginNextFTUEStage(4));
    OnboardingManager::_pFtueState(eFTUEState::FTUE_TROPHY_ROAD_RETURN);
    // The same request that was refused above is accepted now that stage 0 has ended, and the
    // count of 1 shows that it began only this once.
    EXPECT_EQ(StageAt(2).begun, 1);
}

TEST(FrontEndFtueManager, AStageThatEndsAsItBeginsLetsTheNextOneIn) {
    FrontEndFtueManager& sequencer = MakeSequencer();
    // Stage 3 calls its completion callback before this call returns. A sequencer that marked the
    // stage as running only after beginning it would stay busy and refuse stage 1.
    EXPECT_TRUE(sequencer.BeginNextFTUEStage(3));
    EXPECT_TRUE(sequencer.BeginNextFTUEStage(1));
    EXPECT_EQ(StageAt(3).begun, 1);
    EXPECT_EQ(StageAt(1).begun, 1);
}

TEST(FTUEHighlight, LiftsAControlAboveTheOverlayAndDropsOnlyTheLatestFlash) {
    MakeObject(R"({"components": {"FTUEHighlight": {"_flashFX": "@Tutorial/Flash"}}})");
    FTUEHighlight& highlight = *FTUEHighlight::_pInstance();
    const Ref<SceneObject> first = MakeObject(R"({"rect": {}, "components": {"Image": {}, "Button": {}}})");
    const Ref<SceneObject> second = MakeObject(R"({"rect": {}, "components": {"Image": {}, "Button": {}}})");
    highlight.HighlightFTUEObject(*first, true);
    highlight.HighlightFTUEObject(*second, true);

    // The control gets a canvas of its own, with a sorting layer and order that override its
    // parent's, and a raycaster beside it. Both were absent from the JSON, so cancelling can
    // remove them again.
    const Ref<Canvas> canvas = first->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->OverridesSorting());
    EXPECT_EQ(canvas->SortingLayer(), "FTUE");
    EXPECT_EQ(canvas->SortingOrder(), 3);
    EXPECT_TRUE(first->GetComponent<Raycaster>());
    // The only child is the flash effect, since the control was made without children.
    ASSERT_EQ(first->Children().size(), 1u);

    highlight.CancelHighlightFTUEObject(*first);
    EXPECT_FALSE(first->GetComponent<Canvas>());
    EXPECT_FALSE(first->GetComponent<Raycaster>());
    EXPECT_EQ(first->Children().size(), 1u) << "the first flash stays where it is";
    // Cancelling the first control takes away the second one's flash, because only the latest
    // flash is remembered. The second control keeps its canvas and so stays lifted.
    EXPECT_TRUE(second->Children().empty());
    EXPECT_TRUE(second->GetComponent<Canvas>());
}

} // namespace
