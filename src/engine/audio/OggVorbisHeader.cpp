/*
 * Learns the channels, sample rate and length of an Ogg Vorbis file from its two ends. `Read`
 * loads the start and checks it with `ReadPage`, then loads the end, where `LastPage` searches
 * backwards for a page that closes the file. The stream number of the first page must match that
 * of the last. Whatever fails a check gives an empty result.
 */
#include "engine/audio/OggVorbisHeader.h"

#include <array>
#include <cstring>
#include <fstream>
#include <span>
#include <vector>

namespace engine {
namespace {

// The fixed part of a page header, before the table of segment lengths.
constexpr std::size_t PAGE_HEADER_SIZE = 27;
// At most 255 segments of 255 bytes each, with their table: 27 + 255 + 65025 = 65307 bytes.
constexpr std::size_t LARGEST_PAGE = PAGE_HEADER_SIZE + 255 + 255 * 255;
constexpr std::size_t IDENTIFICATION_SIZE = 30;
// This and `LAST_PAGE` are bits of the flags byte, so they are tested with a mask.
constexpr std::uint8_t FIRST_PAGE = 2;
constexpr std::uint8_t LAST_PAGE = 4;

// Needs at least four bytes, which the callers ensure. The bytes 44 AC 00 00 in hexadecimal give
// 44100.
std::uint32_t ReadLittleEndian32(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    }
    return value;
}

// Gathers the bits unsigned, so that shifting into the top bit is harmless, and converts last:
// eight bytes of FF give -1.
std::int64_t ReadLittleEndian64(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return static_cast<std::int64_t>(value);
}

/// The page checksum: CRC-32 with the polynomial 0x04c11db7, unreflected, over the page with its checksum field zero.
std::uint32_t PageChecksum(std::span<const std::uint8_t> page) {
    // Built once, on the first call. Each entry is the remainder of one byte placed at the top of
    // the register, so entry 1 is the polynomial itself.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t crc = i << 24;
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04c11db7u : crc << 1;
            }
            entries[i] = crc;
        }
        return entries;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // Bytes 22 to 25 hold the checksum; reading them as zero here spares a copy of the page.
        const std::uint8_t byte = i >= 22 && i < 26 ? 0 : page[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}

/// One page found whole at the start of `bytes`.
struct Page {
    std::uint8_t flags = 0;
    std::int64_t granule = 0;
    std::uint32_t stream = 0;
    // A view into the caller's bytes, valid only as long as they are.
    std::span<const std::uint8_t> body;
    std::size_t size = 0;
};

// Each size is checked before the bytes it covers are read, so a cut-off page gives an empty
// result. The body is as long as the segment lengths add up to: one segment of 30 makes a page of
// 27 + 1 + 30 = 58 bytes.
std::optional<Page> ReadPage(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < PAGE_HEADER_SIZE || std::memcmp(bytes.data(), "OggS", 4) != 0 || bytes[4] != 0) {
        return std::nullopt;
    }
    const std::size_t segments = bytes[26];
    if (bytes.size() < PAGE_HEADER_SIZE + segments) {
        return std::nullopt;
    }
    std::size_t bodySize = 0;
    for (const std::uint8_t lacing : bytes.subspan(PAGE_HEADER_SIZE, segments)) {
        bodySize += lacing;
    }
    const std::size_t size = PAGE_HEADER_SIZE + segments + bodySize;
    if (bytes.size() < size || PageChecksum(bytes.first(size)) != ReadLittleEndian32(bytes.subspan(22))) {
        return std::nullopt;
    }
    return Page{.flags = bytes[5],
                .granule = ReadLittleEndian64(bytes.subspan(6)),
                .stream = ReadLittleEndian32(bytes.subspan(14)),
                .body = bytes.subspan(PAGE_HEADER_SIZE + segments, bodySize),
                .size = size};
}

// Returns what could be read: fewer bytes at the end of the file, none if the seek failed. Callers
// have to go by the size of the result.
std::vector<std::uint8_t> ReadRange(std::ifstream& stream, std::streamoff from, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    stream.seekg(from);
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    return bytes;
}

/// The whole page of `stream` that ends exactly where `tail` ends.
std::optional<Page> LastPage(std::span<const std::uint8_t> tail, std::uint32_t stream) {
    // `start` begins one past the last place where a header fits, because the condition lowers it
    // before use. A tail of 100 bytes is first tried at 73; one shorter than a header is not tried
    // at all.
    for (std::size_t start = tail.size() >= PAGE_HEADER_SIZE ? tail.size() - PAGE_HEADER_SIZE + 1 : 0; start-- > 0;) {
        if (tail[start] != 'O') {
            continue;
        }
        const std::optional<Page> page = ReadPage(tail.subspan(start));
        // Bytes that merely look like a page rarely pass the checksum, and a real page must also
        // reach the very end. Anything appended after the last page therefore leaves the result
        // empty.
        if (page && start + page->size == tail.size()) {
            return page->stream == stream ? page : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<OggVorbisHeader> OggVorbisHeader::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
    if (!stream || error) {
        return std::nullopt;
    }
    // Exactly the 58 bytes of a first page that holds the identification packet as its one
    // segment.
    const std::vector<std::uint8_t> head = ReadRange(stream, 0, PAGE_HEADER_SIZE + 1 + IDENTIFICATION_SIZE);
    const std::optional<Page> first = ReadPage(head);
    // The body opens with the packet type and name in 7 bytes, then a version of 4 bytes that must
    // be 0.
    if (!first || (first->flags & FIRST_PAGE) == 0 || first->body.size() != IDENTIFICATION_SIZE ||
        std::memcmp(first->body.data(), "\x01vorbis", 7) != 0 || ReadLittleEndian32(first->body.subspan(7)) != 0) {
        return std::nullopt;
    }
    // No page is larger than this, so the last one lies whole within the tail; a smaller file is
    // read from its start.
    const std::size_t tailSize = static_cast<std::size_t>(std::min<std::uintmax_t>(fileSize, LARGEST_PAGE));
    const std::vector<std::uint8_t> tail =
        ReadRange(stream, static_cast<std::streamoff>(fileSize - tailSize), tailSize);
    const std::optional<Page> last = LastPage(tail, first->stream);
    // A granule of -1 means that no packet ends on the page. A last page as large as the file is
    // also the first one, which carries no sound.
    if (!last || (last->flags & LAST_PAGE) == 0 || last->granule <= 0 || last->size == fileSize) {
        return std::nullopt;
    }
    OggVorbisHeader header;
    header.channels = first->body[11];
    header.sampleRate = static_cast<int>(ReadLittleEndian32(first->body.subspan(12)));
    header.frames = last->granule;
    // A rate of 2^31 or more turns negative in the cast and is turned away here.
    if (header.channels == 0 || header.sampleRate <= 0) {
        return std::nullopt;
    }
    return header;
}

} // namespace engine
