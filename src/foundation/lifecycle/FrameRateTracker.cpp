/*
 * Counts frames until real time passes the end of a period, then turns the count into a rate and
 * adds it to a running sum for the average.
 */
#include "foundation/lifecycle/FrameRateTracker.h"

#include "engine/Engine.h"

FrameRateTracker::FrameRateTracker(float measurePeriod)
    : _measurePeriod(measurePeriod > 0 ? measurePeriod : MEASURE_PERIOD_DEFAULT) {}

void FrameRateTracker::Reset() {
    *this = FrameRateTracker(_measurePeriod);
    // The assignment above set this to 0, which would end a period on the next frame.
    _nextMeasureTime = Time::RealNow() + _measurePeriod;
}

void FrameRateTracker::Update() {
    ++_frameCounter;
    const float now = Time::RealNow();
    if (now <= _nextMeasureTime) {
        return;
    }
    // 30 frames in a period of 0.5 give 60.
    _currentFps = _frameCounter / _measurePeriod;
    _averageFpsAccumulator += _currentFps;
    ++_averageFpsCounter;
    _frameCounter = 0;
    _nextMeasureTime = now + _measurePeriod;
}

float FrameRateTracker::_pAverageFps() const {
    return _averageFpsCounter > 0 ? _averageFpsAccumulator / _averageFpsCounter : 0;
}
