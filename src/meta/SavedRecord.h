#pragma once

#include "engine/core/Json.h"

#include <limits>
#include <memory>
#include <string>

/// Reads the small JSON object that a mission, a heroine or a weapon keeps under one key of the store.
/// Ask for the members first, and use them only when `CheckIsSound` agrees.
class SavedRecord {
public:
    explicit SavedRecord(std::string key);
    ~SavedRecord();

    const std::string& Text() const { return _text; }

    bool GetBool(const char* member);
    int GetInt(const char* member, int lowest, int highest = std::numeric_limits<int>::max());
    float GetFloat(const char* member);

    /// False when the record is absent, and, with a warning, when a member that was asked for is missing or wrong.
    bool CheckIsSound() const;

private:
    const engine::Json& Find(const char* member) const;

    std::string _key;
    std::string _text;
    std::unique_ptr<engine::Json> _object;
    bool _isSound = true;
};
