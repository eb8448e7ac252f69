#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The variables that the build pipeline writes into the text "BuildInfo", one KEY=VALUE a line, read on first use.
class CrenthBuildInfo {
public:
    /// Reads the text, unless variables have been read already. Without it, every variable has its default.
    static void Initialize();
    /// Replaces the variables.
    static void Initialize(std::string_view data);
    /// The value of the first line with that key; the default when there is none or it is empty.
    static std::string GetVar(std::string_view key, std::string_view defaultValue);
    /// What follows a prefix in one of the defines: "BAR_" gives "7" for "BAR_7".
    static std::string GetDefine(std::string_view partialKey, std::string_view defaultValue);
    /// None before the first read.
    static std::optional<std::string> GetData();

    static std::string _pBuildDate() { return GetVar("BUILD_DATE", "1985-08-26 01:20:00"); }
    /// The build server's build number.
    static std::string _pBambooVersion() { return GetVar("BAMBOO_VERSION", "0"); }
    static std::string _pProject() { return GetVar("PROJECT", "PELDAX"); }
    static std::string _pProjectCode() { return GetVar("PROJECT_CODE", "PELDAX"); }
    static std::string _pBuildId() { return GetVar("BUILD_ID", "Internal"); }
    static std::string _pTitle() { return GetVar("TITLE", "Project Title"); }
    static std::string _pPlatform() { return GetVar("PLATFORM", "Web"); }
    static std::string _pOsVersion() { return GetVar("OS_VERSION", ""); }
    static std::string _pVersion() { return GetVar("VERSION", "0"); }
    static std::string _pBundleVersion() { return GetVar("BUNDLE_VERSION", "0"); }
    static std::string _pDeviceCapabilities() { return GetVar("DEVICE_CAPS", ""); }
    /// These default to the screen's size when they are first asked for.
    static int _pWidth();
    static int _pHeight();
    static std::string _pColour() { return GetVar("COLOR", "#000"); }
    static std::string _pBundleId() { return GetVar("BUNDLE_ID", ""); }
    static std::string _pCertificate() { return GetVar("CERTIFICATE", ""); }
    static std::string _pAppName() { return GetVar("APP_NAME", "PELDAX"); }
    static bool _pSplitApk();
    /// Separated by spaces.
    static std::string _pDefines() { return GetVar("DEFINES", ""); }
};
