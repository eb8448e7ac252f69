#include "foundation/singletons/Facades.h"
#include "frontend/rewards/Screen_OpenCase.h"
#include "frontend/settings/ScreenLayer_RateApp.h"
#include "meta/MetaTestKit.h"
#include "run/score/ScoreManager.h"
#include "services/ServicesTestKit.h"
#include "services/rate_app/RateAppManager.h"
#include "ui/screens/ScreenFacade.h"

namespace {

/// Ranks a heroine up on that day and closes her briefcase, and the prompt if it comes.
bool IsOfferedOn(DateTime day) {
    Clock::Replace(day);
    MetaKyrelManager::_OnKyrelRankedUp.Raise(MetaKyrel::eType::ZARVEL);
    Screen_OpenCase::_OnScreenExitComplete.Raise();
    const Ref<ScreenLayer_RateApp> prompt = ScreenLayer_RateApp::_pInstance();
    const bool isOffered = prompt->_pIsShowing();
    if (isOffered) {
        prompt->EndFlow();
        RunSeconds(1);
    }
    return isOffered;
}

} // namespace

TEST(RateAppTest, OffersKeepToTheLevelTheIntervalAndTheYearlyLimit) {
    AddRecord("RateAppSettings", "RateAppSettings",
              R"("_trophyRoadRankMin": 2, "_daysBetweenPopups": 7, "_popupsPerYear": 2)");
    AddContent("templates/BarePrompt.json", R"({"use": "UI/Screen", "children": [{"name": "Text", "use": "UI/Body"}],
        "components": {"ScreenLayer_RateApp": {"_bodyText": "Text", "_bodyText2": "Text"}}})");
    StartMetaGame();
    StartPublisher();
    MakeObject(R"({"use": "UI/Root"})");
    Facades<ScreenFacade>::Instance()->LoadScreenTemplate(*Resources::Load<ScreenBase>("BarePrompt"));

    EXPECT_FALSE(IsOfferedOn({2026, 3, 2}));
    ScoreManager::LevelUpPlayer();
    EXPECT_TRUE(IsOfferedOn({2026, 3, 2}));
    EXPECT_FALSE(IsOfferedOn({2026, 3, 8}));
    EXPECT_TRUE(IsOfferedOn({2026, 3, 9}));
    EXPECT_FALSE(IsOfferedOn({2026, 12, 31}));
    EXPECT_TRUE(IsOfferedOn({2027, 1, 1}));
    EXPECT_EQ(Store::GetInt("RAAC"), 1);

    RateAppManager::ShowRateAppUI();
    RunFrames(2);
    PressEscape();
    EXPECT_FALSE(IsOfferedOn({2028, 1, 1}));
}
