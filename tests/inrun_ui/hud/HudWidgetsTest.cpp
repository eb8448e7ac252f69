/*
 * Tests the HUD's widgets one at a time, without booting the game: each is made from its template
 * or from a few lines of JSON, driven through its own methods, and read back from its labels,
 * images and transforms. The tests that need a mission call StartMetaGame first. Animations are
 * checked by running time to a point on the way and then to one just past the end, so the order
 * and lengths of the RunSeconds calls add up to a timeline. Widgets reached through _pInstance
 * need their object made before the first call.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Sprite.h"
#include "engine/resources/ContentFolder.h"
#include "inrun_ui/HudTestKit.h"
#include "inrun_ui/hud/HUDBlackFade.h"
#include "inrun_ui/hud/HUDBoostIcon.h"
#include "inrun_ui/hud/HUDFTUEButton.h"
#include "inrun_ui/hud/HUDHealthUnit.h"
#include "inrun_ui/hud/HUDMissionStatus.h"
#include "inrun_ui/hud/HUDProgressBar.h"
#include "inrun_ui/hud/HUDReticule.h"
#include "inrun_ui/hud/legacy/FillBar_OLD.h"
#include "inrun_ui/hud/legacy/HUDAmmo_OLD.h"
#include "inrun_ui/hud/legacy/HUDDamageBorder_OLD.h"
#include "inrun_ui/hud/legacy/HUDDiamonds_OLD.h"
#include "inrun_ui/hud/legacy/HUDLevelStart_OLD.h"
#include "inrun_ui/hud/legacy/HUDLives_OLD.h"
#include "inrun_ui/hud/legacy/HUDMoney_OLD.h"
#include "inrun_ui/hud/legacy/HUDReloading_OLD.h"
#include "inrun_ui/hud/legacy/HUDTempScoreBox.h"
#include "meta/MetaTestKit.h"

namespace {

// The result is used unchecked by the callers, so the path must lead to an object with an Image.
Ref<Image> ImageAt(const Component& root, std::string_view path) {
    return root.Owner().Find(path)->GetComponent<Image>();
}

TEST(HUDProgressBar, FollowsTheMissionAndMarksItsObjective) {
    StartMetaGame();
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    mission->_pCountTarget(5);
    const auto bar = MakeFromTemplate<HUDProgressBar>("HUD/ObjectiveBar");
    const RectTransform& fill = ImageAt(*bar, "Fill")->GetRect();
    // The full width has to be read before tracking begins, as the bar shows progress by resizing
    // this same rect.
    const float fullWidth = fill.Width();

    bar->SetState(HUDProgressBar::eState::TRACK_PROGRESS);
    mission->AddToCount(2);
    RunFrames();
    EXPECT_EQ(TextAt(*bar, "Label"), "2/5");
    // Two of five is 0.4 of the full width.
    EXPECT_FLOAT_EQ(fill.Width(), 0.4f * fullWidth);

    mission->SetState(MetaMission::eState::OBJECTIVE_COMPLETE);
    RunFrames();
    EXPECT_EQ(bar->_pState(), HUDProgressBar::eState::COMPLETE_ANIMATING);
    // The state moves on to COMPLETE by itself once the animation is over, which must take no
    // longer than 1.1 seconds.
    RunSeconds(1.1);
    EXPECT_EQ(bar->_pState(), HUDProgressBar::eState::COMPLETE);
}

TEST(HUDProgressBar, AMissionWithoutACountLeavesItEmpty) {
    StartMetaGame();
    // With a target of zero the share done would be 0 / 0. The width must come out as exactly 0,
    // and a NaN would fail the comparison as well.
    MetaMissionManager::_pActiveMission()->_pCountTarget(0);
    const auto bar = MakeFromTemplate<HUDProgressBar>("HUD/ObjectiveBar");
    bar->SetState(HUDProgressBar::eState::TRACK_PROGRESS);
    EXPECT_EQ(ImageAt(*bar, "Fill")->GetRect().Width(), 0);
}

TEST(HUDMissionStatus, AnnouncesTheCompleteMissionOverFourSecondsOfRealTime) {
    StartMetaGame();
    const auto status = MakeFromTemplate<HUDMissionStatus>("HUD/MissionStatus");
    const Ref<SceneObject> complete = status->Owner().Find("Complete");
    const auto bar = status->Owner().Find("Bar")->GetComponent<HUDProgressBar>();
    status->SetState(HUDMissionStatus::eState::IN_PROGRESS);
    EXPECT_EQ(bar->_pState(), HUDProgressBar::eState::TRACK_PROGRESS);
    EXPECT_FALSE(complete->IsActiveSelf());

    // With the time scale at 0 game time stands still, so the announcement can only move on if it
    // counts real time.
    Time::SetScale(0);
    status->SetState(HUDMissionStatus::eState::MISSION_COMPLETE);
    EXPECT_TRUE(complete->IsActiveSelf());
    EXPECT_EQ(complete->GetComponent<CanvasGroup>()->Alpha(), 0);
    RunSeconds(2);
    EXPECT_EQ(complete->GetComponent<CanvasGroup>()->Alpha(), 1);
    // This brings the total to 4.1 seconds, just past the end: the text has faded out again and is
    // left at 1.3 times its size.
    RunSeconds(2.1);
    EXPECT_EQ(complete->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_NEAR(complete->GetTransform().LocalScale().x, 1.3f, 1e-4f);

    // OFF has to hide both parts, the announcement and the bar.
    status->SetState(HUDMissionStatus::eState::OFF);
    EXPECT_FALSE(complete->IsActiveSelf());
    EXPECT_FALSE(bar->Owner().IsActiveSelf());
}

TEST(HUDBoostIcon, GrowsIntoItsSlotBlinksWhenFinishingAndShrinksAway) {
    const auto icon = MakeFromTemplate<HUDBoostIcon>("HUD/BoostIcon");
    const RectTransform& rect = RectTransform::Of(*icon);
    const Image& image = *icon->GetComponent<Image>();
    EXPECT_FALSE(icon->_pIsActive());

    icon->SetActive(2, false);
    // Slot 2 lies at x = 240 and slot 1, checked further down, at 120, so the slots are 120 apart.
    // The icon takes its place at once but starts at scale 0 and grows there.
    EXPECT_TRUE(IsNear(rect.AnchoredPosition(), {240, 0}));
    EXPECT_EQ(rect.LocalScale().x, 0);
    RunSeconds(0.6);
    EXPECT_NEAR(rect.LocalScale().x, 1, 0.1f + 1e-4f);
    EXPECT_EQ(image.Alpha(), 1);

    // Moved to another slot, it glides there rather than jumping.
    icon->SetActive(1, true);
    RunFrames();
    // One frame after the move from 240 to 120 it must still be beyond 200; a jump would put it at
    // 120 already.
    EXPECT_GT(rect.AnchoredPosition().x, 200);
    // Both start at the opposite end of the range, so the first sample replaces them. An icon that
    // stayed at full alpha would leave the lowest at 1 and fail, so passing needs a real swing
    // between nearly clear and nearly solid.
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        RunFrames();
        lowest = std::min(lowest, image.Alpha());
        highest = std::max(highest, image.Alpha());
    }
    EXPECT_NEAR(rect.AnchoredPosition().x, 120, 10);
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, 0.9f);

    icon->Deactivate();
    // Deactivate does not take effect at once: the icon counts as active while it shrinks, still
    // so after 0.3 seconds and no longer after 0.6.
    RunSeconds(0.3);
    EXPECT_TRUE(icon->_pIsActive());
    RunSeconds(0.3);
    EXPECT_FALSE(icon->_pIsActive());
}

TEST(HUDReticule, EachOfItsPicturesIsAFewFillsSinceItIsDrawnAnewAsItMoves) {
    // The sight comes in at three times its size and shrinks, and a lost segment swells as it goes: while she runs its
    // pictures are drawn at sizes not seen before, and the time that takes grows with each shape that one fills.
    constexpr std::size_t MOST_FILLS = 3;
    const auto reticle = MakeFromTemplate<HUDReticule>("HUD/Reticle");
    // Pictures that are hidden at first are included, as they are drawn later on.
    const auto images = reticle->Owner().GetComponentsInChildren<Image>(eSearch::INCLUDE_INACTIVE);
    // Without a minimum the loop below would pass on an empty list.
    ASSERT_GE(images.size(), 5u);
    for (const Ref<Image>& image : images) {
        const std::string name = image->GetSprite()->Name();
        // This relies on each sprite's name also being the name of its SVG file under UI.
        const std::optional<std::filesystem::path> file = ContentFolder::Find("pictures", "UI/" + name, {".svg"});
        ASSERT_TRUE(file) << name;
        const std::string text = ContentFolder::ReadBytes(*file);
        std::size_t fills = 0;
        // Each "<path" in the file's text is taken as one fill. Searching on from at + 1 steps
        // past the match just counted, so the loop reaches the end of the text.
        for (std::size_t at = text.find("<path"); at != std::string::npos; at = text.find("<path", at + 1)) {
            ++fills;
        }
        EXPECT_LE(fills, MOST_FILLS) << name;
    }
}

TEST(HUDReticule, LocksOnAndShowsTheHealthThatIsLeft) {
    const auto reticle = MakeFromTemplate<HUDReticule>("HUD/Reticle");
    // A frame runs before each SetTarget, so repeated calls stand for successive frames of aiming.
    // The lambda holds its own reference to the reticle.
    const auto aim = [reticle](float timer, float health, float maxHealth) {
        RunFrames();
        reticle->SetTarget({0.8f, 0.5f}, true, timer, nullptr, true, health, maxHealth);
    };
    const auto segments = [reticle] { return reticle->Owner().GetComponentsInChildren<HUDHealthUnit>().size(); };
    const RectTransform& block = RectTransform::Of(*reticle->Owner().Find("Block"));

    aim(0, 2.2f, 4);
    EXPECT_EQ(block.LocalScale().x, 3);
    // A health of 2.2 is rounded up to three segments, so a part of a unit still shows as one.
    EXPECT_EQ(segments(), 3u);
    EXPECT_FLOAT_EQ(ImageAt(*reticle, "Block/Health/Fill")->FillAmount(), 35.0f / 360);

    // Ten frames with the timer at 1 give the block time to reach the target's place and the sight
    // its locked colour. Health has dropped to 1 meanwhile.
    for (int i = 0; i < 10; ++i) {
        aim(1, 1, 4);
    }
    EXPECT_TRUE(IsNear(block.AnchorMin(), Vector2(0.8f, 0.5f)));
    EXPECT_EQ(ImageAt(*reticle, "Block/Sight")->GetColor().ToHex(), "FF5A5FFF");
    EXPECT_EQ(segments(), 3u) << "the lost ones are still going out";
    RunSeconds(0.3);
    // The two lost segments count as children until their exit is over, which is why the number
    // falls from 3 to 1 only after a further wait.
    EXPECT_EQ(segments(), 1u);

    // A maximum of 0 stands for no health to show, so even the last segment goes, and at once,
    // although the health passed is 1.
    aim(1, 1, 0);
    EXPECT_EQ(segments(), 0u);
}

TEST(HUDBlackFade, HoldsBlackUntilItIsFadedOutOnGameTime) {
    const auto fade = MakeObject(R"({"rect": {}, "components": {"Image": {}, "HUDBlackFade": {"_black": "."}}})")
                          ->GetComponent<HUDBlackFade>();
    // SetOpaque has to cancel the fade that is already under way; otherwise the image would be
    // half clear after the next 0.5 seconds.
    fade->FadeToTransparent(1);
    fade->SetOpaque();
    RunSeconds(0.5);
    EXPECT_TRUE(fade->_pFullyOpaque());

    fade->FadeToTransparent(1);
    Time::SetScale(0);
    // Two seconds are twice the length of the fade, yet at time scale 0 none of it may pass. Once
    // the scale is 1 again, 1.1 seconds finish it and the image is switched off.
    RunSeconds(2);
    EXPECT_TRUE(fade->_pFullyOpaque());
    Time::SetScale(1);
    RunSeconds(1.1);
    EXPECT_FALSE(fade->GetComponent<Image>()->IsEnabled());
}

TEST(HUDFTUEButton, CyclesByItselfAndKeepsAMessageThatIsShowing) {
    const auto hint = MakeFromTemplate<HUDFTUEButton>("HUD/Hint");
    // Timeline of the cycle: nothing is seen at 5.9 seconds, the hint is fully there at 6.9, and
    // at 8.5 its object is inactive again.
    hint->DoAutoCycle(6);
    RunSeconds(5.9);
    EXPECT_EQ(ImageAt(*hint, "Frame")->Alpha(), 0);
    RunSeconds(1);
    EXPECT_EQ(ImageAt(*hint, "Frame")->Alpha(), 1);
    RunSeconds(1.6);
    EXPECT_FALSE(hint->Owner().IsActiveSelf());

    // The object is inactive here, so ShowIcon must wake it as well. The second call comes while
    // the first message is showing and must not replace its text.
    hint->ShowIcon("first");
    hint->ShowIcon("second");
    EXPECT_EQ(TextAt(*hint, "Label"), "first");
}

TEST(LegacyHud, TheStartCountdownAndTheDamageBorderFade) {
    // Both widgets sit on one object but work on different parts of it: the countdown on the
    // Label, the border on the Image.
    const auto object = MakeObject(R"({"rect": {}, "components": {
        "Label": {}, "HUDLevelStart_OLD": {"_countdownText": "."}, "Image": {}, "HUDDamageBorder_OLD": {}}})");
    // 0.95 is halfway from 0.9, where "GO!" starts at alpha 1 and scale 2, to 1, hence alpha 0.5
    // and scale 1.5.
    HUDLevelStart_OLD::_pInstance()->SetCountdownProgress(0.95f);
    EXPECT_EQ(object->GetComponent<Label>()->Text(), "GO!");
    EXPECT_NEAR(object->GetComponent<Label>()->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.5f, 1e-4f);

    HUDDamageBorder_OLD::_pInstance()->AddDamage(3);
    // The border must still be enabled after 3.9 seconds and be gone after 4.1.
    RunSeconds(3.9);
    EXPECT_TRUE(object->GetComponent<Image>()->IsEnabled());
    RunSeconds(0.2);
    EXPECT_FALSE(object->GetComponent<Image>()->IsEnabled());
}

TEST(LegacyHud, TheStartCountdownCountsDownInBands) {
    const auto object =
        MakeObject(R"({"rect": {}, "components": {"Label": {}, "HUDLevelStart_OLD": {"_countdownText": "."}}})");
    const Label& label = *object->GetComponent<Label>();
    struct Band {
        float progress;
        const char* text;
        float alpha;
        float scale;
    };
    // The rows at 0.7 and 0.9 sit on the border between two texts and must already give the later
    // one, at full alpha. Those at 0.65 and 0.85 are halfway through a text, which has by then
    // lost an eighth of its alpha and some of its size.
    for (const Band& band : {Band{0.65f, "3", 0.875f, 1.125f}, Band{0.7f, "2", 1, 1.5f},
                             Band{0.85f, "1", 0.875f, 1.375f}, Band{0.9f, "GO!", 1, 2}}) {
        HUDLevelStart_OLD::_pInstance()->SetCountdownProgress(band.progress);
        EXPECT_TRUE(label.IsEnabled()) << band.progress;
        EXPECT_EQ(label.Text(), band.text) << band.progress;
        EXPECT_NEAR(label.Alpha(), band.alpha, 1e-4f) << band.progress;
        EXPECT_NEAR(object->GetTransform().LocalScale().x, band.scale, 1e-4f) << band.progress;
    }
    // Just short of 0.6 the countdown has not begun, so the label is switched off rather than left
    // with its last text.
    HUDLevelStart_OLD::_pInstance()->SetCountdownProgress(0.59f);
    EXPECT_FALSE(label.IsEnabled());
}

TEST(LegacyHud, ARowOfHeartsIsRebuiltAndAGlintRunsAlongIt) {
    const auto lives = MakeObject(R"({"rect": {}, "components": {"HUDLives_OLD": {"_pipFull": "Icons/Coin",
        "_pipEmpty": "Icons/Clock", "_updateEffectImage": "Glint", "_lifeHeartRef": "Hearts/Heart", "_heartRect": "Hearts"}},
        "children": [{"name": "Glint", "rect": {"size": [10, 10]}, "components": {"Image": {}}},
                     {"name": "Hearts", "rect": {}, "components": {"HorizontalLayout": {"spacing": 20}}, "children": [
                         {"name": "Heart", "active": false, "rect": {"size": [40, 40]}, "components": {"Image": {}}},
                         {"name": "Stale", "rect": {"size": [40, 40]}, "components": {"Image": {}}}]}]})");
    HUDLives_OLD& hud = *HUDLives_OLD::_pInstance();
    const Ref<SceneObject> row = lives->Find("Hearts");
    // Reads the row anew on each call, because Initialise replaces its children. The inactive
    // template is left out, and so is "Stale", whose removal has a check of its own.
    const auto hearts = [row] {
        std::vector<Ref<Image>> images;
        for (const Ref<SceneObject>& child : row->Children()) {
            if (child->IsActiveSelf() && child->Name() != "Stale") {
                images.push_back(child->GetComponent<Image>());
            }
        }
        return images;
    };
    // The second call must replace the hearts of the first: three are expected, not six.
    hud.Initialise(1, 3);
    hud.Initialise(2, 3);
    RunFrames();
    ASSERT_EQ(hearts().size(), 3u);
    EXPECT_FALSE(lives->Find("Hearts/Stale"));
    EXPECT_EQ(row->Children().size(), 4u) << "the template stays";
    const std::vector<std::string> sprites = {hearts()[0]->GetSprite()->Name(), hearts()[1]->GetSprite()->Name(),
                                              hearts()[2]->GetSprite()->Name()};
    // Two lives of three give two full pips, then an empty one.
    EXPECT_EQ(sprites, (std::vector<std::string>{"Coin", "Coin", "Clock"}));

    const Image& glint = *lives->Find("Glint")->GetComponent<Image>();
    EXPECT_FALSE(glint.IsEnabled());
    hud.DoAddLifeEffect();
    // At 0.375 seconds the glint should be 2.5 steps from the first heart, which is half a step
    // past the third, and half faded.
    RunSeconds(0.375);
    const Vector3 first = hearts()[0]->GetTransform().Position();
    // The step between hearts is measured from the laid-out row, so the check does not depend on
    // how the canvas is scaled. The tolerance is a tenth of that step.
    const Vector3 step = hearts()[1]->GetTransform().Position() - first;
    EXPECT_TRUE(glint.IsEnabled());
    EXPECT_NEAR(glint.Alpha(), 0.5f, 0.03f);
    EXPECT_TRUE(IsNear(glint.GetTransform().Position(), first + step * 2.5f, 0.1f * std::sqrt(Math::SqrLength(step))));
    RunSeconds(0.4);
    EXPECT_FALSE(glint.IsEnabled());
}

TEST(LegacyHud, CountersOfMoneyAndDiamondsPulseWhenTheyAreWritten) {
    const auto money = MakeObject(R"({"rect": {}, "components": {"HUDMoney_OLD": {"_moneyMakerImage": "Maker",
        "_moneyText": "Label"}}, "children": [{"name": "Maker", "rect": {}, "components": {"Image": {}}},
                                              {"name": "Label", "rect": {}, "components": {"Label": {}}}]})");
    const RectTransform& moneyLabel = RectTransform::Of(*money->Find("Label"));
    const Image& maker = *money->Find("Maker")->GetComponent<Image>();
    EXPECT_FALSE(maker.IsEnabled());
    HUDMoney_OLD::_pInstance()->SetMoney(42, false);
    HUDMoney_OLD::_pInstance()->DoMoneyMakerEffect();
    EXPECT_EQ(TextAt(*HUDMoney_OLD::_pInstance(), "Label"), "42");
    // At 0.25 seconds both effects are caught midway: the label swollen to about 1.15, the maker
    // image at double size and half faded. By 0.55 the label must be back at exactly 1 and the
    // image switched off.
    RunSeconds(0.25);
    EXPECT_NEAR(moneyLabel.LocalScale().x, 1.15f, 0.01f);
    EXPECT_NEAR(maker.GetTransform().LocalScale().x, 2, 0.05f);
    EXPECT_NEAR(maker.Alpha(), 0.5f, 0.03f);
    RunSeconds(0.3);
    EXPECT_EQ(moneyLabel.LocalScale().x, 1);
    EXPECT_FALSE(maker.IsEnabled());

    const auto diamonds = MakeObject(R"({"rect": {}, "components": {"ClipPlayer": {},
        "HUDDiamonds_OLD": {"_diamondIcon": "Icon", "_diamondText": "Label", "_diamondPanelAnim": "."}},
        "children": [{"name": "Icon", "rect": {}, "components": {"Image": {}}},
                     {"name": "Label", "rect": {}, "components": {"Label": {}}}]})");
    HUDDiamonds_OLD::_pInstance()->SetDiamonds(7, false);
    EXPECT_EQ(TextAt(*HUDDiamonds_OLD::_pInstance(), "Label"), "7");
    RunSeconds(0.25);
    // For diamonds it is the icon that pulses, up to about 1.5, and not the label as with money.
    EXPECT_NEAR(RectTransform::Of(*diamonds->Find("Icon")).LocalScale().x, 1.5f, 0.05f);
    RunSeconds(0.3);
    EXPECT_EQ(RectTransform::Of(*diamonds->Find("Icon")).LocalScale().x, 1);
}

TEST(LegacyHud, TheScoreBoxAnnouncesACoinStreakAndLetsItFade) {
    // The distance label starts at "9", so the "0" expected after Reset can only come from Reset
    // writing it.
    const auto box = MakeObject(R"({"rect": {}, "components": {"HUDTempScoreBox": {"_distanceText": "Distance",
        "_coinsText": "Coins", "_streaksText": "Streaks", "_scoreText": "Score", "_kills": "Kills",
        "_bestKillStreak": "BestKills", "_bestText": "Best", "_streakPopUpText": "PopUp"}}, "children": [
        {"name": "Distance", "components": {"Label": {"text": "9"}}}, {"name": "Coins", "components": {"Label": {}}},
        {"name": "Streaks", "components": {"Label": {}}}, {"name": "Score", "components": {"Label": {}}},
        {"name": "Kills", "components": {"Label": {}}}, {"name": "BestKills", "components": {"Label": {}}},
        {"name": "Best", "components": {"Label": {}}}, {"name": "PopUp", "components": {"Label": {}}}]})");
    const Label& popUp = *box->Find("PopUp")->GetComponent<Label>();
    RunFrames();
    EXPECT_EQ(TextAt(*HUDTempScoreBox::_pInstance(), "Best"), "0");
    EXPECT_EQ(popUp.Alpha(), 0);

    // The first number goes to the streak counter and the second into the pop-up's text.
    HUDTempScoreBox::_pInstance()->CoinStreak(3, 250);
    EXPECT_EQ(TextAt(*HUDTempScoreBox::_pInstance(), "Streaks"), "3");
    EXPECT_EQ(popUp.Text(), "COIN STREAK - 250");
    RunSeconds(0.5);
    // Half the alpha is left after 0.5 seconds and none after 1.1, which fits an even fade over
    // one second.
    EXPECT_NEAR(popUp.Alpha(), 0.5f, 0.03f);
    RunSeconds(0.6);
    EXPECT_EQ(popUp.Alpha(), 0);

    HUDTempScoreBox::_pInstance()->Reset();
    EXPECT_EQ(TextAt(*HUDTempScoreBox::_pInstance(), "Distance"), "0");
    EXPECT_EQ(TextAt(*HUDTempScoreBox::_pInstance(), "Streaks"), "0");
}

TEST(LegacyHud, TheBarTheAmmunitionAndTheReloadLabelShowWhatTheyAreGiven) {
    // The fill starts 5 wide, below the minimum of 10, so even an amount of 0 has to change it.
    const auto bar = MakeObject(R"({"rect": {}, "components": {"FillBar_OLD": {"_fillImage": "Fill", "_minWidth": 10,
        "_maxWidth": 110}}, "children": [{"name": "Fill", "rect": {"size": [5, 30]}, "components": {"Image": {}}}]})");
    const RectTransform& fill = RectTransform::Of(*bar->Find("Fill"));
    // The width runs evenly between the limits: 0.5 gives 10 + 0.5 * (110 - 10) = 60. The height
    // must stay at its 30.
    for (const auto& [amount, width] : {std::pair{0.0f, 10.0f}, {0.5f, 60.0f}, {1.0f, 110.0f}}) {
        bar->GetComponent<FillBar_OLD>()->SetFill(amount);
        EXPECT_FLOAT_EQ(fill.Width(), width) << amount;
        EXPECT_FLOAT_EQ(fill.Height(), 30) << amount;
    }

    const auto ammo = MakeObject(R"({"rect": {}, "components": {"HUDAmmo_OLD": {"_ammoText": "Ammo",
        "_ammoMaxText": "Max", "_ammoAmount": "Slider"}}, "children": [
        {"name": "Ammo", "components": {"Label": {}}}, {"name": "Max", "components": {"Label": {}}},
        {"name": "Slider", "rect": {}, "components": {"Image": {}, "Slider": {}}}]})");
    HUDAmmo_OLD::_pInstance()->SetAmmo(5, 12);
    EXPECT_EQ(TextAt(*HUDAmmo_OLD::_pInstance(), "Ammo"), "5");
    EXPECT_EQ(TextAt(*HUDAmmo_OLD::_pInstance(), "Max"), "12");
    const Slider& slider = *ammo->Find("Slider")->GetComponent<Slider>();
    // The slider takes the magazine's size as its maximum and the rounds left as its value, not a
    // share between 0 and 1.
    EXPECT_EQ(slider.MaxValue(), 12);
    EXPECT_EQ(slider.Value(), 5);

    const auto reloading =
        MakeObject(R"({"rect": {}, "components": {"Label": {"text": "RELOADING"}, "HUDReloading_OLD": {}}})");
    const Label& label = *reloading->GetComponent<Label>();
    // The label has its text from the start but must stay hidden until reloading begins.
    EXPECT_FALSE(label.IsEnabled());
    HUDReloading_OLD::_pInstance()->StartReloading();
    EXPECT_TRUE(label.IsEnabled());
    HUDReloading_OLD::_pInstance()->Clear();
    EXPECT_FALSE(label.IsEnabled());
}

} // namespace
