/*
 * Hands the page a function that lists the build's facts, one label and value after another.
 */
#include "devtools/debug_menu/pages/BraskoDebugMenu_BuildInfo.h"

#include "devtools/debug_menu/pages/InfoLines.h"
#include "shell/device/CrenthBuildInfo.h"

BraskoDebugMenu_BuildInfo::BraskoDebugMenu_BuildInfo(std::string menuName) : BraskoDebugMenu(std::move(menuName)) {
    // The function itself is passed, not its result, so constructing the page reads nothing from
    // `CrenthBuildInfo`.
    AddInfoTextFunction(&GetDebugText, false);
}

// Static, so the same text can be had without a page. The entries stand in alphabetical order of
// their labels, and a new one belongs in its place among them.
std::string BraskoDebugMenu_BuildInfo::GetDebugText() {
    return InfoLines()
        .Add("AppName: ", CrenthBuildInfo::_pAppName())
        .Add("BambooVersion: ", CrenthBuildInfo::_pBambooVersion())
        .Add("BuildDate: ", CrenthBuildInfo::_pBuildDate())
        .Add("BuildId: ", CrenthBuildInfo::_pBuildId())
        .Add("BundleId: ", CrenthBuildInfo::_pBundleId())
        .Add("BundleVersion: ", CrenthBuildInfo::_pBundleVersion())
        .Add("Certificate: ", CrenthBuildInfo::_pCertificate())
        .Add("Defines: ", CrenthBuildInfo::_pDefines())
        .Add("DeviceCapabilities: ", CrenthBuildInfo::_pDeviceCapabilities())
        .Add("OsVersion: ", CrenthBuildInfo::_pOsVersion())
        .Add("Platform: ", CrenthBuildInfo::_pPlatform())
        .Add("ProjectCode: ", CrenthBuildInfo::_pProjectCode())
        .Add("SplitApk: ", CrenthBuildInfo::_pSplitApk())
        .Add("Title: ", CrenthBuildInfo::_pTitle())
        .Add("Version: ", CrenthBuildInfo::_pVersion())
        .Text();
}
