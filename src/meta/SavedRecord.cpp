/*
 * Parses one stored JSON object and lets the caller's function pull typed members out of it, while
 * a single flag records whether every member so far was usable. When the stored text fails, the
 * same function runs again over the good copy. It writes its targets even when a read fails, so
 * after ABSENT or DAMAGED the caller must set its own defaults.
 */
#include "meta/SavedRecord.h"

#include "engine/Engine.h"
#include "engine/storage/Store.h"

#include <nlohmann/json.hpp>

namespace {

/// What a record reads as when its value is a number: no JSON text, so it cannot be read.
constexpr const char* NOT_A_TEXT = "(not a text)";

} // namespace

SavedRecord::eRead SavedRecord::Read(const std::string& key, const std::function<void(SavedRecord&)>& readMembers) {
    const std::string text = Store::GetString(key, NOT_A_TEXT);
    SavedRecord saved(text);
    readMembers(saved);
    if (saved._isSound) {
        return eRead::SOUND;
    }
    // An empty text counts as nothing saved. A key that holds a number yields the fallback text,
    // which is not empty, and goes on as damage.
    if (!Store::HasKey(key) || text.empty()) {
        return eRead::ABSENT;
    }
    Log::Warning("[SavedRecord] Ignoring the unreadable record {}: {}", key, text);

    const std::optional<std::string> copy = Store::GetGoodCopyString(key);
    // A copy equal to the text would fail in the same way.
    if (copy && *copy != text) {
        SavedRecord good(*copy);
        readMembers(good);
        if (good._isSound) {
            Log::Warning("[SavedRecord] The record {} is restored from the last good copy: {}", key, *copy);
            Store::SetString(key, *copy);
            return eRead::SOUND;
        }
    }
    Log::Warning("[SavedRecord] The record {} is kept as it is, and the defaults stand in for it", key);
    return eRead::DAMAGED;
}

// lowest must not exceed highest, or std::clamp is undefined. Nothing is stored here; the caller
// saves the result.
int SavedRecord::Repair(const std::string& key, const char* member, int value, int lowest, int highest) {
    const int repaired = std::clamp(value, lowest, highest);
    if (repaired != value) {
        Log::Warning("[SavedRecord] {}: {} {} is out of range, and is repaired to {}", key, member, value, repaired);
    }
    return repaired;
}

float SavedRecord::Repair(const std::string& key, const char* member, float value, float lowest, float highest) {
    const float repaired = std::clamp(value, lowest, highest);
    if (repaired != value) {
        Log::Warning("[SavedRecord] {}: {} {} is out of range, and is repaired to {}", key, member, value, repaired);
    }
    return repaired;
}

// With exceptions off, a bad text gives a discarded value that contains no members, so the first
// getter clears the flag.
SavedRecord::SavedRecord(const std::string& text)
    : _object(std::make_unique<Json>(Json::parse(text, nullptr, /*allow_exceptions=*/false))) {}

SavedRecord::~SavedRecord() = default;

bool SavedRecord::GetBool(const char* member) {
    const Json& value = Find(member);
    _isSound = _isSound && value.is_boolean();
    return _isSound && value.get<bool>();
}

int SavedRecord::GetInt(const char* member, int lowest, int highest) {
    const Json& value = Find(member);
    // Compared as a double before narrowing: 3000000000 fails against a highest of 2147483647
    // instead of wrapping.
    _isSound = _isSound && value.is_number_integer() && value.get<double>() >= lowest && value.get<double>() <= highest;
    return _isSound ? value.get<int>() : 0;
}

float SavedRecord::GetFloat(const char* member) {
    const Json& value = Find(member);
    _isSound = _isSound && value.is_number() && std::abs(value.get<double>()) <= Math::LARGEST;
    return _isSound ? value.get<float>() : 0;
}

const Json& SavedRecord::Find(const char* member) const {
    // A null value fails every getter's type test. It is static because a reference to it is
    // returned.
    static const Json missing;
    return _object->contains(member) ? _object->at(member) : missing;
}
