#pragma once

namespace engine {

/// What is known about the way to the internet.
enum class eReachability { OFFLINE, PENDING_VERIFICATION, ERROR, MISMATCH, VERIFIED };

/// Whether the game takes itself to be online. Nothing is probed: it is VERIFIED, unless the setting
/// "Network.reachability" or `SetStatus` says otherwise.
class Reachability {
public:
    static eReachability Status();
    static void SetStatus(eReachability status);
    static bool IsOnline() { return Status() == eReachability::VERIFIED; }
};

} // namespace engine
