/*
 * Plays sounds through the engine and measures what comes out. Most tests open a loopback, put a
 * generated tone or a music clip on a source, then take turns running frames and rendering the
 * same length of the mix, so that game time and sound time advance together. Loudness is judged by
 * peaks, with x as the left ear and y as the right. The first test opens no loopback and looks
 * only at the playing state, while two others compare the reading of Ogg pages with what
 * libsndfile reports or check that damaged files are turned down.
 */
#include "engine/audio/Audio.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/OggVorbisHeader.h"
#include "engine/resources/ContentFolder.h"
#include "support/TestKit.h"

#include <sndfile.h>

#include <fstream>
#include <thread>

namespace {

/// A tone, half a second long unless said otherwise, as Ogg Vorbis.
std::string ToneBytes(int halfSeconds = 1) {
    const std::filesystem::path file = TestFolder() / "tone.ogg";
    SF_INFO info{};
    info.samplerate = Audio::LOOPBACK_RATE;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    // Each unit is half a second of samples, so 12 gives six seconds.
    std::vector<float> samples(static_cast<std::size_t>(Audio::LOOPBACK_RATE / 2 * halfSeconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The wave peaks at 0.5, and 440 waves a second put 220 whole ones in each half second.
        samples[i] = 0.5f * std::sin(2 * Math::PI * 440 * static_cast<float>(i) / Audio::LOOPBACK_RATE);
    }
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    sf_write_float(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closing writes out the end of the file, so it has to come before the bytes are read back.
    sf_close(sound);
    return ContentFolder::ReadBytes(file);
}

Ref<AudioSource> MakeSource() {
    AddContent("sounds/Test/Tone.ogg", ToneBytes());
    return MakeComponent<AudioSource>(R"({"clip": "Test/Tone"})");
}

/// The loudness at each ear, once a change has had two frames to settle.
Vector2 Listen() {
    std::vector<Vector2> samples;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        // Each round replaces the samples of the one before, so only the third frame is measured,
        // but the first two must be rendered as well for the mix to move on.
        samples = Audio::RenderLoopback(TEST_FRAME);
    }
    Vector2 peak(0);
    for (const Vector2& sample : samples) {
        peak = glm::max(peak, glm::abs(sample));
    }
    return peak;
}

} // namespace

TEST(Audio, KeepsTimeWithoutADeviceWhateverTheTimeScale) {
    const Ref<AudioSource> source = MakeSource();
    EXPECT_FLOAT_EQ(source->clip->Length(), 0.5f);
    Time::SetScale(0);
    source->pitch = 0.5f;
    source->isMuted = true;
    source->Play();
    // The sound already under way goes on without its clip, while the later Play finds nothing to
    // start.
    source->clip = nullptr;
    // Half a second at half pitch lasts one second, whatever the time scale, so the sound still
    // plays at 0.96 and is over by 1.06.
    RunSeconds(0.96);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    const Ref<AudioSource> loop = MakeSource();
    loop->isLooping = true;
    loop->Play();
    // Six times the length of the clip, which would have ended long before without looping.
    RunSeconds(3);
    EXPECT_TRUE(loop->IsPlaying());
    loop->Owner().SetActive(false);
    EXPECT_FALSE(loop->IsPlaying());
}

TEST(Audio, IsHeardThroughItsMixerGroups) {
    ASSERT_TRUE(Audio::OpenLoopback());
    AddContent("records/Test/Master.json", R"({"type": "AudioMixerGroup", "parameter": "MasterVolume"})");
    AddContent("records/Test/Game.json", R"({"type": "AudioMixerGroup", "parent": "Test/Master"})");
    AddContent("records/Test/Mixer.json", R"({"type": "AudioMixer", "_groups": ["Test/Master", "Test/Game"]})");
    const Ref<AudioMixer> mixer = Resources::Load<AudioMixer>("Test/Mixer");
    const Ref<AudioSource> source = MakeSource();
    // The source feeds the child group, so a volume set on Master is heard only if it is passed
    // down through the parent.
    source->output = mixer->FindGroup("Game");
    source->isLooping = true;
    EXPECT_EQ(Listen().x, 0);

    source->Play();
    const float full = Listen().x;
    EXPECT_GT(full, 0.2f);
    mixer->SetVolume("MasterVolume", -6.02f);
    source->SetVolume(0.5f);
    // -6.02 decibels is a factor of 10^(-6.02 / 20), or about 0.5, and the source halves it again:
    // 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Listen().x / full, 0.25f, 0.02f);
    EXPECT_EQ(mixer->GetVolume("MasterVolume"), -6.02f);

    Application::SetPaused(true);
    EXPECT_NEAR(Listen().x, 0, 1e-4f);
    Application::SetPaused(false);
    // A quarter of a level that was above 0.2 comes to more than 0.05, so the volumes set before
    // the pause still hold.
    EXPECT_GT(Listen().x, 0.05f);
    mixer->SetVolume("MasterVolume", AudioMixerGroup::SILENCE);
    EXPECT_NEAR(Listen().x, 0, 1e-6f);
}

TEST(Audio, APositionalSoundHasASideAndFallsOff) {
    ASSERT_TRUE(Audio::OpenLoopback());
    const Ref<AudioListener> listener = MakeComponent<AudioListener>();
    listener->GetTransform().SetPosition({100, 0, 0});
    const Ref<AudioSource> source = MakeSource();
    source->isLooping = true;
    source->spatialBlend = 1;
    source->minDistance = 5;
    // Five units to the right of the listener is exactly minDistance, where the sound is not yet
    // weakened, so this serves as the full level for the comparison below.
    source->GetTransform().SetPosition({105, 0, 0});
    source->Play();
    const Vector2 near = Listen();
    EXPECT_GT(near.y, near.x * 3);

    source->GetTransform().SetPosition({80, 0, 0});
    // Now 20 units to the left, so the left ear is compared with what the right one heard: 5 / 20
    // = 0.25.
    EXPECT_NEAR(Listen().x / near.y, 0.25f, 0.02f);
}

TEST(Audio, AMalformedSoundIsAnErrorThatNamesItsFile) {
    ASSERT_TRUE(Audio::OpenLoopback());
    LogCapture log;
    const std::string tone = ToneBytes();
    // From no bytes at all, through cuts in the headers, the middle and the last few bytes, to a
    // proper beginning followed by junk.
    const std::vector<std::string> faults{"",
                                          "no sound",
                                          tone.substr(0, 40),
                                          tone.substr(0, tone.size() / 2),
                                          tone.substr(0, tone.size() - 10),
                                          tone.substr(0, 100) + std::string(tone.size(), '?')};
    for (std::size_t i = 0; i < faults.size(); ++i) {
        // A separate name for each fault ties the logged error to this very load.
        AddContent(fmt::format("sounds/Test/Bad{}.ogg", i), faults[i]);
        EXPECT_FALSE(Resources::Load<AudioClip>(fmt::format("Test/Bad{}", i))) << i;
        EXPECT_TRUE(log.TookError(fmt::format("Bad{}.ogg", i))) << i;
    }
}

TEST(Audio, ASoundsPagesGiveTheDecodersLengthAndFormat) {
    std::vector<std::filesystem::path> files{TestFolder() / "tone.ogg"};
    // Called for the file it leaves in the test folder, which the list already names; the returned
    // bytes are not needed.
    ToneBytes();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder::Root() / "sounds")) {
        if (entry.path().extension() == ".ogg") {
            files.push_back(entry.path());
        }
    }
    // Keeps the comparison from passing on just the tone and a handful of sounds.
    ASSERT_GT(files.size(), 100u);
    for (const std::filesystem::path& file : files) {
        SF_INFO info{};
        SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
        ASSERT_TRUE(sound) << file;
        sf_close(sound);
        const std::optional<OggVorbisHeader> header = OggVorbisHeader::Read(file);
        ASSERT_TRUE(header) << file;
        EXPECT_EQ(header->channels, info.channels) << file;
        EXPECT_EQ(header->sampleRate, info.samplerate) << file;
        EXPECT_EQ(header->frames, info.frames) << file;
    }
}

