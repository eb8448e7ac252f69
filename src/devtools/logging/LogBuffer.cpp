/*
 * Stores log entries in a ring and replays them in order. Add encodes an entry at the write
 * position, dropping the oldest ones until it fits, and ForEachEntry walks from the oldest,
 * hopping by the stored lengths until it meets the null type. Positions are not wrapped
 * themselves; each access masks them, which works because the size is a power of two.
 */
#include "devtools/logging/LogBuffer.h"

#include "engine/core/Strings.h"

namespace {

/// The type and the two halves of the length.
constexpr std::size_t HEADER_LENGTH = 3;
constexpr std::size_t TERMINATOR_LENGTH = 1;
constexpr int CHARACTER_BITS = 16;

std::string TimeStamp() {
    return LogBuffer::TIME_STAMP_BEGIN + Strings::FromFloat(Time::RealNow()) + LogBuffer::TIME_STAMP_END;
}

} // namespace

// The mask is taken from the buffer's size, so _buffer must stay declared before _idxModMask.
LogBuffer::LogBuffer(EBufferSize bufferSize, bool isShowTimeStamp)
    : _buffer(GetBufferSizeInChars(bufferSize)), _idxModMask(_buffer.size() - 1), _isShowTimeStamp(isShowTimeStamp) {
    Clear();
}

void LogBuffer::Clear() {
    _firstEntryPos = 0;
    _nextEntryPos = 0;
    // With the null type at position 0, a walk over the cleared ring ends at once.
    _buffer.front() = LOG_TYPE_NULL;
    _dropCount = 0;
}

void LogBuffer::ForEachEntry(const EntryAction& onMessage, const EntryAction& onWarning,
                             const EntryAction& onError) const {
    for (std::size_t entry = _firstEntryPos;; entry = EntryAfter(entry)) {
        switch (At(entry)) {
        case LOG_TYPE_MESSAGE:
            onMessage(Text(entry));
            break;
        case LOG_TYPE_WARNING:
            onWarning(Text(entry));
            break;
        case LOG_TYPE_ERROR:
            onError(Text(entry));
            break;
        default:
            return;
        }
    }
}

void LogBuffer::DumpToOstraLog(std::string_view logPrefix, bool isClearLog) {
    const auto writeAs = [logPrefix](eLogLevel level) {
        return [=](const std::string& text) { engine::Log::Write(level, std::string(logPrefix) + text); };
    };
    ForEachEntry(writeAs(eLogLevel::INFO), writeAs(eLogLevel::WARNING), writeAs(eLogLevel::ERROR));
    if (isClearLog) {
        Clear();
    }
}

void LogBuffer::Add(char16_t type, std::string_view message) {
    const std::u16string text = Strings::ToUtf16(_isShowTimeStamp ? TimeStamp().append(message) : message);
    const std::size_t needed = HEADER_LENGTH + text.size() + TERMINATOR_LENGTH;
    if (needed > _buffer.size()) {
        engine::Log::Error("[LogBuffer] message too long");
        return;
    }
    // In a ring of 32, three entries of 5 characters take 24 places; a fourth needs 9 with its
    // terminator, which makes 33, so the oldest is dropped.
    while (_nextEntryPos - _firstEntryPos + needed > _buffer.size()) {
        _firstEntryPos = EntryAfter(_firstEntryPos);
        ++_dropCount;
    }
    Append(type);
    // The upper half goes first: a length of 70000 is stored as 1 and 4464.
    Append(static_cast<char16_t>(text.size() >> CHARACTER_BITS));
    Append(static_cast<char16_t>(text.size()));
    for (const char16_t character : text) {
        Append(character);
    }
    // The write position stays on the terminator, so the next entry's type replaces it.
    _buffer[_nextEntryPos & _idxModMask] = LOG_TYPE_NULL;
}

std::size_t LogBuffer::TextLength(std::size_t entryPos) const {
    return (static_cast<std::size_t>(At(entryPos + 1)) << CHARACTER_BITS) | At(entryPos + 2);
}

std::string LogBuffer::Text(std::size_t entryPos) const {
    std::u16string text(TextLength(entryPos), 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = At(entryPos + HEADER_LENGTH + i);
    }
    return Strings::FromUtf16(text);
}

std::size_t LogBuffer::EntryAfter(std::size_t entryPos) const {
    return entryPos + HEADER_LENGTH + TextLength(entryPos);
}
