#include "engine/storage/Store.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/StoreFolder.h"

namespace engine {
namespace {

/// Also the time between tries while saving fails.
constexpr double LONGEST_UNSAVED_SECONDS = 0.9;
constexpr double NEVER = std::numeric_limits<double>::infinity();

struct State {
    StoreValues values;
    /// The last good copy as the folder's opening found it.
    StoreValues goodCopy;
    StoreKeys changedKeys;
    std::unique_ptr<StoreFolder> folder;
    double saveDueAt = NEVER;
    bool isFailing = false;
};

template <class Value>
const Value* Find(std::string_view key) {
    const StoreValues& values = Lasting<State>().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<Value>(&entry->second);
}

void MarkChanged(std::string_view key) {
    State& state = Lasting<State>();
    if (state.changedKeys.empty()) {
        state.saveDueAt = std::min(state.saveDueAt, Time::PreciseRealNow() + LONGEST_UNSAVED_SECONDS);
    }
    state.changedKeys.emplace(key);
}

void Set(std::string_view key, StoreValue value) {
    StoreValues& values = Lasting<State>().values;
    const auto entry = values.find(key);
    if (entry == values.end() || entry->second != value) {
        values.insert_or_assign(std::string(key), std::move(value));
        MarkChanged(key);
    }
}

} // namespace

int Store::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

bool Store::HasKey(std::string_view key) {
    return Lasting<State>().values.contains(key);
}

std::optional<std::string> Store::GetGoodCopyString(std::string_view key) {
    const StoreValues& copy = Lasting<State>().goodCopy;
    const auto entry = copy.find(key);
    const std::string* text = entry == copy.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

std::vector<std::string> Store::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Lasting<State>().values) {
        keys.push_back(key);
    }
    return keys;
}

void Store::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Store::DeleteKey(std::string_view key) {
    if (Lasting<State>().values.erase(std::string(key)) > 0) {
        MarkChanged(key);
    }
}

void Store::DeleteAll() {
    for (const std::string& key : Keys()) {
        DeleteKey(key);
    }
}

void Store::Flush() {
    State& state = Lasting<State>();
    if (!state.isFailing) {
        state.saveDueAt = 0;
    }
}

void Store::Open(const std::filesystem::path& folder) {
    Close();
    State opened;
    opened.folder = std::make_unique<StoreFolder>(folder);
    opened.values = opened.folder->Load();
    opened.goodCopy = opened.folder->CopyAsFound();
    Lasting<State>() = std::move(opened);
}

void Store::FinishFrame() {
    if (Time::PreciseRealNow() >= Lasting<State>().saveDueAt) {
        Commit();
    }
}

bool Store::Commit() {
    State& state = Lasting<State>();
    try {
        if (state.folder && !state.changedKeys.empty()) {
            state.folder->Save(state.values, state.changedKeys);
        }
    } catch (const StoreError& error) {
        state.saveDueAt = Time::PreciseRealNow() + LONGEST_UNSAVED_SECONDS;
        if (!std::exchange(state.isFailing, true)) {
            Log::Error("Progress cannot be saved for now ({}). The game keeps trying.", error.what());
        }
        return false;
    }
    state.changedKeys.clear();
    state.saveDueAt = NEVER;
    state.isFailing = false;
    return true;
}

void Store::Close() {
    Commit();
    if (const std::unique_ptr<StoreFolder> folder = std::move(Lasting<State>().folder)) {
        folder->RenewCopy();
    }
}

} // namespace engine
