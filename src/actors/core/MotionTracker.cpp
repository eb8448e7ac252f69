/*
 * Derives velocity as displacement over frame time, and judges movement from that velocity.
 */
#include "actors/core/MotionTracker.h"

#include "foundation/GlobalDefines.h"

namespace BraskoActor {

bool MotionTracker::_pIsMoving() const {
    constexpr float STANDSTILL_TOLERANCE = 1e-5f;
    // The small tolerance keeps rounding noise from counting as motion.
    return !GlobalDefines::IsApproximately(_velocity, Vector3(0), STANDSTILL_TOLERANCE);
}

void MotionTracker::Measure(Vector3 position) {
    if (Time::Delta() > 0) {
        _velocity = (position - _lastPos) / Time::Delta();
    }
}

} // namespace BraskoActor
