#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Script.h"
#include "engine/device/Folders.h"
#include "engine/storage/StoreDisk.h"

#include <fstream>

namespace drive {
namespace {

/// `disk full` or `disk free`: from then on the saved progress can grow no more, or can again.
void Disk(Driver&, const Step& step) {
    const std::string& state = step.Word(0);
    if (state != "full" && state != "free") {
        throw Failure(fmt::format("a disk is full or free, not \"{}\"", state));
    }
    StoreDisk::SetFull(state == "full");
}

/// Writes a few bytes of garbage over a file of the user folder, as a failing disk might, while the game runs on.
void Damage(Driver&, const Step& step) {
    const std::filesystem::path file = Folders::Persistent() / step.Word(0);
    if (!std::filesystem::exists(file)) {
        throw Failure(fmt::format("there is no {} to damage", file.string()));
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "garbage";
}

const bool IS_ADDED = Steps::Add({{"disk", Disk}, {"damage", Damage}});

} // namespace
} // namespace drive
