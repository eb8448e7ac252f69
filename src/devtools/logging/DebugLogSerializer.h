#pragma once

#include "engine/Engine.h"

#include <fstream>

/// Copies the log into "OstraLog.txt" in the player's folder, which it empties when it is created.
class DebugLogSerializer : public Component {
    ENGINE_TYPE(DebugLogSerializer, Component)

public:
    static constexpr const char* NEW_LINE = "\r\n";

    /// Empty until a serializer is created.
    static const std::string& _pLogFilePath() { return _sLogFilePath; }

    /// Of the stack trace, only the caller's line is kept.
    void OnLog(const std::string& message, const std::string& stacktrace, eLogLevel type);

private:
    void OnCreate() override;
    void OnLateFrame() override { _logFileStream.flush(); }
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override { FinaliseLog("OnApplicationQuit"); }
    void OnDestroy() override { FinaliseLog("OnDestroy"); }

    void WriteToLogFile(std::string_view newMessage, std::string_view stackTrace = {});
    void FinaliseLog(std::string_view endOfFile);

    static inline std::string _sLogFilePath;

    std::ofstream _logFileStream;
};
