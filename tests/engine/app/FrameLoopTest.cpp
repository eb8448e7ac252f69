#include "engine/app/FrameLoop.h"

#include "engine/resources/Scenes.h"
#include "support/TestKit.h"

#include <unistd.h>

#include <fstream>

namespace {

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

TEST(FrameLoop, ASceneLoadGivesBackTheHolesThatFreedBlocksLeftInTheHeap) {
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature) && __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer keeps freed blocks apart, in an allocator of its own";
#endif
    AddContent("scenes/Next.json", R"({"objects": []})");
    // Blocks below the size that is mapped on its own, each followed by a small one that stays, as the pictures and
    // meshes of a scene lie among objects that outlast it.
    constexpr std::size_t BLOCK_BYTES = 60 * 1024;
    constexpr int BLOCKS = 600;
    constexpr double FREED_MEGABYTES = BLOCK_BYTES * BLOCKS / (1024.0 * 1024.0);
    std::vector<std::vector<char>> freed;
    std::vector<std::vector<char>> kept;
    for (int block = 0; block < BLOCKS; ++block) {
        freed.emplace_back(BLOCK_BYTES, 'x');
        kept.emplace_back(64, 'x');
    }
    freed.clear();
    const double held = ResidentMegabytes();

    Scenes::LoadAsync("Next");
    RunFrames();
    EXPECT_LT(ResidentMegabytes(), held - FREED_MEGABYTES * 0.8) << "of " << held << " MB";
}
