#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "inrun_ui/HudTestKit.h"
#include "inrun_ui/hud/HUDBlackFade.h"
#include "inrun_ui/hud/HUDFTUEButton.h"
#include "inrun_ui/hud/HUDHealthUnit.h"
#include "inrun_ui/hud/HUDProgressBar.h"
#include "inrun_ui/hud/HUDReticule.h"
#include "inrun_ui/hud/legacy/HUDDamageBorder_OLD.h"
#include "inrun_ui/hud/legacy/HUDLevelStart_OLD.h"
#include "meta/MetaTestKit.h"

namespace {

Ref<Image> ImageAt(const Component& root, std::string_view path) {
    return root.Owner().Find(path)->GetComponent<Image>();
}

TEST(HUDProgressBar, FollowsTheMissionAndMarksItsObjective) {
    StartMetaGame();
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    mission->_pCountTarget(5);
    const auto bar = MakeFromTemplate<HUDProgressBar>("HUD/ObjectiveBar");
    const RectTransform& fill = ImageAt(*bar, "Fill")->GetRect();
    const float fullWidth = fill.Width();

    bar->SetState(HUDProgressBar::eState::TRACK_PROGRESS);
    mission->AddToCount(2);
    RunFrames();
    EXPECT_EQ(TextAt(*bar, "Label"), "2/5");
    EXPECT_FLOAT_EQ(fill.Width(), 0.4f * fullWidth);

    mission->SetState(MetaMission::eState::OBJECTIVE_COMPLETE);
    RunFrames();
    EXPECT_EQ(bar->_pState(), HUDProgressBar::eState::COMPLETE_ANIMATING);
    RunSeconds(1.1);
    EXPECT_EQ(bar->_pState(), HUDProgressBar::eState::COMPLETE);
}

TEST(HUDProgressBar, AMissionWithoutACountLeavesItEmpty) {
    StartMetaGame();
    MetaMissionManager::_pActiveMission()->_pCountTarget(0);
    const auto bar = MakeFromTemplate<HUDProgressBar>("HUD/ObjectiveBar");
    bar->SetState(HUDProgressBar::eState::TRACK_PROGRESS);
    EXPECT_EQ(ImageAt(*bar, "Fill")->GetRect().Width(), 0);
}

TEST(HUDReticule, LocksOnAndShowsTheHealthThatIsLeft) {
    const auto reticle = MakeFromTemplate<HUDReticule>("HUD/Reticle");
    const auto aim = [reticle](float timer, float health, float maxHealth) {
        RunFrames();
        reticle->SetTarget({0.8f, 0.5f}, true, timer, nullptr, true, health, maxHealth);
    };
    const auto segments = [reticle] { return reticle->Owner().GetComponentsInChildren<HUDHealthUnit>().size(); };
    const RectTransform& block = RectTransform::Of(*reticle->Owner().Find("Block"));

    aim(0, 2.2f, 4);
    EXPECT_EQ(block.LocalScale().x, 3);
    EXPECT_EQ(segments(), 3u);
    EXPECT_FLOAT_EQ(ImageAt(*reticle, "Block/Health/Fill")->FillAmount(), 35.0f / 360);

    for (int i = 0; i < 10; ++i) {
        aim(1, 1, 4);
    }
    EXPECT_TRUE(IsNear(block.AnchorMin(), Vector2(0.8f, 0.5f)));
    EXPECT_EQ(ImageAt(*reticle, "Block/Sight")->GetColor().ToHex(), "FF5A5FFF");
    EXPECT_EQ(segments(), 3u) << "the lost ones are still going out";
    RunSeconds(0.3);
    EXPECT_EQ(segments(), 1u);

    aim(1, 1, 0);
    EXPECT_EQ(segments(), 0u);
}

TEST(HUDBlackFade, HoldsBlackUntilItIsFadedOutOnGameTime) {
    const auto fade = MakeObject(R"({"rect": {}, "components": {"Image": {}, "HUDBlackFade": {"_black": "."}}})")
                          ->GetComponent<HUDBlackFade>();
    fade->FadeToTransparent(1);
    fade->SetOpaque();
    RunSeconds(0.5);
    EXPECT_TRUE(fade->_pFullyOpaque());

    fade->FadeToTransparent(1);
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_TRUE(fade->_pFullyOpaque());
    Time::SetScale(1);
    RunSeconds(1.1);
    EXPECT_FALSE(fade->GetComponent<Image>()->IsEnabled());
}

TEST(HUDFTUEButton, CyclesByItselfAndKeepsAMessageThatIsShowing) {
    const auto hint = MakeFromTemplate<HUDFTUEButton>("HUD/Hint");
    hint->DoAutoCycle(6);
    RunSeconds(5.9);
    EXPECT_EQ(ImageAt(*hint, "Frame")->Alpha(), 0);
    RunSeconds(1);
    EXPECT_EQ(ImageAt(*hint, "Frame")->Alpha(), 1);
    RunSeconds(1.6);
    EXPECT_FALSE(hint->Owner().IsActiveSelf());

    hint->ShowIcon("first");
    hint->ShowIcon("second");
    EXPECT_EQ(TextAt(*hint, "Label"), "first");
}

TEST(LegacyHud, TheStartCountdownAndTheDamageBorderFade) {
    const auto object = MakeObject(R"({"rect": {}, "components": {
        "Label": {}, "HUDLevelStart_OLD": {"_countdownText": "."}, "Image": {}, "HUDDamageBorder_OLD": {}}})");
    HUDLevelStart_OLD::_pInstance()->SetCountdownProgress(0.95f);
    EXPECT_EQ(object->GetComponent<Label>()->Text(), "GO!");
    EXPECT_NEAR(object->GetComponent<Label>()->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.5f, 1e-4f);

    HUDDamageBorder_OLD::_pInstance()->AddDamage(3);
    RunSeconds(3.9);
    EXPECT_TRUE(object->GetComponent<Image>()->IsEnabled());
    RunSeconds(0.2);
    EXPECT_FALSE(object->GetComponent<Image>()->IsEnabled());
}

} // namespace
