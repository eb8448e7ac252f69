#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

/// Reads the small JSON object that a mission, a heroine or a weapon keeps under one key of the store.
/// `Read` hands it to a function that asks for the members; their values count only when the record is sound.
class SavedRecord {
public:
    enum class eRead {
        /// Nothing is saved under the key: a first start.
        ABSENT,
        SOUND,
        /// Neither the record nor the last good copy of it can be read. It is left in the store as it is, for the
        /// player's progress must not be written over on the strength of a damaged text.
        DAMAGED,
    };

    /// A record that cannot be read is read from the store's last good copy instead and, when that one is sound, put
    /// back in the store. Every step of that is logged.
    static eRead Read(const std::string& key, const std::function<void(SavedRecord&)>& readMembers);

    /// A member that was read well but lies beyond what the game can use: logs the repair, and gives the nearest
    /// value within range.
    static int Repair(const std::string& key, const char* member, int value, int lowest, int highest);
    static float Repair(const std::string& key, const char* member, float value, float lowest, float highest);

    ~SavedRecord();

    bool GetBool(const char* member);
    int GetInt(const char* member, int lowest, int highest = std::numeric_limits<int>::max());
    float GetFloat(const char* member);

private:
    explicit SavedRecord(const std::string& text);

    const engine::Json& Find(const char* member) const;

    std::unique_ptr<engine::Json> _object;
    bool _isSound = true;
};
