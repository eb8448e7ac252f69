#pragma once

namespace engine {

/// The disk as the store's files see it. Tests and scripts can make it full: from then on no write may make a file
/// longer, as on a real full disk, while writes within a file's length still succeed. It covers every file that SQLite
/// writes, and nothing else.
class StoreDisk {
public:
    static void SetFull(bool isFull);
    static bool IsFull();
};

} // namespace engine
