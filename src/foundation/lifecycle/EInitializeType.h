#pragma once

/// When a library component initialises itself.
enum class EInitializeType {
    /// When it is created.
    AWAKE,
    /// Before its first frame.
    START,
    /// When its owner says so.
    MANUAL,
    /// As a start-up job.
    INIT_FACADE
};
