/*
 * Keeps saved progress in a map in memory and writes changes to a folder in batches. Setting or
 * deleting a value notes its key and sets a due time; FinishFrame calls Commit once that has come,
 * and Commit hands the noted keys to the folder. After a failure the keys stay noted and a new due
 * time is set. The last good copy is renewed less often, by Commit when it is due, or by
 * Checkpoint and Close. All of this shares one State.
 */
#include "engine/storage/Store.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/storage/StoreFolder.h"

namespace engine {
namespace {

/// Also the time between tries while saving fails.
constexpr double LONGEST_UNSAVED_SECONDS = 0.9;
/// A damaged file costs at most this much play, or what came after the last pause.
constexpr double COPY_EVERY_SECONDS = 180;
// Later than any clock reading, so nothing is due, and std::min prefers every real time to it.
constexpr double NEVER = std::numeric_limits<double>::infinity();

struct State {
    StoreValues values;
    /// The last good copy as the folder's opening found it.
    StoreValues goodCopy;
    // Keys touched since the last successful save. A deleted key is here but not in the values,
    // which is how the folder learns to erase it.
    StoreKeys changedKeys;
    std::unique_ptr<StoreFolder> folder;
    Store::eOpened howOpened = Store::eOpened::AS_SAVED;
    double saveDueAt = NEVER;
    double copyDueAt = NEVER;
    /// Something was saved since the last good copy was made.
    bool isCopyBehind = false;
    bool isFailing = false;
    std::string failure;
    /// Those read as another type than they hold, which is told once.
    StoreKeys mistypedKeys;
};

const char* KindOf(const StoreValue& value) {
    // The order must follow the alternatives of StoreValue, as index() picks the word: a float has
    // index 1, "a number".
    constexpr std::array<const char*, std::variant_size_v<StoreValue>> KINDS{"a whole number", "a number", "a text"};
    return KINDS.at(value.index());
}

// The pointer leads into the stored map, so it must be used before the entry is changed or erased.
// Null means either no entry or one of another type.
template <class Value>
const Value* Find(std::string_view key) {
    State& state = Lasting<State>();
    const auto entry = state.values.find(key);
    if (entry == state.values.end()) {
        return nullptr;
    }
    const Value* value = std::get_if<Value>(&entry->second);
    // The emplace succeeds only the first time for a key, which keeps a read in every frame from
    // filling the log.
    if (value == nullptr && state.mistypedKeys.emplace(key).second) {
        Log::Warning("Saved \"{}\" holds {} where {} is wanted; it reads as the default until it is written", key,
                     KindOf(entry->second), KindOf(StoreValue(std::in_place_type<Value>)));
    }
    return value;
}

void MarkChanged(std::string_view key) {
    State& state = Lasting<State>();
    // Only the first change since a save sets the time, so steady writing cannot put saving off:
    // changes at 10.0 and 10.5 are both due at 10.9. The minimum keeps an earlier time set by
    // Flush.
    if (state.changedKeys.empty()) {
        state.saveDueAt = std::min(state.saveDueAt, Time::PreciseRealNow() + LONGEST_UNSAVED_SECONDS);
    }
    state.changedKeys.emplace(key);
}

void Set(std::string_view key, StoreValue value) {
    StoreValues& values = Lasting<State>().values;
    const auto entry = values.find(key);
    // Writing an equal value costs no save. Values of different types are never equal, so the
    // integer 1 over the float 1 counts as a change.
    if (entry == values.end() || entry->second != value) {
        values.insert_or_assign(std::string(key), std::move(value));
        MarkChanged(key);
    }
}

void RenewCopy() {
    State& state = Lasting<State>();
    if (state.folder && state.folder->RenewCopy()) {
        state.isCopyBehind = false;
    }
    // Set after a failure too, so that Commit does not try a failing copy again at each save.
    state.copyDueAt = Time::PreciseRealNow() + COPY_EVERY_SECONDS;
}

} // namespace

int Store::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

int Store::GetIntWithin(std::string_view key, int fallback, int lowest, int highest) {
    const int value = GetInt(key, fallback);
    // The bounds must be in order, since std::clamp is undefined when lowest exceeds highest.
    const int kept = std::clamp(value, lowest, highest);
    if (kept != value) {
        Log::Warning("Saved \"{}\" is {}, which the game cannot use; it reads as {}", key, value, kept);
    }
    return kept;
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

std::string Store::GetAsText(std::string_view key) {
    const StoreValues& values = Lasting<State>().values;
    const auto entry = values.find(key);
    if (entry == values.end()) {
        return "";
    }
    if (const int* integer = std::get_if<int>(&entry->second)) {
        return std::to_string(*integer);
    }
    if (const float* number = std::get_if<float>(&entry->second)) {
        return Strings::FromFloat(*number);
    }
    return std::get<std::string>(entry->second);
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
    // Keys() gives a list of its own, so erasing from the map does not disturb this loop.
    for (const std::string& key : Keys()) {
        DeleteKey(key);
    }
}

void Store::Flush() {
    State& state = Lasting<State>();
    // While saving fails, a flush is ignored, so that calls in every frame do not turn the spaced
    // tries into constant ones.
    if (!state.isFailing) {
        state.saveDueAt = 0;
    }
}

Store::eOpened Store::HowOpened() {
    return Lasting<State>().howOpened;
}

bool Store::IsFailing() {
    return Lasting<State>().isFailing;
}

void Store::Open(const std::filesystem::path& folder) {
    // Also releases the old folder's lock, without which opening the same folder again would be
    // refused.
    Close();
    // Filled apart from the shared state, so that if opening throws, the values in memory stay as
    // they were.
    State opened;
    opened.folder = std::make_unique<StoreFolder>(folder);
    // Load settles how the progress was found and what the copy held, so both are asked for after
    // it.
    opened.values = opened.folder->Load();
    opened.howOpened = opened.folder->HowOpened();
    opened.copyDueAt = Time::PreciseRealNow() + COPY_EVERY_SECONDS;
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
        // With no folder open the commit counts as done, and the values live in memory alone.
        if (state.folder && !state.changedKeys.empty()) {
            state.folder->Save(state.values, state.changedKeys);
            state.isCopyBehind = true;
        }
    } catch (const StoreError& error) {
        state.saveDueAt = Time::PreciseRealNow() + LONGEST_UNSAVED_SECONDS;
        state.failure = error.what();
        // The exchange gives the former state, so a run of failures logs one error, not one for
        // each try.
        if (!std::exchange(state.isFailing, true)) {
            Log::Error("Progress cannot be saved for now ({}). The game keeps trying.", error.what());
        }
        return false;
    }
    state.changedKeys.clear();
    state.saveDueAt = NEVER;
    state.isFailing = false;
    // Reached only after a successful save, so the copy is made from a file that has the latest
    // changes.
    if (state.isCopyBehind && Time::PreciseRealNow() >= state.copyDueAt) {
        RenewCopy();
    }
    return true;
}

bool Store::Checkpoint() {
    const bool isSaved = Commit();
    if (isSaved && Lasting<State>().isCopyBehind) {
        RenewCopy();
    }
    return isSaved;
}

bool Store::Close() {
    const bool isSaved = Commit();
    State& state = Lasting<State>();
    if (!isSaved) {
        Log::Error("The latest progress is lost: it cannot be saved ({})", state.failure);
    }
    // Must come before the folder is let go. If the save failed, the copy still gets what was
    // committed earlier.
    RenewCopy();
    state.folder.reset();
    return isSaved;
}

} // namespace engine
