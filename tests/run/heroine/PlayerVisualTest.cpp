/*
 * Checks which animation state and landing her body takes after falls of different heights, and
 * which state a countdown puts her in. The fixture lets her run for a second and keeps her
 * position then as the street, from which DropFrom measures its heights. The state, the landing
 * blend and the clips are read from the live scene, so frames have to run between a change and its
 * check.
 */
#include "run/heroine/PlayerVisual.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "run/ArenaTestKit.h"
#include "shell/sound/SoundFacade.h"

namespace {

class PlayerVisualTest : public testing::Test {
protected:
    void SetUp() override {
        BootIntoArena();
        LetHerRun();
        RunSeconds(1);
        _street = Heroine()._pPosition3D();
    }

    static const Animator& Body() { return *Heroine().Owner().GetComponentInChildren<Animator>(); }

    static PlayerVisual::eState State() { return static_cast<PlayerVisual::eState>(Body().GetInteger("StateID")); }

    /// Drops her from that height above the street, and waits for her landing to begin.
    void DropFrom(float height) const {
        // The x terms cancel to where she is now, so the drop takes her back to the street's
        // height and z but not back along the street: from a street x of 7 and a present x of 20,
        // the offset is 13.
        Heroine().Reset(_street + Vector3(Heroine()._pPosition3D().x - _street.x, height, 0));
        ASSERT_TRUE(RunUntil([] { return State() == PlayerVisual::eState::JUMP_LANDING; }, 3));
    }

    static bool IsHeavyLandingHeard() {
        for (const char* clip : {"JUMP_1", "JUMP_2"}) {
            const Ref<AudioSource> sound = SoundFacade::_pInstance()->GetPlayingAudioSourceByClipName(clip);
            if (sound && sound->IsPlaying()) {
                return true;
            }
        }
        return false;
    }

    Vector3 _street;
};

} // namespace

TEST_F(PlayerVisualTest, ChoosesHerLandingByTheHeightOfHerFall) {
    using enum PlayerVisual::eJumpLand;
    struct Fall {
        float height;
        PlayerVisual::eJumpLand landing;
        bool isHeard;
    };
    // The quiet fall comes first, so no heavy clip of an earlier case can still be playing when
    // its silence is checked.
    for (const auto& [height, landing, isHeard] :
         {Fall{2, STANDARD, false}, Fall{5, STANDARD_HEAVY, true}, Fall{8, FORWARD_ROLL, true}}) {
        DropFrom(height);
        EXPECT_EQ(Body().GetFloat("JumpLandingBlend"), static_cast<float>(landing)) << height;
        EXPECT_EQ(IsHeavyLandingHeard(), isHeard) << height;
        ASSERT_TRUE(RunUntil([] { return State() == PlayerVisual::eState::RUNNING; }, 3));
        RunSeconds(1);
    }
}

TEST_F(PlayerVisualTest, StandsIdleForTheCountdownButNotAfterAPause) {
    GameStateController::SetGameState(eGameState::PLAYING_PAUSED);
    RunFrames(2);
    GameStateController::SetGameState(eGameState::COUNTDOWN);
    RunFrames(2);
    EXPECT_EQ(State(), PlayerVisual::eState::RUNNING);

    // The same countdown, now entered from PLAYING instead of PLAYING_PAUSED, has to end in IDLE.
    GameStateController::SetGameState(eGameState::PLAYING);
    RunFrames(2);
    GameStateController::SetGameState(eGameState::COUNTDOWN);
    RunFrames(2);
    EXPECT_EQ(State(), PlayerVisual::eState::IDLE);
}
