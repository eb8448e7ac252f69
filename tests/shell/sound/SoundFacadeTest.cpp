/*
 * Tests the sound facade in two ways: by rendering the mix through the loopback device and
 * measuring it, and by inspecting the audio sources and track levels directly. The measuring tests
 * open the loopback before they start the facade, then alternate frames, which let the game side
 * act, with rendered stretches of sound. The helpers turn those samples into peaks or decibel
 * levels. The other tests cover music fades, effect volume, the pool of players, loops, spawn
 * behaviours and the choice of listener.
 */
#include "shell/sound/SoundFacade.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Store.h"
#include "shell/sound/SoundFacadeInfo.h"
#include "support/TestKit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

// An amplitude ratio r is 20 * log10(r) decibels, so one decibel under full scale is 10^(-1/20),
// about 0.891.
const float DECIBEL_UNDER_FULL_SCALE = std::pow(10.0f, -1.0f / 20);

// The doubled braces are literal ones for fmt; only the innermost pair takes the pool size. The
// frame that follows lets the new object start before it is used.
SoundFacade& StartSound(int poolSize = 32) {
    MakeObject(fmt::format(R"({{"use": "SoundFacade", "set": {{"SoundFacade.oneShotPoolSize": {}}}}})", poolSize));
    RunFrames(1);
    return *SoundFacade::_pInstance();
}

// Tracks are numbered from 1 and are children of the facade's object, found by name. The facade
// must have been started first.
AudioSource& Track(int number) {
    return *SoundFacade::_pInstance()->Owner().Find(fmt::format("Music{}", number))->GetComponent<AudioSource>();
}

// The volume of the track's output is in decibels, so 0 is full level and not silence.
float Level(int track) {
    return Track(track).output->volume;
}

/// The level in decibels of each tenth of a second of a mix.
std::vector<float> TenthLevels(const std::vector<Vector2>& samples) {
    // Counted in samples. A remainder shorter than a tenth is dropped, so a mix under a tenth of a
    // second gives an empty list.
    constexpr std::size_t TENTH = Audio::LOOPBACK_RATE / 10;
    std::vector<float> levels;
    for (std::size_t start = 0; start + TENTH <= samples.size(); start += TENTH) {
        double power = 0;
        for (std::size_t at = start; at < start + TENTH; ++at) {
            power += (samples[at].x * samples[at].x + samples[at].y * samples[at].y) / 2;
        }
        // Mean power over both channels: a constant 0.1 left and right has power 0.01, which is
        // -20 dB. The small addend keeps the logarithm finite, so pure silence reads -120 dB.
        levels.push_back(static_cast<float>(10 * std::log10(power / TENTH + 1e-12)));
    }
    return levels;
}

