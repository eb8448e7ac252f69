/*
 * Opens the overlay layers above a booted headquarters: message box, no-internet notice, fade,
 * flying reward icons and rating prompt. The pop-up cases check that callbacks run as often as
 * they should and that closing leaves no extra screen flow behind. The fade and icon cases instead
 * sample the layer at times just before and after the expected end.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/core/Strings.h"
#include "foundation/singletons/Facades.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/layers/ScreenLayer_MessagePopUp.h"
#include "frontend/layers/ScreenLayer_NoInternet.h"
#include "frontend/rewards/ScreenLayer_Reward.h"
#include "frontend/settings/ScreenLayer_RateApp.h"
#include "inrun_ui/HudTestKit.h"
#include "meta/economy/CurrencyManager.h"
#include "support/TestKit.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/text/Localise.h"

#include <numeric>

namespace {

class LayersTest : public testing::Test {
protected:
    void SetUp() override {
        BootToHeadquarters();
        RunSeconds(1);
    }

    static ScreenLayer_MessagePopUp& Box() { return *ScreenLayer_MessagePopUp::_pInstance(); }
    // The main screen keeps one flow active, so a second one means that a pop-up is open or was
    // not closed fully.
    static bool IsAnyPopUpOpen() { return Facades<ScreenFacade>::Instance()->_pMoreThanOneFlowActive(); }
    // Both currencies are added up, so a reward shows whichever of them it is paid in.
    static int Wealth() { return CurrencyManager::_pCoins() + CurrencyManager::_pGems(); }
};

TEST_F(LayersTest, ASecondMessageReplacesTheFirstAndLeaksNoFlow) {
    std::string answers;
    Box().SetTwoButtonMode("POPUP_YES", "POPUP_NO", [&] { answers += "first"; });
    RunFrames(5);
    Box().SetOneButtonMode("NO_SUCH_KEY", "POPUP_NO", [&] { answers += "second"; });
    EXPECT_EQ(TextAt(Box(), "PopUp/Box/Title"), "!NO_SUCH_KEY");

    Box().OnTick1Pressed();
    // The box has been answered already, so a repeated press must not run the action again.
    Box().OnTick1Pressed();
    RunSeconds(1);
    EXPECT_EQ(answers, "second");
    EXPECT_FALSE(IsAnyPopUpOpen());
}

TEST_F(LayersTest, AnAnswerMayOpenTheNextMessage) {
    // The action opens a message while the old one is being closed. If closing went on to clear
    // the box afterwards, the new message would vanish with it.
    Box().SetOneButtonMode("POPUP_YES", "POPUP_YES", [] { Box().SetOneButtonMode("POPUP_NO", "POPUP_NO"); });
    RunSeconds(0.5);
    Box().OnTick1Pressed();
    RunSeconds(1);
    EXPECT_TRUE(Box()._pIsShowing());
    PressBackKey();
    RunSeconds(1);
    EXPECT_FALSE(IsAnyPopUpOpen());
}

TEST_F(LayersTest, EveryWayOfClosingTheNotEnoughMessageRunsItsAction) {
    const std::function<void()> ways[] = {[] { Box().OnTick1Pressed(); }, [] { Box().OnCrossPressed(); }, PressBackKey};
    int runs = 0;
    for (const auto& close : ways) {
        Box().SetNotEnoughMode("POPUP_NO_GEMS_HEADER", "BUY_POPUP_GEMS", 17, PurchaseCost::EType::HARD_CURRENCY,
                               [&] { ++runs; });
        EXPECT_NE(TextAt(Box(), "**/Text").find("17"), std::string::npos);
        close();
        RunSeconds(1);
        EXPECT_FALSE(IsAnyPopUpOpen());
    }
    EXPECT_EQ(runs, 3);
}

