#pragma once

#include "devtools/debug_menu/pages/BraskoDebugMenu_TwoInfoColumns.h"
#include "shell/fidelity/DeviceAnalyser.h"

/// Shows facts about the device, and leads to its quality levels and its scores.
class BraskoDebugMenu_SystemInfo : public BraskoDebugMenu_TwoInfoColumns {
public:
    explicit BraskoDebugMenu_SystemInfo(std::string menuName);

    static std::string GetLeftDebugText();
    static std::string GetRightDebugText();
    static std::string GetQualityOutput();
    std::string GetDeviceAnalyserOutput();

private:
    void AddQualityPage();
    void AddDeviceAnalyserPage();

    /// Made on first need.
    std::optional<DeviceAnalyser> analyser;
};
