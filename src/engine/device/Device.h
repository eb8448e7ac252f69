#pragma once

#include "engine/core/Event.h"

#include <string>

namespace engine {

/// The kind of machine that the game takes itself to run on.
enum class ePlatform { ANDROID, IPHONE, OTHER };

/// What the machine is and can do. Memory is in MB, and 1024 when it is unknown.
struct DeviceFacts {
    static constexpr int UNKNOWN_MEMORY = 1024;

    std::string deviceModel = "PC";
    std::string deviceName;
    std::string deviceType = "Desktop";
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 1;
    int systemMemory = UNKNOWN_MEMORY;
    int graphicsMemory = UNKNOWN_MEMORY;

    std::string graphicsDeviceName = "Unknown";
    std::string graphicsDeviceType = "OpenGLES3";
    std::string graphicsDeviceVendor = "Unknown";
    std::string graphicsDeviceVersion = "OpenGL ES 3.0";
    int graphicsDeviceId = 0;
    int graphicsDeviceVendorId = 0;

    // What every OpenGL ES 3.0 device has, and so what the engine relies on.
    int graphicsShaderLevel = 35;
    int maxTextureSize = 2048;
    int renderTargetCount = 4;
    std::string npotSupport = "Full";
    bool isGraphicsMultiThreaded = false;
    bool supports3DTextures = true;
    bool supportsComputeShaders = false;
    bool supportsImageEffects = true;
    bool supportsRenderTextures = true;
    bool supportsRenderToCubemap = true;
    bool supportsShadows = true;
    bool supportsSparseTextures = false;

    bool supportsAccelerometer = false;
    bool supportsGyroscope = false;
    bool supportsLocationService = false;
    bool supportsVibration = false;
};

/// The machine as the game sees it.
class Device {
public:
    /// ANDROID unless set, so that the game takes its device paths, which end in the Java bridge.
    static ePlatform Platform() { return _platform; }
    static void SetPlatform(ePlatform platform) { _platform = platform; }
    /// Gathered on first use. Tests and tools may change them.
    static DeviceFacts& Facts();

    /// Opens an address in the player's browser, without a shell. With no window on a display, it is only logged.
    static void OpenUrl(const std::string& url);
    static inline Event<const std::string&> OnOpenUrl;

private:
    static inline ePlatform _platform = ePlatform::ANDROID;
};

} // namespace engine
