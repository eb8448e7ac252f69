/*
 * Drives the headquarters as a player would, by button handlers and the back key, and reads back
 * the game state, the current screen and the labels. The fixture boots the game and lets a second
 * pass, so its cases start from a settled main screen. Several cases press a button while
 * something else is in progress and expect the press to be dropped. Others cover ranking up, the
 * heroines' waypoints and the layout on a wide screen.
 */
#include "engine/canvas/ScreenSpace.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "foundation/singletons/Facades.h"
#include "frontend/headquarters/MissionPanel.h"
#include "frontend/headquarters/Screen_Main.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"
#include "frontend/rewards/Screen_ClaimReward.h"
#include "frontend/shop/Screen_Shop.h"
#include "frontend/world/MainMenuWorld.h"
#include "frontend/world/PoseWorld.h"
#include "inrun_ui/HudTestKit.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "support/TestKit.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/screens/ScreenFlow.h"
#include "ui/text/LocalisationFacade.h"

namespace {

class HeadquartersTest : public testing::Test {
protected:
    void SetUp() override {
        BootToHeadquarters();
        RunSeconds(1);
    }

    static MissionPanel& Panel() { return *Screen_Main::_pInstance()->Owner().GetComponentInChildren<MissionPanel>(); }
    static bool ShowsView(std::string_view name) { return Panel().Owner().Find(name)->IsActiveSelf(); }

