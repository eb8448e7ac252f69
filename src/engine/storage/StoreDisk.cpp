#include "engine/storage/StoreDisk.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

using Write = ssize_t (*)(int, const void*, size_t);
using WriteAt = ssize_t (*)(int, const void*, size_t, off_t);

bool isFull = false;
Write realWrite = nullptr;
WriteAt realWriteAt = nullptr;
WriteAt realWriteAt64 = nullptr;

/// Whether writing that many bytes at that place would take space that a full disk lacks.
bool TakesSpace(int descriptor, off_t offset, size_t count) {
    struct stat file {};
    return isFull && fstat(descriptor, &file) == 0 && offset + static_cast<off_t>(count) > file.st_size;
}

ssize_t FullWrite(int descriptor, const void* bytes, size_t count) {
    if (TakesSpace(descriptor, lseek(descriptor, 0, SEEK_CUR), count)) {
        errno = ENOSPC;
        return -1;
    }
    return realWrite(descriptor, bytes, count);
}

ssize_t FullWriteAt(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (TakesSpace(descriptor, offset, count)) {
        errno = ENOSPC;
        return -1;
    }
    return realWriteAt(descriptor, bytes, count, offset);
}

ssize_t FullWriteAt64(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (TakesSpace(descriptor, offset, count)) {
        errno = ENOSPC;
        return -1;
    }
    return realWriteAt64(descriptor, bytes, count, offset);
}

/// Puts our function in the place of SQLite's, once, and keeps SQLite's for passing the call on.
template <class Function>
void Replace(sqlite3_vfs* disk, const char* name, Function& real, Function ours) {
    if (real == nullptr) {
        real = reinterpret_cast<Function>(disk->xGetSystemCall(disk, name));
        if (real != nullptr) {
            disk->xSetSystemCall(disk, name, reinterpret_cast<sqlite3_syscall_ptr>(ours));
        }
    }
}

} // namespace

void StoreDisk::SetFull(bool full) {
    isFull = full;
    if (sqlite3_vfs* disk = sqlite3_vfs_find(nullptr); full && disk != nullptr && disk->iVersion >= 3) {
        // Which of these SQLite uses depends on how it was built.
        Replace<Write>(disk, "write", realWrite, FullWrite);
        Replace<WriteAt>(disk, "pwrite", realWriteAt, FullWriteAt);
        Replace<WriteAt>(disk, "pwrite64", realWriteAt64, FullWriteAt64);
    }
}

bool StoreDisk::IsFull() {
    return isFull;
}

} // namespace engine
