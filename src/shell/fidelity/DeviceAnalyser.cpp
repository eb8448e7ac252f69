#include "shell/fidelity/DeviceAnalyser.h"

#include "engine/device/Device.h"

#include <array>
#include <cmath>

namespace {

using Benchmark = DeviceAnalyser::Benchmark;

constexpr std::array ANDROID_BENCHMARKS = {
    Benchmark{.benchmarkScore = 250, .numProcessors = 2, .systemMemory = 500, .graphicsMemory = 128},
    Benchmark{.benchmarkScore = 500, .numProcessors = 4, .systemMemory = 2000, .graphicsMemory = 512},
    Benchmark{.benchmarkScore = 1000, .numProcessors = 8, .systemMemory = 3000, .graphicsMemory = 1024},
};

/// Interpolates between the rows, and scores in proportion to the nearest row beyond them.
float Score(int value, int Benchmark::*figure) {
    Benchmark below;
    for (const Benchmark& row : ANDROID_BENCHMARKS) {
        if (value <= row.*figure) {
            const float fraction =
                static_cast<float>(value - below.*figure) / static_cast<float>(row.*figure - below.*figure);
            return std::lerp(static_cast<float>(below.benchmarkScore), static_cast<float>(row.benchmarkScore),
                             fraction);
        }
        below = row;
    }
    return static_cast<float>(value) / static_cast<float>(below.*figure) * static_cast<float>(below.benchmarkScore);
}

} // namespace

void DeviceAnalyser::CalculateScores() {
    const engine::DeviceFacts& facts = engine::Device::Facts();
    CalculateScores(facts.processorCount, facts.systemMemory, facts.graphicsMemory);
}

void DeviceAnalyser::CalculateScores(int numProcessors, int systemMemory, int graphicsMemory) {
    _processorScore = Score(numProcessors, &Benchmark::numProcessors);
    _ramScore = Score(systemMemory, &Benchmark::systemMemory);
    _graphicsRamScore = Score(graphicsMemory, &Benchmark::graphicsMemory);
    _overallScore = (_processorScore + _ramScore + _graphicsRamScore) / 3;
}
