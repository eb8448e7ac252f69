#pragma once

/// Scores the device's processors, memory and graphics memory against a table of known devices.
class DeviceAnalyser {
public:
    /// The figures that earn a score. Memory is in MB.
    struct Benchmark {
        int _benchmarkScore = 0;
        int _numProcessors = 0;
        int _systemMemory = 0;
        int _graphicsMemory = 0;
    };

    /// Scores the device that the game runs on.
    void CalculateScores();
    void CalculateScores(int numProcessors, int systemMemory, int graphicsMemory);

    /// The mean of the other three. All are 0 until they are calculated.
    float _pOverallScore() const { return _overallScore; }
    float _pProcessorScore() const { return _processorScore; }
    float _pRAMScore() const { return _ramScore; }
    float _pGraphicsRAMScore() const { return _graphicsRamScore; }

private:
    float _overallScore = 0;
    float _processorScore = 0;
    float _ramScore = 0;
    float _graphicsRamScore = 0;
};