// Takes a copy because nth_element reorders it. The list must not be empty, and for an even count
// this is the upper of the two middle values: index 40 of 80.
float Median(std::vector<float> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

float Peak(const std::vector<Vector2>& samples) {
    float peak = 0;
    for (const Vector2& sample : samples) {
        peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    }
    return peak;
}

/// Starts the run's music and waits until it is heard; a long clip is decoded in the background first, in real time.
bool StartRunMusic(SoundFacade& sound) {
    sound.PlayMusic("GAME");
    // Sleeping gives the decoder real time, which stepping frames does not. With 500 tries of 20
    // ms it gives up after ten seconds or a little more. Each try also uses up a tenth of a second
    // of the mix.
    for (int tries = 0; tries < 500; ++tries) {
        RunFrames(1);
        if (Peak(Audio::RenderLoopback(0.1)) > 0.01f) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(SoundFacade, HasAGroupForEveryEffectFile) {
    SoundFacade& sound = StartSound();
    const std::vector<std::string> files = Resources::List(AudioClip::StaticType(), "Effects");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        const std::string name = std::filesystem::path(path).filename();
        // The group is the file name up to its last underscore, so a file called TAKE_HIT_2 would
        // belong to TAKE_HIT. A positive length shows that the group exists and has a clip.
        EXPECT_GT(sound.GetFirstClipLength(name.substr(0, name.rfind('_'))), 0) << path;
    }
}

TEST(SoundFacade, AnEffectIsHeardUnlessEffectsAreMuted) {
    ASSERT_TRUE(Audio::OpenLoopback());
    SoundFacade& sound = StartSound();
    // Rendering two seconds also uses up the tail of the jump, so that it does not leak into the
    // next measurement.
    const auto peakOfAJump = [&] {
        sound.PlayOneShotSFX("JUMP");
        RunFrames(1);
        float peak = 0;
        for (const Vector2& sample : Audio::RenderLoopback(2)) {
            peak = std::max(peak, std::abs(sample.x));
        }
        return peak;
    };
    EXPECT_GT(peakOfAJump(), 0.02f);
    sound._pSoundFXMuted(true);
    EXPECT_LT(peakOfAJump(), 0.001f);
    EXPECT_EQ(Store::GetInt("SoundFacadeSave-SFX"), 1);
}

TEST(SoundFacade, EffectsStandAboveTheRunMusic) {
    ASSERT_TRUE(Audio::OpenLoopback());
    SoundFacade& sound = StartSound();
    ASSERT_TRUE(StartRunMusic(sound));
    // Eight seconds give 80 levels. Their median is the middle of the music, which a few loud
    // beats or quiet gaps hardly move.
    const float music = Median(TenthLevels(Audio::RenderLoopback(8)));
    // The music is measured first and then muted, so that each effect is measured alone and not on
    // top of it.
    sound._pMusicMuted(true);
    RunFrames(1);
    // Decibels by which the loudest tenth of a second of an effect must top the middle of the music. Steps and ticks
    // are many and meant to stay in the background; what marks an event must stand out.
    const std::vector<std::pair<const char*, float>> margins = {
        {"RUN_ON_CONCRETE", 1},  {"SCORE_TICKER", 1},     {"COLLECT_COIN", 3},         {"JUMP", 3},
        {"BULLET_HIT_ENEMY", 3}, {"FIRE_PISTOL", 3},      {"FIRE_SILENCER_WEAK", 3},   {"TAKE_HIT", 3},
        {"EXPLOSION", 3},        {"COLLECT_POWER_UP", 3}, {"DEFAULT_BUTTON_PRESS", 3},
    };
    for (const auto& [group, margin] : margins) {
        sound.PlayOneShotSFX(group);
        RunFrames(1);
        const std::vector<float> effect = TenthLevels(Audio::RenderLoopback(2));
        EXPECT_GT(*std::max_element(effect.begin(), effect.end()), music + margin) << group;
    }
}

TEST(SoundFacade, BusyMomentsOfARunLeaveADecibelOfHeadroom) {
    ASSERT_TRUE(Audio::OpenLoopback());
    SoundFacade& sound = StartSound();
    ASSERT_TRUE(StartRunMusic(sound));
    // Fights as a run gives them, each under a helicopter: the loopback is only mixed when it is asked for, so the
    // sounds are spaced by the stretches that are taken from it. Each round draws other variants and pitches.
    const std::vector<std::vector<const char*>> fights = {
        {"FIRE_SMG", "EXPLOSION", "BULLET_HIT_METAL", "FIRE_SMG", "TAKE_HIT", "COLLECT_COIN"},
        {"COIN_STREAK", "FIRE_SMG", "COLLECT_COIN", "EXPLOSION", "FIRE_SMG", "BULLET_HIT_METAL", "COLLECT_COIN",
         "FIRE_ASSAULT_RIFLE", "TAKE_HIT", "COLLECT_COIN", "FIRE_REVOLVER"},
        {"EXPLOSION", "FIRE_REVOLVER", "COIN_STREAK", "FIRE_REVOLVER", "TAKE_HIT"},
        {"FIRE_SMG", "FIRE_SMG", "FIRE_SMG", "FIRE_SMG", "FIRE_SMG", "FIRE_SMG", "EXPLOSION", "FIRE_SMG", "FIRE_SMG"},
    };
    float peak = 0;
    for (int round = 0; round < 2; ++round) {
        for (const std::vector<const char*>& fight : fights) {
            // The loop runs under the whole fight and is stopped after the two-second tail, so
            // that helicopters do not pile up from one fight to the next.
            sound.PlayLoopingSFX("HELICOPTER");
            for (const char* group : fight) {
                sound.PlayOneShotSFX(group);
                RunFrames(1);
                // Thirty milliseconds per sound is much shorter than most effects need to die
                // away, so they overlap as they do in play.
                peak = std::max(peak, Peak(Audio::RenderLoopback(0.03)));
            }
            peak = std::max(peak, Peak(Audio::RenderLoopback(2)));
            sound.StopAllLoopingAudio();
            RunFrames(1);
        }
    }
    // A decibel under full scale, so that the output's limiter need not act in an ordinary fight.
    EXPECT_LT(peak, DECIBEL_UNDER_FULL_SCALE) << 20 * std::log10(peak) << " dB";
}

TEST(SoundFacade, LoudSoundsThatStartTogetherStayUnderFullScale) {
    ASSERT_TRUE(Audio::OpenLoopback());
    SoundFacade& sound = StartSound();
    ASSERT_TRUE(StartRunMusic(sound));
    for (const char* group : {"EXPLOSION", "DEVICE_DESTROYED", "FIRE_REVOLVER", "FIRE_SMG", "FIRE_ASSAULT_RIFLE",
                              "BULLET_HIT_METAL", "TAKE_HIT", "COIN_STREAK"}) {
        // No frame is run and nothing is rendered between these calls, so all eight sounds begin
        // at the same point of the mix.
        sound.PlayOneShotSFX(group);
    }
    RunFrames(1);
    const float peak = Peak(Audio::RenderLoopback(2));
    EXPECT_LE(peak, 1);
    EXPECT_GT(peak, 0.5f); // Eased, not silenced.
}

TEST(SoundFacade, CrossFadesOnTheOtherTrackAndStartsMutedWhenThatWasSaved) {
    // Saved before the facade starts, since it must come up with the music already muted.
    Store::SetInt("SoundFacadeSave-Music", 1);
    SoundFacade& sound = StartSound();
    sound.PlayMusic("MENU");
    // Asking again for the music that is playing must not begin a cross-fade, so the second track
    // stays idle. Muted music still plays, only unheard.
    sound.PlayMusic("MENU");
    EXPECT_TRUE(Track(1).IsPlaying() && Track(1).isMuted);
    EXPECT_FALSE(Track(2).IsPlaying());

    sound.PlayMusic("GAME", 1);
    // Halfway through a fade of one second both tracks stand at about the same level. By 1.1
    // seconds the fade is over: the old track has stopped and the new one is at 0 dB.
    RunSeconds(0.5);
    EXPECT_NEAR(Level(1), -10.7f, 1);
    EXPECT_NEAR(Level(2), -10.7f, 1);
    RunSeconds(0.6);
    EXPECT_FALSE(Track(1).IsPlaying());
    EXPECT_EQ(Level(2), 0);
}

TEST(SoundFacade, MusicCanBeAskedForAgainWhileItFadesOut) {
    SoundFacade& sound = StartSound();
    sound.PlayMusic("GAME");
    sound.FadeMusicOut(0.5f);
    RunSeconds(0.2);
    // Comes 0.2 seconds into a fade of 0.5. Were the fade left running, it would stop the track
    // within the second that follows.
    sound.PlayMusic("GAME");
    RunSeconds(1);
    EXPECT_TRUE(Track(1).IsPlaying());
    EXPECT_EQ(Level(1), 0);
}

TEST(SoundFacade, QuickPausesDoNotLowerTheEffects) {
    SoundFacade& sound = StartSound();
    // A level other than 0 dB shows whether fading in returns to what was set or merely to full
    // volume.
    sound.SetSFXChannelVolumeDB("Game", -6);
    sound.FadeSFXOut();
    RunSeconds(1.1);
    EXPECT_EQ(sound.GetSFXChannelVolumeDB("Game"), -80);
    // Fades are now turned round while out or only partly in. The level to return to must stay the
    // -6 dB set above; taking the momentary level for it would leave the effects quieter after
    // each pause.
    sound.FadeSFXOut();
    sound.FadeSFXIn();
    RunSeconds(0.3);
    sound.FadeSFXOut();
    sound.FadeSFXIn();
    RunSeconds(1.1);
    EXPECT_EQ(sound.GetSFXChannelVolumeDB("Game"), -6);
}

TEST(SoundFacade, AFullPoolGivesWayOnlyToAHigherPriority) {
    SoundFacade& sound = StartSound(2);
    int completions = 0;
    // The same options serve two sounds, and the counter is captured by reference, so it must
    // outlive both.
    const SoundOptions counted{.onCompletedAction = [&](const SoundFacadeSoundEffectInfo&) { ++completions; }};
    sound.PlayOneShotSFX("EXPLOSION", counted);
    const Ref<AudioSource> step = sound.PlayOneShotSFX("RUN_ON_WOOD", counted);
    EXPECT_FALSE(sound.PlayOneShotSFX("JUMP"));
    // The pool of two is full. The jump is turned away, but the level-up gets the very player that
    // the footstep was using.
    EXPECT_EQ(sound.PlayOneShotSFX("LEVEL_UP"), step);
    RunSeconds(6);
    // Two counted sounds were started, yet one completion is expected, as one of them lost its
    // player midway.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sound.PlayOneShotSFX("JUMP"));
}

TEST(SoundFacade, LoopsFollowTheirTargetAndADelayedOneCanBeCancelled) {
    SoundFacade& sound = StartSound();
    Transform& drone = SceneObject::Create("Drone")->GetTransform();
    const Ref<AudioSource> following = sound.PlayLoopingSFX("DRONE", drone);
    const Ref<AudioSource> delayed = sound.PlayLoopingSFX("POPO_SIREN", {.delay = 1, .tagName = "chase"});
    drone.SetPosition({3, 4, 5});
    RunSeconds(0.5);
    // Cancelled at 0.5 seconds, before its delay of one second is up. The three seconds after that
    // run well past the moment it would have begun.
    sound.StopAllLoopingAudioByTag("chase");
    RunSeconds(3);
    EXPECT_FALSE(delayed->IsPlaying());
    EXPECT_FALSE(sound.GetPlayingAudioSourceByTag("chase"));
    EXPECT_TRUE(following->IsPlaying());
    EXPECT_TRUE(IsNear(following->GetTransform().Position(), {3, 4, 5}));
    sound.StopAllLoopingAudioByTrackedTransform(drone);
    EXPECT_FALSE(following->IsPlaying());
}

TEST(SoundFacade, SpawnBehavioursModifyTheSoundThatIsPlaying) {
    SoundFacade& sound = StartSound();
    const Ref<AudioSource> first = sound.PlayOneShotSFX("LEVEL_UP");
    RunFrames(5);
    // The same source comes back with a higher pitch and its played time kept, so the sound was
    // altered and not restarted. Retrigger also returns that source but sets its time back to 0.
    EXPECT_EQ(sound.PlayOneShotSFX("LEVEL_UP", {.spawnBehaviour = "SoundSpawnBehaviourIncreasePitch"}), first);
    EXPECT_FLOAT_EQ(first->pitch, 1.1f);
    EXPECT_GT(first->PlayedTime(), 0);
    EXPECT_EQ(sound.PlayOneShotSFX("LEVEL_UP", {.spawnBehaviour = "SoundSpawnBehaviourRetrigger"}), first);
    EXPECT_EQ(first->PlayedTime(), 0);
}

TEST(SoundFacade, UnknownNamesPlayNothing) {
    SoundFacade& sound = StartSound();
    LogCapture log;
    EXPECT_FALSE(sound.PlayOneShotSFX("JUMP", {.spawnBehaviour = "Other"}));
    EXPECT_FALSE(sound.PlayOneShotSFX("YODEL"));
    // Both calls play nothing, but between them they log a single error.
    EXPECT_EQ(log.TookErrors("[SoundFacade]"), 1);
}

TEST(AudioListenerPriority, OnlyTheHighestThatIsActiveListens) {
    const auto make = [](int priority) {
        constexpr const char* JSON =
            R"({{"components": {{"AudioListener": {{}}, "AudioListenerPriority": {{"_priority": {}}}}}}})";
        return MakeObject(fmt::format(JSON, priority))->GetComponent<AudioListener>();
    };
    // The higher priority is made first, so the newcomer has to stay disabled instead of taking
    // over. Deactivating the first object must then hand listening to the second without any frame
    // being run.
    const Ref<AudioListener> high = make(2);
    const Ref<AudioListener> low = make(1);
    EXPECT_TRUE(high->IsEnabled() && !low->IsEnabled());
    high->Owner().SetActive(false);
    EXPECT_TRUE(low->IsEnabled() && !high->IsEnabled());
}

} // namespace