TEST(Audio, ASoundWhosePagesDoNotHoldTogetherIsLeftToTheDecoder) {
    // Long enough to take several pages of sound.
    const std::string tone = ToneBytes(20);
    std::string wrongChecksum = tone;
    // Byte 30 lies in the data of the first page, after its 27-byte header and one-entry segment
    // table, so changing one bit makes the page's checksum wrong.
    wrongChecksum[30] ^= 1;
    // The last case is cut where the final page begins: the pages that remain are whole, and only
    // the end of the stream is missing.
    const std::vector<std::string> faults{"",
                                          "no sound",
                                          tone.substr(0, 40),
                                          tone.substr(0, tone.size() / 2),
                                          tone.substr(0, tone.size() - 10),
                                          tone + "?",
                                          wrongChecksum,
                                          tone.substr(0, tone.rfind("OggS"))};
    for (std::size_t i = 0; i < faults.size(); ++i) {
        const std::filesystem::path file = TestFolder() / fmt::format("bad{}.ogg", i);
        std::ofstream(file, std::ios::binary) << faults[i];
        EXPECT_FALSE(OggVorbisHeader::Read(file)) << i;
    }
}

TEST(Audio, MusicIsHeardOnceItIsDecoded) {
    ASSERT_TRUE(Audio::OpenLoopback());
    const Ref<AudioSource> music = MakeComponent<AudioSource>(R"({"clip": "Music/MENU", "isLooping": true})");
    music->Play();
    bool wasHeard = false;
    // Sleeps in real time between listens and gives up after 3000 tries, at least 30 seconds, so
    // that music which is never heard fails the test instead of hanging it.
    for (int tries = 0; tries < 3000 && !wasHeard; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        wasHeard = Listen().x > 0.01f;
    }
    EXPECT_TRUE(wasHeard);
}

