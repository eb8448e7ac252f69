#pragma once

/// The device families of a platform that this game does not run on.
class UwpUtils {
public:
    static bool _pIsDeviceMobile() { return false; }
    static bool _pIsDeviceDesktop() { return false; }
};
