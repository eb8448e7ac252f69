#pragma once

namespace BraskoEngine {

/// When a library component does its work: each frame, each physics step, late in each frame, or never by itself.
enum class EUpdateType { UPDATE, FIXED_UPDATE, LATE_UPDATE, MANUAL };

} // namespace BraskoEngine
