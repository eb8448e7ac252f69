/*
 * Checks that a looping sound handle controls the one sound it started and no other. Each test
 * starts the sound facade, starts a loop on a target and then compares the handle's source with
 * what is really playing.
 */
#include "shell/sound/LoopingSound.h"

#include "engine/audio/AudioSource.h"
#include "shell/sound/SoundFacade.h"
#include "support/TestKit.h"

namespace {

SoundFacade& StartSound() {
    MakeObject(R"({"use": "SoundFacade", "set": {"SoundFacade.oneShotPoolSize": 1}})");
    RunFrames(1);
    return *SoundFacade::_pInstance();
}

} // namespace

TEST(LoopingSound, StartsOnceAndStopsItsOwnSound) {
    StartSound();
    Transform& drone = SceneObject::Create("Drone")->GetTransform();
    LoopingSound buzz;
    buzz.Start("DRONE", drone);
    const Ref<AudioSource> first = buzz.Source();
    ASSERT_TRUE(first);
    // A second start while the loop sounds must keep the same source rather than layer another
    // one.
    buzz.Start("DRONE", drone);
    EXPECT_EQ(buzz.Source(), first);
    buzz.Stop();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(buzz.IsSounding());
}

TEST(LoopingSound, AfterOthersStopItItSoundsAgainAndStopsNoOtherSound) {
    SoundFacade& sound = StartSound();
    Transform& drone = SceneObject::Create("Drone")->GetTransform();
    LoopingSound buzz;
    buzz.Start("DRONE", drone);
    // As a revive does: every looping sound stops, and its players go to whoever asks next.
    sound.StopAllLoopingAudio();
    const Ref<AudioSource> siren = sound.PlayLoopingSFX("POPO_SIREN", drone);
    EXPECT_FALSE(buzz.IsSounding());
    EXPECT_FALSE(buzz.Source());

    // The handle has lost its sound by now, so this stop must do nothing; acting on a remembered
    // player could silence the siren.
    buzz.Stop();
    EXPECT_TRUE(siren->IsPlaying());
    buzz.Start("DRONE", drone);
    EXPECT_TRUE(buzz.IsSounding());
    EXPECT_TRUE(siren->IsPlaying());
}
