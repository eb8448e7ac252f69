/*
 * Writes each log line to a text file. OnCreate opens the file and then subscribes to the log,
 * OnLog passes the lines on to WriteToLogFile, and the stream is flushed every late frame, so that
 * a crash loses little. Quitting or destruction writes a last line and closes the file.
 */
#include "devtools/logging/DebugLogSerializer.h"

#include "engine/core/Strings.h"
#include "engine/device/Folders.h"

ENGINE_DESCRIBE(DebugLogSerializer, type) {}

void DebugLogSerializer::OnLog(const std::string& message, const std::string& stacktrace, eLogLevel type) {
    const std::vector<std::string> frames = Strings::Split(stacktrace, '\n');
    WriteToLogFile(message, frames.size() > 1 ? frames[1] : std::string());
    // An exception may end the program before the next late frame, so the text is pushed out at
    // once.
    if (type == eLogLevel::EXCEPTION) {
        WriteToLogFile("Exception detected! Flushing log file!");
        _logFileStream.flush();
    }
}

void DebugLogSerializer::OnCreate() {
    _sLogFilePath = (Folders::Persistent() / "OstraLog.txt").string();
    Log::Info("[DebugLogSerializer] Log file path: " + _sLogFilePath);
    // Binary mode keeps NEW_LINE as it is; text mode on Windows would add a second carriage
    // return.
    _logFileStream.open(_sLogFilePath, std::ios::binary | std::ios::trunc);
    if (!_logFileStream.is_open()) {
        Log::Error("[DebugLogSerializer] Cannot write " + _sLogFilePath);
    }
    Log::OnLine.Subscribe(this, [this](const LogLine& line) { OnLog(line.text, {}, line.level); });
}

void DebugLogSerializer::OnAppPause(bool isPaused) {
    if (isPaused) {
        WriteToLogFile("Application was paused!");
        _logFileStream.flush();
    }
}

void DebugLogSerializer::WriteToLogFile(std::string_view newMessage, std::string_view stackTrace) {
    // Also true after FinaliseLog, so when OnDestroy follows OnAppQuit, no second closing line is
    // written.
    if (!_logFileStream.is_open()) {
        return;
    }
    _logFileStream << newMessage << NEW_LINE;
    if (!stackTrace.empty()) {
        _logFileStream << stackTrace << NEW_LINE;
    }
    _logFileStream << NEW_LINE;
}

void DebugLogSerializer::FinaliseLog(std::string_view endOfFile) {
    WriteToLogFile(fmt::format("External Message Handler destroyed [{}]", endOfFile));
    _logFileStream.close();
}
