/*
 * Tests small interface widgets one at a time. Most tests build an object from JSON, step a known
 * number of frames or seconds, and compare its scale, position, alpha or sound with a value worked
 * out from the settings. The expected numbers rest on the fixed frame length of the tests, 0.02
 * seconds, so changing a setting or the number of frames means working them out again. Time scale,
 * display size and the screen ratio flag are static state, which the tests set themselves where
 * they depend on it.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "shell/sound/SoundFacade.h"
#include "ui/ScreenKit.h"
#include "ui/widgets/effects/ButtonPulser.h"
#include "ui/widgets/effects/ScalePopper.h"
#include "ui/widgets/effects/SlideInUI.h"
#include "ui/widgets/effects/UIAnimations.h"
#include "ui/widgets/input/AnalogButton.h"
#include "ui/widgets/input/AnalogDpad.h"
#include "ui/widgets/input/OverridableInput.h"
#include "ui/widgets/input/SimulateButtonPress.h"
#include "ui/widgets/layout/AspectRatioChecker.h"

namespace {

TEST(ScalePopper, EndsOnceAtItsBaseScaleWithEveryEasing) {
    for (const Easing::EaseType easing : EnumValues<Easing::EaseType>()) {
        const Ref<SceneObject> object = MakeObject(R"({"scale": 2})");
        int ends = 0;
        // Rises to 1.5 times the base scale in 0.1 s and falls back in 0.21 s. The rise stays
        // linear so that its middle can be checked, and only the fall takes the easing under test.
        ScalePopper::Pop(*object, 1.5f, 0.1f, 0.21f, Easing::EaseType::Linear, easing, [&] { ++ends; });
        RunFrames(2);
        // Two frames are 0.04 s, or 40% of the rise from 2 to 3, hence 2.4.
        EXPECT_NEAR(object->GetTransform().LocalScale().x, 2.4f, 0.001f);
        // The pop lasts 0.31 s, which falls between two frames, so the last step overshoots the
        // end and must still land on the base scale.
        RunSeconds(0.3);
        EXPECT_EQ(ends, 1) << EnumName(easing);
        EXPECT_TRUE(IsNear(object->GetTransform().LocalScale(), Vector3(2))) << EnumName(easing);
        // The component takes itself off the object when the pop is over.
        EXPECT_FALSE(object->GetComponent<ScalePopper>());
    }
}

TEST(SlideInUI, MovesAlongOneAxisAtASteadySpeed) {
    const Ref<SceneObject> banner = MakeObject(R"({"rect": {"anchor": "centre", "at": [7, 500]},
        "components": {"SlideInUI": {"_xPosClosed": 500, "_xPosOpen": 0, "_sliderRect": ".", "_useYPos": true}}})");
    banner->GetComponent<SlideInUI>()->SlideImageIn();
    RunFrames(10);
    // With _useYPos the closed and open positions apply to y, and x keeps its 7. Ten frames cover
    // 200 of the 500 units, which is 1000 a second.
    EXPECT_TRUE(IsNear(RectTransform::Of(*banner).AnchoredPosition(), {7, 300}, 0.01f));
    RunSeconds(1);
    // A further second would cover 1000 units where only 300 are left, so the slide has to stop at
    // the open position.
    EXPECT_TRUE(IsNear(RectTransform::Of(*banner).AnchoredPosition(), {7, 0}));
}

TEST(ButtonPulser, RestsAfterItsTimeUntilItIsReset) {
    const Ref<SceneObject> button = MakeObject(R"({"use": "UI/PrimaryButton",
        "components": {"ButtonPulser": {"_button": ".", "_scaleAmount": 0.1, "_pulseSpeed": 5, "_pulseForTime": 1}}})");
    RunSeconds(3);
    // The exact comparison means that the pulse ends by restoring the scale, not by stopping
    // wherever it happened to be.
    EXPECT_EQ(button->GetTransform().LocalScale().x, 1);
    button->GetComponent<ButtonPulser>()->ResetPulseCounter();
    RunSeconds(0.3);
    // More than 1.09 takes nearly the whole _scaleAmount of 0.1, so the pulse is at full strength
    // again.
    EXPECT_GT(button->GetTransform().LocalScale().x, 1.09f);
}

TEST(ButtonCanvasFader, FollowsTheButtonToItsDisabledAlphaAtEightASecond) {
    const Ref<SceneObject> object =
        MakeObject(R"({"use": "UI/PrimaryButton", "components": {"ButtonCanvasFader": {}}})");
    Button& button = *object->GetComponent<Button>();
    // The fader takes its target from the alpha of this colour, 0.2, and not from the grey.
    button.SetDisabledColor(Color(0.5f, 0.5f, 0.5f, 0.2f));
    RunFrames();
    const CanvasGroup& group = *object->GetComponent<CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 1);

    button.SetInteractable(false);
    RunFrames(2);
    EXPECT_NEAR(group.Alpha(), 1 - 2 * 8 * TEST_FRAME, 1e-4f);
    // The whole fall of 0.8 takes 0.1 s at eight a second, so 0.2 s is enough to reach the target
    // and show that the alpha stops there.
    RunSeconds(0.2);
    EXPECT_NEAR(group.Alpha(), 0.2f, 1e-4f);

    button.SetInteractable(true);
    RunSeconds(0.2);
    EXPECT_EQ(group.Alpha(), 1);
}

TEST(ButtonCanvasFader, ABorrowedButtonStartsAtItsDisabledAlpha) {
    const Ref<SceneObject> object = MakeObject(R"({"use": "UI/PrimaryButton",
        "components": {"Button": {"interactable": false}, "ButtonCanvasFader": {}}})");
    object->GetComponent<Button>()->SetDisabledColor(Color(1, 1, 1, 0.4f));
    RunFrames();
    // Fading from 1 would have come down by only 0.16 in one frame. Being at 0.4 already shows
    // that the first alpha is set outright.
    EXPECT_NEAR(object->GetComponent<CanvasGroup>()->Alpha(), 0.4f, 1e-4f);
}

TEST(ButtonShineController, SweepsItsRangeEveryTwoAndAHalfSecondsOfGameTime) {
    const Ref<SceneObject> shine =
        MakeObject(R"({"rect": {"anchor": "centre", "at": [0, 30]}, "components": {"ButtonShineController": {}}})");
    const RectTransform& rect = RectTransform::Of(*shine);
    // Away from the point where it jumps back to the left.
    RunUntil([&] { return rect.AnchoredPosition().x < -500; });
    // Positions are compared with this one, since the place in the sweep depends on the clock when
    // the wait ends.
    const float start = rect.AnchoredPosition().x;
    RunSeconds(0.5);
    // 400 units in half a second is 800 a second, so a sweep of 2.5 seconds spans 2000. Starting
    // left of -500 leaves ample room before the jump.
    EXPECT_NEAR(rect.AnchoredPosition().x, start + 400, 0.5f);
    EXPECT_EQ(rect.AnchoredPosition().y, 30);
    // Together with the half second above this makes one whole sweep, which brings the shine back
    // to its start.
    RunSeconds(2);
    EXPECT_NEAR(rect.AnchoredPosition().x, start, 0.5f);

    Time::SetScale(0);
    RunSeconds(0.5);
    EXPECT_NEAR(rect.AnchoredPosition().x, start, 0.5f);
}

TEST(UIPulser, LoopsAlongItsCurvesAndSpinsOnGameTime) {
    const Ref<SceneObject> object = MakeObject(R"({"rect": {}, "scale": 2, "components": {"Image": {},
        "UIPulser": {"_alphaCurve": [[0, 0], [1, 1]], "_alphaSpeed": 0.5, "_scaleCurve": [[0, 1.5], [1, 1.5]],
                     "_scaleSpeed": 1, "_rotateSpeed": 90}}})");
    const Image& image = *object->GetComponent<Image>();
    RunFrames();
    // The alpha may be anywhere in its cycle by now, so only the change from here is tested.
    const float startAlpha = image.RendererAlpha();
    RunSeconds(1);
    // Half a cycle on from where it was, round the loop.
    EXPECT_NEAR(std::fmod(image.RendererAlpha() - startAlpha + 1, 1.0f), 0.5f, 0.01f);
    // The scale curve is flat at 1.5 and multiplies the object's own scale of 2.
    EXPECT_TRUE(IsNear(object->GetTransform().LocalScale(), Vector3(3)));
    // The turn includes the one frame run before the start alpha was read: 90 + 90 * 0.02 = 91.8
    // degrees.
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 90 + 90 * TEST_FRAME, 0.01f);

    Time::SetScale(0);
    const float pausedAlpha = image.RendererAlpha();
    RunSeconds(1);
    EXPECT_EQ(image.RendererAlpha(), pausedAlpha);
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 90 + 90 * TEST_FRAME, 0.01f);
}

TEST(UIAnimations, PlaysItsClipOnlyForAButtonThatCanBePressed) {
    // The clip must be registered before the object is made, as the player names it. SLIDE_IN_LEFT
    // stands for the clip called SlideInLeft.
    AddContent("records/Clips/Test/SlideInLeft.json",
               R"({"type": "AnimationClip", "tracks": {"Transform.scale": [[0, 1], [1, 2]]}})");
    const Ref<SceneObject> object = MakeObject(R"({"use": "UI/PrimaryButton", "components": {
        "ClipPlayer": {"clip": "Clips/Test/SlideInLeft"},
        "UIAnimations": {"_myAnimation": ".", "_animationToPlay": "SLIDE_IN_LEFT"}}})");
    const ClipPlayer& clips = *object->GetComponent<ClipPlayer>();
    UIAnimations& animations = *object->GetComponent<UIAnimations>();
    object->GetComponent<Button>()->SetInteractable(false);
    // The handler is called directly, past the button, so it has to look at the interactable state
    // itself.
    animations.PlayAnim_OnClick();
    EXPECT_FALSE(clips.IsPlaying());

    object->GetComponent<Button>()->SetInteractable(true);
    animations.PlayAnim_OnClick();
    EXPECT_TRUE(clips.IsPlaying("SlideInLeft"));
}

TEST(ButtonSound, GivesWayToTheHandlersOwnSound) {
    SoundFacade& sound = *SoundFacade::_pInstance();
    sound.Initialise();
    Button& button = *MakeObject(R"({"use": "UI/PrimaryButton"})")->GetComponent<Button>();
    // Stands for a sound played by a click handler. No frame may run between this and the click,
    // because the default sound gives way only within the same frame.
    sound.PlayOneShotSFX("TAB_PRESS");
    button.Click();
    EXPECT_FALSE(sound.GetPlayingAudioSourceByClipName("DEFAULT_BUTTON_PRESS_1"));
    RunFrames();
    button.Click();
    EXPECT_TRUE(sound.GetPlayingAudioSourceByClipName("DEFAULT_BUTTON_PRESS_1"));
}

TEST(SimulateButtonPress, AnAttemptIsBlockedByACoverAndThenGivesTheTouchesBack) {
    MakeComponent<BraskoEngine::OverridableInputModule>();
    // The blocker comes after the button in the canvas and so lies over it.
    const Ref<SceneObject> canvas =
        MakeCanvas(R"({"name": "Go", "components": {"Image": {}, "Button": {}}}, {"use": "UI/Blocker"})");
    Button& button = *canvas->Find("Go")->GetComponent<Button>();
    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });

    // An attempt goes through the input like a touch and can hit the cover. A success reaches the
    // button even while it is covered.
    SimulateButtonPress::SimulateButtonPressAttempt(button);
    RunFrames(3);
    EXPECT_EQ(clicks, 0);
    SimulateButtonPress::SimulateButtonPressSuccess(button);
    canvas->Find("Blocker")->SetActive(false);
    SimulateButtonPress::SimulateButtonPressAttempt(button);
    RunFrames(3);
    TapAt({10, 10});
    // One click comes from the success, one from the attempt after the cover is gone, and one from
    // the real tap, which shows that touches work again after the simulated ones.
    EXPECT_EQ(clicks, 3);
}

TEST(AnalogButton, FallsAlongTheOtherCurveFromWhereItRose) {
    const Ref button = MakeComponent<BraskoEngine::AnalogButton>(
        R"({"_params": {"_downTime": 0.4, "_downCurve": [[0, 0], [1, 1]], "_upTime": 0.8, "_upCurve": [[0, 0], [1, 10]]}})");
    RunFrames();
    button->OnPressed();
    RunFrames(10);
    // Ten frames are 0.2 s, half of the 0.4 s that the press takes.
    EXPECT_NEAR(button->_pValue(), 0.5f, 0.001f);
    button->OnReleased();
    RunFrames(10);
    // Release carries over the progress of 0.5, not the value. It drops by 0.2 / 0.8 = 0.25, and
    // the other curve gives 2.5 at the remaining 0.25.
    EXPECT_NEAR(button->_pValue(), 2.5f, 0.001f);
}

TEST(AnalogDpad, AnnouncesEachChangeOnce) {
    AnalogDpad dpad;
    std::string heard;
    dpad._pOnJustPressedLeft.Subscribe([&] { heard += "L"; });
    dpad._pOnJustPressedUp.Subscribe([&] { heard += "U"; });
    dpad._pOnJustReleasedLeft.Subscribe([&] { heard += "l"; });
    for (const auto& event :
         {InputEvent::KeyDown(eKey::LEFT), InputEvent::KeyDown(eKey::UP), InputEvent::KeyUp(eKey::LEFT)}) {
        Play(event);
        // The pad stands outside any scene, so the test updates it by hand after each event. Left
        // is still held during the second update and must not be announced again.
        dpad.OnUpdate();
    }
    EXPECT_EQ(heard, "LUl");
}

TEST(AspectRatioChecker, SixteenToTenIsNarrowAndSixteenToNineIsNot) {
    Display::SetSize({1920, 1080});
    MakeScreenFacade();
    // The flag is static and outlives the component that sets it, so the wide case is checked
    // before the narrow one overwrites it.
    EXPECT_FALSE(AspectRatioChecker::_adjustForScreenRatio);
    Display::SetSize({1920, 1200});
    MakeComponent<AspectRatioChecker>();
    RunFrames();
    EXPECT_TRUE(AspectRatioChecker::_adjustForScreenRatio);
}

TEST(AsyncImage, HoldsItsPictureOnlyNearTheScreen) {
    const Ref<SceneObject> canvas = MakeCanvas(R"({"name": "Picture", "rect": {"pin": "bottom", "size": [50, 50]},
        "components": {"Image": {}, "AsyncImage": {"_imagePath": "Icons/Coin", "_fadeInTime": 0.2}}})");
    const Image& image = *canvas->Find("Picture")->GetComponent<Image>();
    // The first two heights lie on either side of the upper limit, and -160 is past the lower one.
    // Returning to 0 shows that a picture let go is loaded again.
    for (const auto& [y, isShown] : {std::pair{1110.0f, false}, {1090.0f, true}, {-160.0f, false}, {0.0f, true}}) {
        image.GetRect().SetAnchoredY(y);
        // Twice the fade-in time, so that a shown picture has reached full alpha.
        RunSeconds(0.4);
        EXPECT_EQ(image.GetSprite() != nullptr, isShown) << y;
        EXPECT_EQ(image.RendererAlpha(), isShown ? 1 : 0) << y;
    }
}

} // namespace
