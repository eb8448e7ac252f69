#include "engine/audio/Audio.h"
#include "shell/sound/SoundFacade.h"
#include "support/TestKit.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

// What the game's own sounds sound like, heard through the loopback device as a player hears them.

namespace {

constexpr double RATE = Audio::LOOPBACK_RATE;

SoundFacade& StartSound() {
    MakeObject(R"({"use": "SoundFacade"})");
    RunFrames(1);
    return *SoundFacade::_pInstance();
}

/// The next seconds of the mix, a frame at a time, as the game goes on while music streams.
std::vector<Vector2> Hear(double seconds) {
    std::vector<Vector2> heard;
    for (long frame = std::lround(seconds / TEST_FRAME); frame > 0; --frame) {
        RunFrames(1);
        const std::vector<Vector2> part = Audio::RenderLoopback(TEST_FRAME);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    return heard;
}

std::vector<double> Mono(const std::vector<Vector2>& samples) {
    std::vector<double> mono;
    mono.reserve(samples.size());
    for (const Vector2& sample : samples) {
        mono.push_back((sample.x + sample.y) / 2);
    }
    return mono;
}

/// The samples through a band-pass filter of two poles that passes `centre` at full level and narrows as `q` grows.
std::vector<double> ThroughBand(const std::vector<double>& samples, double centre, double q) {
    const double turn = 2 * std::numbers::pi * centre / RATE;
    const double alpha = std::sin(turn) / (2 * q);
    const double b0 = alpha / (1 + alpha);
    const double a1 = -2 * std::cos(turn) / (1 + alpha);
    const double a2 = (1 - alpha) / (1 + alpha);
    std::vector<double> passed(samples.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t at = 0; at < samples.size(); ++at) {
        passed[at] = b0 * (samples[at] - x2) - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, samples[at]);
        y2 = std::exchange(y1, passed[at]);
    }
    return passed;
}

/// The mean power in decibels of the samples between two times, in seconds.
double Level(const std::vector<double>& samples, double from = 0, double to = 1e9) {
    const std::size_t first = std::min(samples.size(), static_cast<std::size_t>(from * RATE));
    const std::size_t last = std::min(samples.size(), static_cast<std::size_t>(to * RATE));
    double power = 0;
    for (std::size_t at = first; at < last; ++at) {
        power += samples[at] * samples[at];
    }
    return 10 * std::log10(power / std::max<std::size_t>(last - first, 1) + 1e-15);
}

/// A coarse spectrogram: the level of each octave in each stretch of time after the start, in decibels under the
/// loudest of them, and no lower than 60 under it. Two sounds that look alike here look alike at a glance.
std::vector<double> Fingerprint(const std::vector<double>& sound) {
    constexpr double FLOOR = -60;
    const std::vector<std::pair<double, double>> stretches = {{0, 0.05}, {0.05, 0.15}, {0.15, 0.4}, {0.4, 1.2}};
    std::vector<double> levels;
    for (double octave = 125; octave <= 16000; octave *= 2) {
        const std::vector<double> band = ThroughBand(sound, octave, 1.4);
        for (const auto& [from, to] : stretches) {
            levels.push_back(Level(band, from, to));
        }
    }
    const double loudest = *std::max_element(levels.begin(), levels.end());
    for (double& level : levels) {
        level = std::max(level - loudest, FLOOR);
    }
    return levels;
}

/// The root-mean-square difference of two fingerprints, in decibels.
double Difference(const std::vector<double>& one, const std::vector<double>& other) {
    double sum = 0;
    for (std::size_t at = 0; at < one.size(); ++at) {
        sum += (one[at] - other[at]) * (one[at] - other[at]);
    }
    return std::sqrt(sum / one.size());
}

TEST(SoundCharacter, EachGunLooksUnlikeTheOthersOnASpectrogram) {
    ASSERT_TRUE(Audio::OpenLoopback());
    SoundFacade& sound = StartSound();
    const std::vector<std::string> guns = {"FIRE_PISTOL",        "FIRE_REVOLVER", "FIRE_SILENCER_WEAK",
                                           "FIRE_ASSAULT_RIFLE", "FIRE_SMG",      "FIRE_SILENCER_STRONG"};
    // Each gun is heard a few times, so that its variants and pitches are among what is compared.
    std::map<std::string, std::vector<std::vector<double>>> heard;
    for (int round = 0; round < 3; ++round) {
        for (const std::string& gun : guns) {
            sound.PlayOneShotSFX(gun);
            RunFrames(1);
            heard[gun].push_back(Fingerprint(Mono(Audio::RenderLoopback(1.6))));
        }
    }
    // The variants of one gun differ by about 2 dB.
    constexpr double LEAST_DIFFERENCE = 5;
    for (std::size_t one = 0; one < guns.size(); ++one) {
        for (std::size_t other = one + 1; other < guns.size(); ++other) {
            double least = 1e9;
            for (const std::vector<double>& a : heard[guns[one]]) {
                for (const std::vector<double>& b : heard[guns[other]]) {
                    least = std::min(least, Difference(a, b));
                }
            }
            EXPECT_GT(least, LEAST_DIFFERENCE) << guns[one] << " and " << guns[other];
        }
    }
}

TEST(SoundCharacter, TheRunMusicHoldsNoSteadyWhistle) {
    ASSERT_TRUE(Audio::OpenLoopback());
    SoundFacade& sound = StartSound();
    sound.PlayMusic("GAME");
    bool isHeard = false;
    for (int tries = 0; tries < 500 && !isHeard; ++tries) { // The music may take a few frames to start.
        RunFrames(1);
        const std::vector<double> start = Mono(Audio::RenderLoopback(0.02));
        isHeard = Level(start) > -60;
        std::this_thread::sleep_for(std::chrono::milliseconds(isHeard ? 0 : 20));
    }
    ASSERT_TRUE(isHeard);
    // Narrow bands half a kilohertz apart. One that stands well above the bands a kilohertz to either side, for ten
    // seconds together, is a whistle rather than the colour of cymbals and shakers, which slopes gently.
    constexpr double STEP = 500, LOWEST = 8000, HIGHEST = 18000, MOST_ABOVE_NEIGHBOURS = 5;
    for (int stretch = 0; stretch < 7; ++stretch) {
        const double start = 10.0 * stretch;
        const std::vector<double> music = Mono(Hear(10));
        const auto level = [&](double centre, double q) { return Level(ThroughBand(music, centre, q)); };
        for (double centre = LOWEST; centre <= HIGHEST; centre += STEP) {
            const double neighbours = (level(centre - 2 * STEP, 20) + level(centre + 2 * STEP, 20)) / 2;
            EXPECT_LT(level(centre, 20), neighbours + MOST_ABOVE_NEIGHBOURS) << centre << " Hz from " << start << " s";
        }
        // The top of the hearing falls away in every stretch, as it does in real rooms and recordings.
        EXPECT_LT(level(19000, 5), level(15000, 5) - 2) << "from " << start << " s";
    }
}

} // namespace