namespace {

/// The next seconds of the mix, a frame at a time, as the game goes on while a stream plays.
std::vector<Vector2> Hear(double seconds) {
    std::vector<Vector2> heard;
    // Rounded to the nearest whole frame, since a quotient that falls a hair short would otherwise
    // lose one.
    for (long frame = std::lround(seconds / TEST_FRAME); frame > 0; --frame) {
        RunFrames();
        const std::vector<Vector2> part = Audio::RenderLoopback(TEST_FRAME);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    return heard;
}

/// The quietest stretch of a hundredth of a second, by its loudest sample.
float QuietestStretch(const std::vector<Vector2>& samples) {
    constexpr std::size_t STRETCH = Audio::LOOPBACK_RATE / 100;
    float quietest = 1;
    // A wave passes through zero, so single samples say nothing about a gap; a hundredth of a
    // second holds 4.4 waves of the tone and so reaches its peak. Samples left over at the end are
    // ignored, and input shorter than one stretch gives 1.
    for (std::size_t start = 0; start + STRETCH <= samples.size(); start += STRETCH) {
        float peak = 0;
        for (std::size_t at = start; at < start + STRETCH; ++at) {
            peak = std::max(peak, std::abs(samples[at].x));
        }
        quietest = std::min(quietest, peak);
    }
    return quietest;
}

} // namespace

TEST(Audio, MusicIsDecodedOnlyAFewSecondsAheadOfWhereItIsHeard) {
    ASSERT_TRUE(Audio::OpenLoopback());
    const Ref<AudioSource> music = MakeComponent<AudioSource>(R"({"clip": "Music/MENU", "isLooping": true})");
    // Far longer than the two seconds allowed below, so decoding the whole clip ahead would be
    // noticed.
    ASSERT_GT(music->clip->Length(), 60);
    EXPECT_TRUE(music->clip->IsStreamed());
    music->Play();
    double most = 0;
    for (int second = 0; second < 5; ++second) {
        EXPECT_GT(QuietestStretch(Hear(1)), 0) << second;
        // Taken after each second, so that the limit is checked while the stream is being refilled
        // and not just at its start.
        most = std::max(most, music->StreamedSeconds());
    }
    EXPECT_GT(most, 0.5);
    EXPECT_LE(most, 2.0);

    music->Stop();
    EXPECT_EQ(music->StreamedSeconds(), 0);
}

TEST(Audio, AStreamedSoundLoopsWithoutAGapAndHoldsStillWhilePaused) {
    ASSERT_TRUE(Audio::OpenLoopback());
    // Six seconds hold a whole number of the tone's waves, so that its end runs on into its start.
    AddContent("sounds/Test/LongTone.ogg", ToneBytes(12));
    const Ref<AudioSource> source = MakeComponent<AudioSource>(R"({"clip": "Test/LongTone", "isLooping": true})");
    EXPECT_TRUE(source->clip->IsStreamed());
    source->Play();
    Hear(0.1);
    // Past the end and round to the start twice.
    EXPECT_GT(QuietestStretch(Hear(13)), 0.2f);

    Application::SetPaused(true);
    Hear(0.1); // The device eases a sound out over a moment.
    float loudestWhilePaused = 0;
    for (const Vector2& sample : Hear(3)) {
        loudestWhilePaused = std::max(loudestWhilePaused, std::abs(sample.x));
    }
    EXPECT_NEAR(loudestWhilePaused, 0, 1e-4f);
    Application::SetPaused(false);
    Hear(0.1);
    EXPECT_GT(QuietestStretch(Hear(3)), 0.2f);

    source->isLooping = false;
    // The tone lasts six seconds, so seven are enough for the rest of it to play out.
    Hear(7);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(QuietestStretch(Hear(1)), 0, 1e-4f);
}

TEST(Audio, AStreamThatRanDryInALongFrameGoesOnAfterIt) {
    ASSERT_TRUE(Audio::OpenLoopback());
    const Ref<AudioSource> music = MakeComponent<AudioSource>(R"({"clip": "Music/GAME", "isLooping": true})");
    music->Play();
    Hear(1);
    // Longer than all that is decoded ahead, with no frame between.
    Audio::RenderLoopback(AudioStream::BUFFER_COUNT * AudioStream::BUFFER_SECONDS + 1);
    Hear(0.1);
    // Music has quiet passages, so this asks for some sound in every stretch and not for a level,
    // as the steady tone allows.
    EXPECT_GT(QuietestStretch(Hear(2)), 0);
    EXPECT_TRUE(music->IsPlaying());
}
