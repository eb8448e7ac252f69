#include "engine/storage/StoreLog.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t HEADER_SIZE = 32;
constexpr std::size_t SUMMED_HEADER_SIZE = 24;
constexpr std::size_t FRAME_HEADER_SIZE = 24;
constexpr std::size_t SUMMED_FRAME_HEADER_SIZE = 8;
constexpr std::uint32_t MAGIC = 0x377f0682;
constexpr std::uint32_t VERSION = 3007000;
constexpr std::uint32_t SMALLEST_PAGE = 512;
constexpr std::uint32_t LARGEST_PAGE = 65536;

using Checksum = std::pair<std::uint32_t, std::uint32_t>;

/// A log as the bytes of the file, with the byte order that its magic number names for its checksums.
class LogBytes {
public:
    explicit LogBytes(std::string bytes) : _bytes(std::move(bytes)) {}

    std::size_t Size() const { return _bytes.size(); }

    std::uint32_t BigEndianAt(std::size_t offset) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = (value << 8) | static_cast<unsigned char>(_bytes[offset + i]);
        }
        return value;
    }

    Checksum StoredChecksumAt(std::size_t offset) const { return {BigEndianAt(offset), BigEndianAt(offset + 4)}; }

    /// SQLite's sum over pairs of 32-bit words.
    Checksum Sum(std::size_t offset, std::size_t count, Checksum sum) const {
        const bool isBigEndian = (BigEndianAt(0) & 1) != 0;
        for (std::size_t at = offset; at + 8 <= offset + count; at += 8) {
            sum.first += WordAt(at, isBigEndian) + sum.second;
            sum.second += WordAt(at + 4, isBigEndian) + sum.first;
        }
        return sum;
    }

private:
    std::uint32_t WordAt(std::size_t offset, bool isBigEndian) const {
        if (isBigEndian) {
            return BigEndianAt(offset);
        }
        std::uint32_t value = 0;
        for (std::size_t i = 4; i > 0; --i) {
            value = (value << 8) | static_cast<unsigned char>(_bytes[offset + i - 1]);
        }
        return value;
    }

    std::string _bytes;
};

bool HasSoundHeader(const LogBytes& log) {
    const std::uint32_t pageSize = log.BigEndianAt(8);
    return (log.BigEndianAt(0) | 1) == (MAGIC | 1) && log.BigEndianAt(4) == VERSION && pageSize >= SMALLEST_PAGE &&
           pageSize <= LARGEST_PAGE && (pageSize & (pageSize - 1)) == 0 &&
           log.Sum(0, SUMMED_HEADER_SIZE, {0, 0}) == log.StoredChecksumAt(SUMMED_HEADER_SIZE);
}

} // namespace

std::optional<std::string> StoreLog::FindDamage(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    const LogBytes log(std::string(std::istreambuf_iterator<char>(stream), {}));
    if (log.Size() == 0) {
        return std::nullopt;
    }
    // SQLite writes the header in one piece, so a shorter log was cut.
    if (log.Size() < HEADER_SIZE) {
        return "it is cut short";
    }
    if (!HasSoundHeader(log)) {
        return log.Size() > HEADER_SIZE ? std::optional<std::string>("its header is spoilt") : std::nullopt;
    }

    // Each frame's checksum goes on from the one before, and a frame of this log carries the header's salts.
    // A killed game leaves at most a broken frame and some of an unfinished commit after it; a commit that
    // checks out beyond a broken frame shows that the log was damaged.
    const std::size_t frameSize = FRAME_HEADER_SIZE + log.BigEndianAt(8);
    const Checksum salts = log.StoredChecksumAt(16);
    Checksum before = log.StoredChecksumAt(SUMMED_HEADER_SIZE);
    std::optional<std::size_t> broken;
    for (std::size_t frame = 0; HEADER_SIZE + (frame + 1) * frameSize <= log.Size(); ++frame) {
        const std::size_t at = HEADER_SIZE + frame * frameSize;
        Checksum sum = log.Sum(at, SUMMED_FRAME_HEADER_SIZE, before);
        sum = log.Sum(at + FRAME_HEADER_SIZE, frameSize - FRAME_HEADER_SIZE, sum);
        const bool isSound =
            log.BigEndianAt(at) != 0 && log.StoredChecksumAt(at + 8) == salts && sum == log.StoredChecksumAt(at + 16);
        const bool isCommit = log.BigEndianAt(at + 4) != 0;
        if (broken && isSound && isCommit) {
            return fmt::format("frame {} of it is spoilt", *broken + 1);
        }
        if (!broken && !isSound) {
            broken = frame;
        }
        before = log.StoredChecksumAt(at + 16);
    }
    return std::nullopt;
}

} // namespace engine
