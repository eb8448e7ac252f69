#pragma once

#include "engine/Engine.h"

/// Keeps the latest log entries in a fixed ring of 16-bit characters, to be replayed later. An entry is its type, its
/// length in two characters, and its text; `LOG_TYPE_NULL` follows the newest.
class LogBuffer {
public:
    /// The size of the ring in characters, as a power of two.
    // clang-format off
    enum class EBufferSize {
        ZERO = 0, TEST = 5,
        _1K = 10, _2K, _4K, _8K, _16K, _32K, _64K, _128K, _256K, _512K,
        _1M, _2M, _4M, _8M, _16M, _32M, _64M, _128M, _256M, _512M
    };
    // clang-format on

    using EntryAction = Callback<const std::string&>;

    static constexpr char16_t LOG_TYPE_NULL = 'N';
    static constexpr char16_t LOG_TYPE_MESSAGE = 'M';
    static constexpr char16_t LOG_TYPE_WARNING = 'W';
    static constexpr char16_t LOG_TYPE_ERROR = 'E';
    static constexpr const char* TIME_STAMP_BEGIN = "@";
    static constexpr const char* TIME_STAMP_END = ": ";

    LogBuffer(EBufferSize bufferSize, bool isShowTimeStamp);

    static int GetBufferSizeInChars(EBufferSize bufferSize) { return 1 << static_cast<int>(bufferSize); }
    /// How many entries have made room for newer ones since the last `Clear`.
    int _pDropCount() const { return _dropCount; }

    void Clear();
    void Log(std::string_view message, const Object* /*context*/ = nullptr) { Add(LOG_TYPE_MESSAGE, message); }
    void LogWarning(std::string_view message, const Object* /*context*/ = nullptr) { Add(LOG_TYPE_WARNING, message); }
    void LogError(std::string_view message, const Object* /*context*/ = nullptr) { Add(LOG_TYPE_ERROR, message); }

    // These go from the oldest entry to the newest.
    void ForEachEntry(const EntryAction& onMessage, const EntryAction& onWarning, const EntryAction& onError) const;
    void DumpToOstraLog(std::string_view logPrefix, bool isClearLog);

private:
    void Add(char16_t type, std::string_view message);
    void Append(char16_t character) { _buffer[_nextEntryPos++ & _idxModMask] = character; }
    char16_t At(std::size_t position) const { return _buffer[position & _idxModMask]; }
    std::size_t TextLength(std::size_t entryPos) const;
    std::string Text(std::size_t entryPos) const;
    std::size_t EntryAfter(std::size_t entryPos) const;

    std::vector<char16_t> _buffer;
    std::size_t _idxModMask;
    bool _isShowTimeStamp;
    // These only ever rise; the mask makes indices of them.
    std::size_t _firstEntryPos = 0;
    std::size_t _nextEntryPos = 0;
    int _dropCount = 0;
};
