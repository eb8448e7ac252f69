/*
 * Fills the two columns of the device page with text built from Device::Facts() and links two
 * subpages to it. The constructor hands the static text functions to the two-column base, which
 * calls them when its text is refreshed. The quality page pairs a live readout with one button for
 * each quality level. The analyser page reads scores from a member that is filled on its first
 * request, so that page depends on this menu still being there.
 */
#include "devtools/debug_menu/pages/BraskoDebugMenu_SystemInfo.h"

#include "devtools/debug_menu/pages/InfoLines.h"
#include "engine/device/Device.h"
#include "engine/render/Quality.h"

BraskoDebugMenu_SystemInfo::BraskoDebugMenu_SystemInfo(std::string menuName)
    : BraskoDebugMenu_TwoInfoColumns(std::move(menuName)) {
    // Both functions are static, so they can be passed without an instance. The false asks for no
    // refresh button, while both subpages pass true because their text is meant to be read again.
    AddInfoTextFunction(&GetLeftDebugText, &GetRightDebugText, false);
    AddQualityPage();
    AddDeviceAnalyserPage();
}

std::string BraskoDebugMenu_SystemInfo::GetLeftDebugText() {
    const DeviceFacts& facts = Device::Facts();
    return InfoLines()
        .Add("DeviceModel: ", facts.deviceModel)
        .Add("DeviceName: ", facts.deviceName)
        .Add("DeviceType: ", facts.deviceType)
        .Add("MaxTextureSize: ", facts.maxTextureSize)
        .Add("NpotSupport: ", facts.npotSupport)
        .Add("OperatingSystem: ", facts.operatingSystem)
        .Add("ProcessorCount: ", facts.processorCount)
        .Add("ProcessorType: ", facts.processorType)
        .Add("MaxTextureSize: ", facts.maxTextureSize)
        .Add("SystemMemorySize: ", facts.systemMemory)
        .Add("SupportedRenderTargetCount: ", facts.renderTargetCount)
        .Add("Supports3DTextures: ", facts.supports3DTextures)
        .Add("SupportsAccelerometer: ", facts.supportsAccelerometer)
        .Add("SupportsComputeShaders: ", facts.supportsComputeShaders)
        .Add("SupportsGyroscope: ", facts.supportsGyroscope)
        .Text();
}

std::string BraskoDebugMenu_SystemInfo::GetRightDebugText() {
    const DeviceFacts& facts = Device::Facts();
    return InfoLines()
        .Add("SupportsImageEffects: ", facts.supportsImageEffects)
        .Add("SupportsLocationService: ", facts.supportsLocationService)
        .Add("SupportsRenderTextures: ", facts.supportsRenderTextures)
        .Add("SupportsRenderToCubemap: ", facts.supportsRenderToCubemap)
        .Add("SupportsShadows: ", facts.supportsShadows)
        .Add("SupportsSparseTextures: ", facts.supportsSparseTextures)
        .Add("SupportsVibration: ", facts.supportsVibration)
        .Add("GraphicsDeviceID: ", facts.graphicsDeviceId)
        .Add("GraphicsDeviceName: ", facts.graphicsDeviceName)
        .Add("GraphicsDeviceType: ", facts.graphicsDeviceType)
        .Add("GraphicsDeviceVendor: ", facts.graphicsDeviceVendor)
        .Add("GraphicsDeviceVendorID: ", facts.graphicsDeviceVendorId)
        .Add("GraphicsDeviceVersion: ", facts.graphicsDeviceVersion)
        .Add("GraphicsMemorySize: ", facts.graphicsMemory)
        .Add("GraphicsMultiThreaded: ", facts.isGraphicsMultiThreaded)
        .Add("GraphicsShaderLevel: ", facts.graphicsShaderLevel)
        .Text();
}

std::string BraskoDebugMenu_SystemInfo::GetQualityOutput() {
    // The level is used as an index into the names, and at() throws for a level outside them
    // instead of reading past the end.
    return "Level:\t" + Quality::Names().at(Quality::Level());
}

// Scores are calculated once for each menu object. Later calls, including those from the page's
// refresh button, format the stored results again.
std::string BraskoDebugMenu_SystemInfo::GetDeviceAnalyserOutput() {
    if (!analyser) {
        // emplace() returns the new analyser, so it is filled before any score is read below.
        analyser.emplace().CalculateScores();
    }
    // The fraction is cut off, not rounded: a score of 7.9 is shown as 7.
    const auto line = [](std::string_view label, float score) {
        return fmt::format("{}{}", label, Math::TruncateToInt(score));
    };
    const std::vector<std::string> lines = {
        line("OVERALL SCORE: ", analyser->_pOverallScore()),
        line("Processor Score: ", analyser->_pProcessorScore()),
        line("RAM Score: ", analyser->_pRAMScore()),
        line("Graphics RAM Score: ", analyser->_pGraphicsRAMScore()),
    };
    return Strings::Join(lines, NEW_LINE);
}

void BraskoDebugMenu_SystemInfo::AddQualityPage() {
    const auto page = std::make_shared<BraskoDebugMenu>("QUALITY");
    page->AddInfoTextFunction(&GetQualityOutput, true);
    const std::vector<std::string> names = Quality::Names();
    // A name's position is also the number given to SetLevel, so the third name sets level 2.
    // GetQualityOutput relies on the same order.
    for (int level = 0; level < std::ssize(names); ++level) {
        // The level is captured by value because the loop variable is gone by the time the button
        // is pressed.
        page->AddButton(names[level], [level] { Quality::SetLevel(level); });
    }
    AddButton(page);
}

void BraskoDebugMenu_SystemInfo::AddDeviceAnalyserPage() {
    const auto page = std::make_shared<BraskoDebugMenu>("DEVICE ANALYSER");
    // The analyser is a member, so this callback needs the menu itself and holds a plain pointer
    // to it. The page's text must not be refreshed after this menu is destroyed.
    page->AddInfoTextFunction([this] { return GetDeviceAnalyserOutput(); }, true);
    AddButton(page);
}
