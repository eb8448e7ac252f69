#include "drive/Registry.h"
#include "drive/Script.h"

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

const bool IS_ADDED = Facts::Add({{"memory", Resident}, {"peak-memory", Peak}});

} // namespace
} // namespace drive
