#include "drive/Registry.h"
#include "drive/Script.h"
#include "engine/canvas/drawing/Atlas.h"
#include "engine/render/gl/GlObject.h"

#include <malloc.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace drive {
namespace {

constexpr double BYTES_PER_MEGABYTE = 1024.0 * 1024.0;

/// In megabytes, to a tenth.
std::string Megabytes(double bytes) {
    return fmt::format("{:.1f}", bytes / BYTES_PER_MEGABYTE);
}

/// What the process holds in memory now: the second figure of its page counts.
std::string Resident(const Step&) {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return Megabytes(static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)));
}

/// The most that this life of the game has held at once.
std::string Peak(const Step&) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Megabytes(static_cast<double>(usage.ru_maxrss) * 1024);
}

/// What the allocator has handed out and not had back, without what it keeps free.
std::string Allocated(const Step&) {
    const struct mallinfo2 info = mallinfo2();
    return fmt::format("{} in use + {} mapped, of {} heap", Megabytes(static_cast<double>(info.uordblks)),
                       Megabytes(static_cast<double>(info.hblkhd)), Megabytes(static_cast<double>(info.arena)));
}

/// What the interface's atlas holds on the graphics card.
std::string AtlasMemory(const Step&) {
    return Megabytes(static_cast<double>(engine::Lasting<engine::Atlas>().PixelCount()) * engine::Bitmap::CHANNELS);
}

/// How many textures, buffers and framebuffers the graphics card holds for the game.
std::string GlObjects(const Step&) {
    using enum engine::GlObject::eKind;
    return fmt::format("{} textures, {} arrays, {} buffers, {} framebuffers, {} renderbuffers, {} programs",
                       engine::GlObject::LiveCount(TEXTURE), engine::GlObject::LiveCount(VERTEX_ARRAY),
                       engine::GlObject::LiveCount(BUFFER), engine::GlObject::LiveCount(FRAMEBUFFER),
                       engine::GlObject::LiveCount(RENDERBUFFER), engine::GlObject::LiveCount(PROGRAM));
}

const bool IS_ADDED = Facts::Add({{"memory", Resident},
                                  {"peak-memory", Peak},
                                  {"allocated-memory", Allocated},
                                  {"atlas-memory", AtlasMemory},
                                  {"gl-objects", GlObjects}});

} // namespace
} // namespace drive
