/*
 * Polls a set of flags each frame and turns each raised flag into one call on the sound facade.
 * Nothing is read until the facade reports that it is finished, so a flag raised earlier stays up
 * and acts then. The channel volume is no flag: it is sent again every frame, before the music and
 * effect requests are handled.
 */
#include "devtools/sound_test/TestSF.h"

#include "shell/sound/SoundFacade.h"

namespace {

constexpr std::string_view CHANNEL = "Game";
constexpr float FADE_SECONDS = 2;

// Gives the flag's old value and lowers it in one go, so a request acts in a single frame and can
// be raised again later.
bool Take(bool& flag) {
    return std::exchange(flag, false);
}

} // namespace

ENGINE_DESCRIBE(TestSF, type) {
    type.Field("crossfade1", &TestSF::crossfade1)
        .Field("crossfade2", &TestSF::crossfade2)
        .Field("fadeOut", &TestSF::fadeOut)
        .Field("muteMusic", &TestSF::muteMusic)
        .Field("testSound", &TestSF::testSound)
        .Field("testSound2", &TestSF::testSound2)
        .Field("testSoundRetriggerPitch", &TestSF::testSoundRetriggerPitch)
        .Field("testSoundRetrigger", &TestSF::testSoundRetrigger)
        .Field("testGameMute", &TestSF::testGameMute)
        .Field("testLoop", &TestSF::testLoop)
        .Field("gameChannelVolumeDB", &TestSF::gameChannelVolumeDB);
}

void TestSF::OnFrame() {
    SoundFacade& sound = *SoundFacade::_pInstance();
    if (!sound._pIsFinished()) {
        return;
    }
    // Sending the volume each frame makes an edit of the field audible at once, but also overrides
    // a volume set for this channel elsewhere.
    sound.SetSFXChannelVolumeDB(CHANNEL, gameChannelVolumeDB);
    TestMusic(sound);
    TestEffects(sound);
}

void TestSF::TestMusic(SoundFacade& sound) {
    if (Take(crossfade1)) {
        sound.PlayMusic("Battle", FADE_SECONDS);
    }
    if (Take(crossfade2)) {
        sound.PlayMusic("Title", FADE_SECONDS);
    }
    if (Take(fadeOut)) {
        sound.FadeMusicOut(FADE_SECONDS);
    }
    if (Take(muteMusic)) {
        // Flips whatever state the facade reports, so this stays right even if something else has
        // changed the mute.
        sound._pMusicMuted(!sound._pMusicMuted());
    }
}

void TestSF::TestEffects(SoundFacade& sound) {
    if (Take(testSound)) {
        sound.PlayOneShotSFX("Test");
    }
    if (Take(testSound2)) {
        sound.PlayOneShotSFX("Test2");
    }
    if (Take(testLoop)) {
        // The exchange tests the old value while storing the opposite. The first request finds
        // false, stores true and starts the loop; the second finds true, stores false and takes
        // the stopping branch.
        if (std::exchange(_isLoop, !_isLoop)) {
            sound.StopAllLoopingAudioByClipName("force_field");
        } else {
            sound.PlayLoopingSFX("LoopTest");
        }
    }
    if (Take(testSoundRetrigger)) {
        // This plays the same sound as the plain test and changes just the spawn behaviour, so the
        // two can be compared by ear.
        sound.PlayOneShotSFX("Test", {.spawnBehaviour = "SoundSpawnBehaviourRetrigger"});
    }
    if (Take(testSoundRetriggerPitch)) {
        sound.PlayOneShotSFX("Test", {.spawnBehaviour = "SoundSpawnBehaviourIncreasePitch"});
    }
    if (Take(testGameMute)) {
        // The channel's mute is flipped from its current state, and it is the same channel that
        // gets the volume in OnFrame.
        sound.SetSFXChannelMute(CHANNEL, !sound.GetSFXChannelMute(CHANNEL));
    }
}
