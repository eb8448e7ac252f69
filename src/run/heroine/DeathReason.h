#pragma once

/// What killed the heroine.
enum class eDeathReason { NULL_, OBSTACLE, FALL, SHOT, MISSILE, DRONE, DYNAMIC_OBSTACLE };
