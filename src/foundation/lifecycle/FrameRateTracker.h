#pragma once

/// Measures frames per second over fixed periods of real time.
class FrameRateTracker {
public:
    static constexpr float MEASURE_PERIOD_DEFAULT = 0.5f;

    /// A period that is not above 0 gives the default.
    explicit FrameRateTracker(float measurePeriod = MEASURE_PERIOD_DEFAULT);

    void Reset();
    /// To be called once a frame.
    void Update();

    /// Of the last completed period.
    float _pCurrentFps() const { return _currentFps; }
    /// Of all periods completed since the reset; 0 before the first.
    float _pAverageFps() const;

private:
    float _measurePeriod;
    int _frameCounter = 0;
    float _nextMeasureTime = 0;
    float _currentFps = 0;
    float _averageFpsAccumulator = 0;
    int _averageFpsCounter = 0;
};