TEST_F(LayersTest, TheNotEnoughMessageSpeaksOfTheCurrencyThatIsShort) {
    using enum PurchaseCost::EType;
    const std::tuple<PurchaseCost::EType, const char*, const char*> cases[] = {
        {HARD_CURRENCY, "POPUP_NO_GEMS_HEADER", "BUY_POPUP_GEMS"},
        {SOFT_CURRENCY, "POPUP_NO_COINS_HEADER", "BUY_POPUP_COINS"},
    };
    for (const auto& [type, headerKey, bodyKey] : cases) {
        // This overload picks the texts by currency itself; the amount replaces {X} in the body.
        Box().SetNotEnoughMode(23, type, {});
        EXPECT_EQ(TextAt(Box(), "PopUp/Box/Title"), Localise(headerKey));
        EXPECT_EQ(TextAt(Box(), "**/Text"), Strings::ReplaceAll(Localise(bodyKey), "{X}", "23"));
        PressBackKey();
        RunSeconds(1);
        EXPECT_FALSE(IsAnyPopUpOpen());
    }
}

TEST_F(LayersTest, TheNoInternetNoticeShowsOnceAndAnswersEveryCaller) {
    int closed = 0;
    ScreenLayer_NoInternet::Show([&] { ++closed; });
    ScreenLayer_NoInternet::Show([&] { ++closed; });
    // One press of the back key has to release both callers, as the second Show joins the open
    // notice instead of stacking another.
    PressBackKey();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(IsAnyPopUpOpen());
}

TEST_F(LayersTest, AFadeTurnsBackFromWhereItIs) {
    ScreenLayer_Fade& fade = *ScreenLayer_Fade::_pInstance();
    fade.FadeOut(0.5f);
    // After 0.24 s of a 0.5 s fade it is 48% out, so turning back takes 0.24 s: still active after
    // 0.2 s, over after 0.28 s. A fade in that began from fully dark would need the whole 0.5 s.
    RunSeconds(0.24);
    fade.FadeIn(0.5f);
    RunSeconds(0.2);
    EXPECT_TRUE(fade._pFadeActive());
    RunSeconds(0.08);
    EXPECT_FALSE(fade._pFadeActive());
}

TEST_F(LayersTest, EveryKindOfIconArrivesOnceWithItsData) {
    using eUIRewardType = ScreenLayer_Reward::eUIRewardType;
    ScreenLayer_Reward& layer = *ScreenLayer_Reward::_pInstance();
    std::vector<int> arrivals;
    for (const eUIRewardType type : EnumValues<eUIRewardType>()) {
        const int data = static_cast<int>(type);
        layer.CreateUIReward(
            {0, 0}, {99, 99}, 0.3f, 1, 1, 0, data, [&](int, int id) { arrivals.push_back(id); }, type);
        layer.CreateUIResultsReward(
            {0, 0}, {99, 99}, 0.3f, 1, 1, data, [&](int id) { arrivals.push_back(id); }, type);
    }
    // Flights last 0.3 s, so no icon may have landed yet.
    RunSeconds(0.2);
    EXPECT_TRUE(arrivals.empty());
    RunSeconds(2);
    std::vector<int> everyKind(28);
    std::iota(everyKind.begin(), everyKind.end(), 0);
    EXPECT_EQ(arrivals, everyKind);
    EXPECT_EQ(layer._pTransParent()->Owner().ChildCount(), 0);
}

TEST_F(LayersTest, TheRatingPromptRewardsOnlyAnAnswer) {
    ScreenLayer_RateApp& prompt = *ScreenLayer_RateApp::_pInstance();
    const int before = Wealth();
    ScreenBase::ShowPopupOverlay(&prompt);
    // Pressing the tick and then leaving by the back key claims nothing, so the wealth must not
    // move.
    prompt.TickBtn_OnClick();
    PressBackKey();
    EXPECT_EQ(Wealth(), before);

    ScreenBase::ShowPopupOverlay(&prompt);
    prompt.CrossBtn_OnClick();
    const std::string promised = TextAt(prompt, "**/Count");
    prompt.ClaimBtn_OnClick();
    // Compares the gain with the label read before claiming: a gain of 20 must have been announced
    // as x20.
    EXPECT_EQ(fmt::format("x{}", Wealth() - before), promised);
    EXPECT_FALSE(IsAnyPopUpOpen());
}

} // namespace
