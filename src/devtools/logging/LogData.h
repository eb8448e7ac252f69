#pragma once

#include "foundation/pools/ObjectPoolFF.h"

/// Keeps a fixed number of the latest log lines, for a console on the screen.
class LogData {
public:
    /// A stored line. The object is reused once it has been reported as removed.
    class ILine {
    public:
        virtual ~ILine() = default;
        virtual const std::string& _pFullMessage() const = 0;
        virtual const std::string& _pStackTrace() const = 0;
        virtual eLogLevel _pLogType() const = 0;
        /// The start of the message.
        virtual const std::string& _pPartMessage() const = 0;
    };

    /// Whether to keep a line, given its message, stack trace and type.
    using DLineFilter = std::function<bool(const std::string&, const std::string&, eLogLevel)>;

    LogData(int poolSize, int partMessageLength);

    bool _pIsLoggingPaused() const { return _isLoggingPaused; }
    void _pIsLoggingPaused(bool isPaused) { _isLoggingPaused = isPaused; }
    void _pLineFilter(DLineFilter filter) { _lineFilter = std::move(filter); }
    /// Null when there is none.
    const ILine* _pLastLine() const;
    /// Oldest first.
    std::vector<const ILine*> Lines() const;

    /// Adds the line, unless logging is paused or the filter refuses it.
    void OnLog(const std::string& message, const std::string& stackTrace, eLogLevel logType);
    void AddLine(const std::string& message, const std::string& stackTrace, eLogLevel logType);
    void Reset();

    Event<const ILine&> _pOnLineAdded;
    Event<const ILine&> _pOnLineRemoved;

private:
    struct Line : ILine, BraskoEngine::IObjectPoolFFItem<Line> {
        const std::string& _pFullMessage() const override { return _fullMessage; }
        const std::string& _pStackTrace() const override { return _stackTrace; }
        eLogLevel _pLogType() const override { return _logType; }
        const std::string& _pPartMessage() const override { return _partMessage; }

        std::string _fullMessage;
        std::string _stackTrace;
        eLogLevel _logType = eLogLevel::INFO;
        std::string _partMessage;
    };

    std::shared_ptr<Line> NewLine();

    BraskoEngine::ObjectPoolFF<Line> _lines;
    int _partMessageLength;
    bool _isLoggingPaused = false;
    DLineFilter _lineFilter;
};