    // The state is set on the mission directly, so the panel is refreshed by hand to take it up.
    static void MakeMissionClaimable() {
        MetaMissionManager::_pActiveMission()->SetState(MetaMission::eState::CLAIMABLE);
        Panel().RefreshPanel();
    }
};

TEST_F(HeadquartersTest, TakesNoOtherInputOncePlayIsPressed) {
    MakeMissionClaimable();
    // No frame runs after this press, so the state is still HQ and the later presses arrive while
    // the start of play is pending.
    Screen_Main::_pInstance()->StartMission_OnClick();
    ScreenLayer_MainMenu::_pInstance()->TrophyRoad_OnClick();
    ScreenLayer_MainMenu::_pInstance()->Settings_OnClick();
    Panel().Claim_OnClick();
    PressBackKey();

    EXPECT_TRUE(IsGameState(eGameState::HQ));
    EXPECT_EQ(Facades<ScreenFacade>::Instance()->_pCurrentLocation(), "Screen_Main");
    EXPECT_FALSE(Panel()._pIsBlockingNavigation());
}

TEST_F(HeadquartersTest, ClaimsOnceAndRanksUpAtTheThirdEvenAfterTheSettings) {
    ScreenLayer_MainMenu::_pInstance()->Settings_OnClick();
    PressBackKey();
    // Progress goes 0, 1, 2 and the third claim ranks up. The second press in each pass must count
    // for nothing: were it taken, progress would already be 2 at the start of the next pass.
    for (int claimed = 0; claimed < 3; ++claimed) {
        ASSERT_TRUE(IsGameState(eGameState::HQ));
        ASSERT_EQ(MetaMissionManager::GetMissionProgressToLevelUp(), claimed);
        MakeMissionClaimable();
        Panel().Claim_OnClick();
        Panel().Claim_OnClick();
        RunSeconds(1.5);
    }
    EXPECT_TRUE(IsGameState(eGameState::KYREL_UPGRADE));
    EXPECT_EQ(MetaKyrelManager::_pActiveKyrel()->_pRank(), 2);

    const Screen_ClaimReward& celebration = *Screen_ClaimReward::_pInstance();
    EXPECT_EQ(TextAt(celebration, "Words/Bonus/Label"), "+10% Score");
    EXPECT_TRUE(PoseWorld::_pInstance()->Owner().IsActiveSelf());
    // The label waits 1.8 s and then climbs ten percents at 0.06 s each, 2.4 s in all. At most 1.5
    // s had gone by at the first check, so it still read 10; this further wait brings it to 20.
    RunSeconds(1.5);
    EXPECT_EQ(TextAt(celebration, "Words/Bonus/Label"), "+20% Score");
}

TEST_F(HeadquartersTest, OffersExtraRanksAtTheCapAndThenShowsTheTopRank) {
    const Ref<MetaKyrel> heroine = MetaKyrelManager::_pActiveKyrel();
    heroine->DebugRankUp(MetaKyrelManager::_pKyrelRankMaxNormal());
    Panel().UpdateKyrelInfo();
    EXPECT_TRUE(ShowsView("ExtraRanks"));

    CurrencyManager::_pGems(1000);
    Panel().GemPurchaseUnlock_OnClick();
    EXPECT_TRUE(ShowsView("Mission"));
    EXPECT_LT(CurrencyManager::_pGems(), 1000);

    heroine->DebugRankUp(MetaKyrelManager::_pKyrelRankMaxExtra());
    Panel().UpdateKyrelInfo();
    EXPECT_TRUE(ShowsView("TopRank"));
    EXPECT_FALSE(ShowsView("Mission"));
}

TEST_F(HeadquartersTest, RefusesATabWhileAScreenTweensOut) {
    ScreenLayer_MainMenu& tabs = *ScreenLayer_MainMenu::_pInstance();
    tabs.Shop_OnClick();
    RunSeconds(2);
    ASSERT_TRUE(Screen_Shop::_pInstance()->_pIsShowing());
    tabs.Home_OnClick();
    // Two frames are enough to start the shop's exit but not to finish it, so the next press falls
    // in the middle.
    RunFrames(2);
    tabs.Shop_OnClick();
    RunSeconds(2);
    EXPECT_TRUE(IsGameState(eGameState::HQ));
    EXPECT_TRUE(Screen_Main::_pInstance()->_pIsShowing());
}

TEST_F(HeadquartersTest, RefusesEveryTabWhileTheMainFlowIsBetweenScreens) {
    using Press = void (ScreenLayer_MainMenu::*)();
    struct Tab {
        Press press;
        eGameState state;
        std::string screen;
    };
    const Tab home{&ScreenLayer_MainMenu::Home_OnClick, eGameState::HQ, "Screen_Main"};
    const Tab road{&ScreenLayer_MainMenu::TrophyRoad_OnClick, eGameState::TROPHY_ROAD, "Screen_TrophyRoad"};
    const Tab armoury{&ScreenLayer_MainMenu::Armoury_OnClick, eGameState::ARMOURY, "Screen_Armoury"};
    const Tab shop{&ScreenLayer_MainMenu::Shop_OnClick, eGameState::SHOP, "Screen_Shop"};
    const Tab missions{&ScreenLayer_MainMenu::DailyMissions_OnClick, eGameState::DAILY_MISSIONS,
                       "Screen_DailyMissions"};
    ScreenLayer_MainMenu& tabs = *ScreenLayer_MainMenu::_pInstance();
    const ScreenFlow& flow = *Facades<ScreenFacade>::Instance()->_pMainScreenFlow();

    for (const Tab& late : {home, road, armoury, shop, missions}) {
        // The first press must lead somewhere else than the late one, or a wrongly accepted press
        // would go unnoticed. Shop serves for every tab but itself, where the road takes its
        // place.
        const Tab& first = late.state == shop.state ? road : shop;
        (tabs.*first.press)();
        RunFrames();
        // If the flow were already at rest, the late press would rightly be taken and the checks
        // below would prove nothing.
        ASSERT_TRUE(flow._pIsTransitioning());
        (tabs.*late.press)();
        RunSeconds(2);
        EXPECT_EQ(GameStateController::_pGameState(), first.state) << late.screen;
        EXPECT_EQ(Facades<ScreenFacade>::Instance()->_pCurrentLocation(), first.screen) << late.screen;

        // Each pass has to start from the main screen with the flow at rest.
        tabs.Home_OnClick();
        RunSeconds(2);
        ASSERT_EQ(Facades<ScreenFacade>::Instance()->_pCurrentLocation(), home.screen);
    }
}

TEST_F(HeadquartersTest, ParksTheFarHeroinesOnTheNearerSide) {
    std::string places;
    for (int kyrel = 0; kyrel < 8; ++kyrel) {
        // The heroines form a ring of eight. With 0 selected, 7 is its left neighbour; 2 and 3
        // wait off to the right, 5 and 6 off to the left, and 4, equally far both ways, goes left.
        // Dropping eight letters takes off the prefix Waypoint.
        places += MainMenuWorld::_pInstance()->GetWaypointForKyrelIndex(0, kyrel)->Name().substr(8) + " ";
    }
    EXPECT_EQ(places, "Selected SelectRight OffScreenRight OffScreenRight OffScreenLeft OffScreenLeft OffScreenLeft "
                      "SelectLeft ");
}

TEST_F(HeadquartersTest, OnA21By9ScreenTheNextArrowAndPlayStandClearOfTheNextHeroine) {
    Display::SetSize({2560, 1080});
    RunSeconds(1);
    const SceneObject& world = MainMenuWorld::_pInstance()->Owner();
    const Camera& camera = *world.Find("MenuCamera")->GetComponent<Camera>();
    // Projects a waypoint to screen pixels, so that a place in the 3D world can be compared with
    // the edges of canvas buttons.
    const auto screenX = [&](std::string_view waypoint) {
        return camera.WorldToScreen(world.Find(waypoint)->GetTransform().Position()).x;
    };
    const auto screenRect = [](std::string_view path) {
        return ScreenSpace::ScreenRect(RectTransform::Of(*Screen_Main::_pInstance()->Owner().Find(path)));
    };
    const float selected = screenX("**/WaypointSelected");
    const float next = screenX("**/WaypointSelectRight");
    const Rect nextArrow = screenRect("**/Next/Side/Button");
    const Rect previousArrow = screenRect("**/Previous/Side/Button");
    EXPECT_LT(previousArrow.Max().x, selected);
    EXPECT_GT(nextArrow.x, selected);
    EXPECT_LT(nextArrow.Max().x, next) << "the arrow stands between the two heroines, not on the next one";
    EXPECT_LT(next, screenRect("**/PlayButton").x) << "play stands beside the next heroine, not over her pedestal";
}

TEST(ScoreBonusLineTest, PutsThePercentSignWhereTheLanguageHasIt) {
    // The first element names its type, which lets the braces after it convert to the same pair.
    for (const auto& [language, line] : {std::pair("EN", "+30% Score"), {"TR", "+%30 Puan"}, {"MX", "+30 % Score"}}) {
        LocalisationFacade::Instance()._language(language);
        EXPECT_EQ(Screen_ClaimReward::GetScoreBonusLine(30), line);
    }
}

} // namespace
