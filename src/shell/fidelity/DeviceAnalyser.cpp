#include "shell/fidelity/DeviceAnalyser.h"

#include "engine/device/Device.h"

#include <array>
#include <cmath>

namespace {

using Benchmark = DeviceAnalyser::Benchmark;

constexpr std::array ANDROID_BENCHMARKS = {
    Benchmark{._benchmarkScore = 250, ._numProcessors = 2, ._systemMemory = 500, ._graphicsMemory = 128},
    Benchmark{._benchmarkScore = 500, ._numProcessors = 4, ._systemMemory = 2000, ._graphicsMemory = 512},
    Benchmark{._benchmarkScore = 1000, ._numProcessors = 8, ._systemMemory = 3000, ._graphicsMemory = 1024},
};

/// Interpolates between the rows, and scores in proportion to the nearest row beyond them.
float Score(int value, int Benchmark::*figure) {
    Benchmark below;
    for (const Benchmark& row : ANDROID_BENCHMARKS) {
        if (value <= row.*figure) {
            const float fraction =
                static_cast<float>(value - below.*figure) / static_cast<float>(row.*figure - below.*figure);
            return std::lerp(static_cast<float>(below._benchmarkScore), static_cast<float>(row._benchmarkScore),
                             fraction);
        }
        below = row;
    }
    return static_cast<float>(value) / static_cast<float>(below.*figure) * static_cast<float>(below._benchmarkScore);
}

} // namespace

void DeviceAnalyser::CalculateScores() {
    const engine::DeviceFacts& facts = engine::Device::Facts();
    CalculateScores(facts.processorCount, facts.systemMemory, facts.graphicsMemory);
}

void DeviceAnalyser::CalculateScores(int numProcessors, int systemMemory, int graphicsMemory) {
    _processorScore = Score(numProcessors, &Benchmark::_numProcessors);
    _ramScore = Score(systemMemory, &Benchmark::_systemMemory);
    _graphicsRamScore = Score(graphicsMemory, &Benchmark::_graphicsMemory);
    _overallScore = (_processorScore + _ramScore + _graphicsRamScore) / 3;
}
