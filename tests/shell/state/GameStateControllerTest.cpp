/*
 * Moves the game between states with the static SetGameState and checks what follows in the clock,
 * music, effects volume, shadow distance, HUD and logged events. The state, the sound facade and
 * the screens live in statics, so a test first puts the game where it needs it, by setting a state
 * directly or by booting. What takes time is checked after running frames; the time scale and the
 * music are read straight after the change.
 */
#include "shell/state/GameStateController.h"

#include "desktop/Launch.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/render/Quality.h"
#include "engine/resources/Scenes.h"
#include "engine/web/Reachability.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/shop/Screen_BoostPanel.h"
#include "inrun_ui/HudTestKit.h"
#include "inrun_ui/hud/Screen_HUD.h"
#include "services/ServicesTestKit.h"
#include "services/sdk/QexPrivacySettings.h"
#include "shell/sound/SoundFacade.h"
#include "shell/state/HQStateInitialiser.h"
#include "support/TestKit.h"

namespace {

using enum GameStateController::eGameState;

// Gives the clip name of the first playing source whose name starts with "Music", or an empty
// string when none plays, so that silence shows up as a failed comparison.
std::string PlayingMusic() {
    for (const auto& player : SoundFacade::_pInstance()->Owner().GetComponentsInChildren<AudioSource>()) {
        if (player->Name().starts_with("Music") && player->IsPlaying()) {
            return player->clip->Name();
        }
    }
    return "";
}

TEST(GameStateController, APauseStopsTimeAndEffectsAndTheCountdownLeavesTimeStopped) {
    SoundFacade& sound = *SoundFacade::_pInstance();
    sound.Initialise();
    GameStateController::SetGameState(PLAYING);
    EXPECT_EQ(PlayingMusic(), "GAME");
    EXPECT_EQ(Quality::ShadowDistance(), 25);

    // The repeated pause must not count as a change: the previous state stays PLAYING instead of
    // becoming PLAYING_PAUSED.
    GameStateController::SetGameState(PLAYING_PAUSED);
    GameStateController::SetGameState(PLAYING_PAUSED);
    EXPECT_EQ(GameStateController::_pPreviousState(), PLAYING);
    RunSeconds(1.1);
    EXPECT_EQ(sound.GetSFXChannelVolumeDB("Game"), -80);
    // The volume comes back to 0 dB while the time scale is still 0, so it can't depend on game
    // time.
    GameStateController::SetGameState(COUNTDOWN);
    RunSeconds(1.1);
    EXPECT_EQ(sound.GetSFXChannelVolumeDB("Game"), 0);
    EXPECT_EQ(Time::Scale(), 0);

    // A looping effect has no end of its own, so leaving for the headquarters has to stop it.
    const Ref<AudioSource> rotor = sound.PlayLoopingSFX("HELICOPTER");
    GameStateController::SetGameState(HQ);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(PlayingMusic(), "MENU");
    EXPECT_EQ(Quality::ShadowDistance(), 7);
    EXPECT_FALSE(rotor->IsPlaying());
}

TEST(GameStateController, ReportsAndFadesInOnlyARunThatIsNew) {
    BootToHeadquarters();
    GameStateController::SetGameState(BOOSTS);
    ASSERT_TRUE(
        RunUntil([] { return Screen_BoostPanel::_pInstance() && Screen_BoostPanel::_pInstance()->_pIsShowing(); }));
    const JavaCalls events("logEvent");
    const auto runStarts = [&events] {
        const std::vector<std::string> names = events.Texts(1);
        return std::count(names.begin(), names.end(), "missionStarted");
    };
    Screen_HUD& hud = *Screen_HUD::_pInstance();

    // The rows build on each other: each road starts from the PLAYING state in which the one
    // before it ended.
    struct Entry {
        std::vector<GameStateController::eGameState> road;
        // A total over the whole test, not per road. Staying at 1 in the second and third rows
        // means that no further start was logged.
        long runStarts;
        bool shouldFadeIn;
        bool showsInstructions;
    };
    // From the boost panel a run begins; after a pause or a revive the same run goes on.
    const std::vector<Entry> roads = {
        {{PLAYING}, 1, false, true},
        {{PLAYING_PAUSED, COUNTDOWN, PLAYING}, 1, false, false},
        {{SCREEN_REVIVE, PLAYING}, 1, true, false},
    };
    for (const Entry& entry : roads) {
        for (const GameStateController::eGameState state : entry.road) {
            GameStateController::SetGameState(state);
        }
        const std::string road = EnumName(entry.road.front());
        EXPECT_EQ(runStarts(), entry.runStarts) << road;
        // Read before any frame runs, so this is the flag as the state change itself left it.
        EXPECT_EQ(hud._pShouldFadeIn(), entry.shouldFadeIn) << road;
        EXPECT_EQ(hud._showInstructionButtons, entry.showsInstructions) << road;
        RunFrames(2);
    }
}

TEST(GameStateController, TheHudFadesInAsItIsShownOnlyAfterARevive) {
    BootIntoRun();
    RunSeconds(1);
    const Image& black = *ScreenLayer_Fade::_pInstance()->Owner().Find("Black")->GetComponent<Image>();
    // Gives each state on the road a second, but runs no frame after PLAYING, so the caller sees
    // the black image at the very moment the HUD appears.
    const auto enter = [](std::initializer_list<GameStateController::eGameState> road) {
        for (const GameStateController::eGameState state : road) {
            GameStateController::SetGameState(state);
            RunSeconds(1);
        }
        GameStateController::SetGameState(PLAYING);
        EXPECT_TRUE(Screen_HUD::_pInstance()->_pIsShowing());
    };
    // Coming from the revive screen shows the HUD at once, so it must read the flag of this entry, not of the last.
    enter({PLAYING_PAUSED, COUNTDOWN});
    EXPECT_EQ(black.Alpha(), 0);
    RunSeconds(1);
    enter({SCREEN_REVIVE});
    // The fade starts from full black and is over within the next second; after a pause it must
    // not start at all.
    EXPECT_EQ(black.Alpha(), 1);
    RunSeconds(1);
    EXPECT_EQ(black.Alpha(), 0);
}

TEST(HQStateInitialiser, LeavesAnyStateButLoadingAlone) {
    GameStateController::SetGameState(SETTINGS);
    MakeComponent<HQStateInitialiser>();
    // Two frames let the new component start and act, if it were going to.
    RunFrames(2);
    EXPECT_EQ(GameStateController::_pGameState(), SETTINGS);
}

TEST(BootScene, ReachesTheHeadquartersOnABlockedNetwork) {
    LaunchOptions options;
    // Keeps what the launch writes inside the temporary folder.
    options.userDir = TestFolder() / "user";
    PrepareLaunch(options);
    // Network status and consent are set before the scene loads, so that its start-up meets them
    // from the first frame.
    Reachability::SetStatus(eReachability::MISMATCH);
    using Kestrow::QexPlugins::QexPrivacySettings;
    QexPrivacySettings::CustomConsentSetConsent(QexPrivacySettings::ConsentType::PA);
    LoadFirstScene(options);
    EXPECT_TRUE(RunUntil([] { return GameStateController::_pGameState() != LOADING; }));
    EXPECT_EQ(Scenes::ActiveName(), "HQ");
    EXPECT_EQ(PlayingMusic(), "MENU");
}

} // namespace
