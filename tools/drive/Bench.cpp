/*
 * Measures the game in one life of a virtual device and prints the figures as JSON. It times the
 * way to the first screen, then the start of a level, and then frames of automatically played
 * runs, first without drawing and then at two quality levels. The order matters: startup can be
 * timed only once, and lowering the quality affects everything after it.
 */
#include "drive/Commands.h"

#include "drive/Driver.h"
#include "drive/ObjectQuery.h"
#include "drive/autoplay/Campaign.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Window.h"
#include "engine/storage/Store.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace drive {
namespace {

constexpr int SIMULATED_FRAMES = 3600;
constexpr int DRAWN_FRAMES = 400;

double SecondsTakenBy(const std::function<void()>& work) {
    // The steady clock is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

/// Times frames of runs, and leaves out the menus between them.
class FrameTimes {
public:
    // All the measuring happens here, and afterwards the object only answers questions. Starting a
    // run and choosing the keys stay outside the timed part. Keys are let go before a new run and
    // at the end, so that none stays held into a menu or the next measurement.
    FrameTimes(Driver& driver, Campaign& campaign, int count, bool shouldDraw) {
        Autoplayer autoplayer;
        while (std::ssize(_seconds) < count) {
            if (!Autoplayer::IsRunGoingOn()) {
                autoplayer.ReleaseKeys();
                campaign.StartRun();
            }
            autoplayer.Act();
            _seconds.push_back(SecondsTakenBy([&] { RunFrame(driver, shouldDraw); }));
            _drawCalls += FrameRenderer::Statistics().drawCalls;
            _triangles += FrameRenderer::Statistics().triangles;
        }
        autoplayer.ReleaseKeys();
        // The percentile and the median pick by position and need this order. The order in time is
        // lost.
        std::sort(_seconds.begin(), _seconds.end());
    }

    // Divides frames by their total time, so a slow frame weighs as much as it lasts. The count
    // must be above zero.
    double PerSecond() const { return Count() / std::accumulate(_seconds.begin(), _seconds.end(), 0.0); }
    // Of 400 frames this is index 396, the fourth slowest.
    double Percentile99() const { return _seconds[_seconds.size() * 99 / 100]; }
    /// The frame time that a steady game keeps to, against which the slow frames are judged.
    double Median() const { return _seconds[_seconds.size() / 2]; }
    long DrawCalls() const { return std::lround(_drawCalls / Count()); }
    long Triangles() const { return std::lround(_triangles / Count()); }

private:
    static void RunFrame(Driver& driver, bool shouldDraw) {
        driver.RunFrame(shouldDraw);
        if (shouldDraw) {
            // The swap is part of the timed frame, so any wait in it counts.
            driver.GetWindow().Swap();
        }
    }

    double Count() const { return static_cast<double>(_seconds.size()); }

    std::vector<double> _seconds;
    double _drawCalls = 0;
    double _triangles = 0;
};

void ShowFirstScreen(Driver& driver) {
    driver.Reach("Screen_GDPRConsent/Yes");
    driver.RunFrame(true);
    driver.GetWindow().Swap();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes, counted over the whole life of the process.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

nlohmann::ordered_json Measure(Driver& driver) {
    // The tutorials hold the game up, and would flatter the figures.
    for (const char* key : {"MAIN_FTUE_COMPLETE", "IsGameFTUEComplete", "FTUE_Welcome"}) {
        Store::SetInt(key, 1);
    }
    nlohmann::ordered_json figures;
    figures["startup_s"] = Rounded(SecondsTakenBy([&] {
        // Fetching the window belongs to the timed work, so the cost of making it falls under
        // startup.
        driver.GetWindow();
        ShowFirstScreen(driver);
    }));

    Campaign campaign(driver);
    campaign.PlayUntil([] { return PressablePoint("Screen_Main/Play").has_value(); }, Driver::PATIENCE);
    // Waiting for the button is kept out of the load time, which begins with the tap.
    const Vector2 play = driver.Reach("Screen_Main/Play");
    figures["level_load_s"] = Rounded(SecondsTakenBy([&] {
        driver.TapAt(play);
        campaign.StartRun();
    }));

    // Frames per second times the length of a frame gives game seconds per real second. With
    // frames of 1/60 s, 6000 a second would be 100.
    figures["sim_times_realtime"] =
        Rounded(FrameTimes(driver, campaign, SIMULATED_FRAMES, false).PerSecond() * Driver::FRAME);
    // Has to be measured before the quality is lowered. The percentile, median, draw calls and
    // triangles below all come from this measurement.
    const FrameTimes high(driver, campaign, DRAWN_FRAMES, true);
    Quality::SetLevel(0);
    figures["fps"] = Rounded(high.PerSecond());
    figures["fps_low_quality"] = Rounded(FrameTimes(driver, campaign, DRAWN_FRAMES, true).PerSecond());
    figures["frame_ms_p99"] = Rounded(high.Percentile99() * 1000);
    figures["frame_ms_median"] = Rounded(high.Median() * 1000);
    figures["draw_calls"] = high.DrawCalls();
    figures["triangles"] = high.Triangles();
    // Read last, so that the peak covers all the runs above.
    figures["peak_rss_mb"] = Rounded(PeakMegabytes());
    return figures;
}

} // namespace

bool Bench(const DriveOptions& options) {
    return VirtualDevice(options).RunLife([](Driver& driver) {
        fmt::print("{}\n", Measure(driver).dump(2));
        return VirtualDevice::eEnding::QUIT;
    });
}

} // namespace drive
