#include "meta/SavedRecord.h"

#include "engine/Engine.h"
#include "engine/storage/Store.h"

#include <nlohmann/json.hpp>

SavedRecord::SavedRecord(std::string key)
    : _key(std::move(key)), _text(Store::GetString(_key)),
      _object(std::make_unique<Json>(Json::parse(_text, nullptr, /*allow_exceptions=*/false))) {}

SavedRecord::~SavedRecord() = default;

bool SavedRecord::GetBool(const char* member) {
    const Json& value = Find(member);
    _isSound = _isSound && value.is_boolean();
    return _isSound && value.get<bool>();
}

int SavedRecord::GetInt(const char* member, int lowest, int highest) {
    const Json& value = Find(member);
    _isSound = _isSound && value.is_number_integer() && value.get<double>() >= lowest && value.get<double>() <= highest;
    return _isSound ? value.get<int>() : 0;
}

float SavedRecord::GetFloat(const char* member) {
    const Json& value = Find(member);
    _isSound = _isSound && value.is_number() && std::abs(value.get<double>()) <= Math::LARGEST;
    return _isSound ? value.get<float>() : 0;
}

bool SavedRecord::CheckIsSound() const {
    if (!_isSound && Store::HasKey(_key)) {
        Log::Warning("[SavedRecord] Ignoring the unreadable record {}: {}", _key, _text);
    }
    return _isSound;
}

const Json& SavedRecord::Find(const char* member) const {
    static const Json missing;
    return _object->contains(member) ? _object->at(member) : missing;
}
