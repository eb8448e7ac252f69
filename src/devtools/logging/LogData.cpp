/*
 * Holds log lines in a pool of fixed size. OnLog applies the pause and the filter and hands over
 * to AddLine, which bypasses both when called directly; NewLine supplies the object, taking the
 * oldest line's when none is free. Listeners hear of each line added and removed.
 */
#include "devtools/logging/LogData.h"

#include "engine/core/Strings.h"

LogData::LogData(int poolSize, int partMessageLength)
    : _lines(poolSize, [] { return std::make_shared<Line>(); }), _partMessageLength(partMessageLength) {}

const LogData::ILine* LogData::_pLastLine() const {
    return _lines.ActiveList().empty() ? nullptr : _lines.ActiveList().back().value.get();
}

std::vector<const LogData::ILine*> LogData::Lines() const {
    std::vector<const ILine*> lines;
    for (const auto& node : _lines.ActiveList()) {
        lines.push_back(node.value.get());
    }
    return lines;
}

void LogData::OnLog(const std::string& message, const std::string& stackTrace, eLogLevel logType) {
    if (!_isLoggingPaused && (!_lineFilter || _lineFilter(message, stackTrace, logType))) {
        AddLine(message, stackTrace, logType);
    }
}

void LogData::AddLine(const std::string& message, const std::string& stackTrace, eLogLevel logType) {
    const std::shared_ptr<Line> line = NewLine();
    if (!line) {
        return;
    }
    line->_fullMessage = message;
    line->_stackTrace = stackTrace;
    line->_logType = logType;
    // Cut as UTF-32, so that a code point of several bytes is never split.
    line->_partMessage = Strings::FromUtf32(Strings::ToUtf32(message).substr(0, _partMessageLength));
    _pOnLineAdded.Raise(*line);
}

void LogData::Reset() {
    // Listeners are told before the pool takes the lines back.
    for (const ILine* line : Lines()) {
        _pOnLineRemoved.Raise(*line);
    }
    _lines.FreeAll();
}

std::shared_ptr<LogData::Line> LogData::NewLine() {
    if (_lines.FreeCount() > 0) {
        return _lines.Allocate();
    }
    _lines.FreeOldest(1);
    const std::shared_ptr<Line> reused = _lines.Allocate();
    if (reused) {
        // Comes before AddLine overwrites the object, so that listeners can let go of the old line
        // first.
        _pOnLineRemoved.Raise(*reused);
    }
    return reused;
}
