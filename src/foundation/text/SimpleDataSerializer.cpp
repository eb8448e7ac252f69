/*
 * Joins key-value pairs into text and splits such text again, fetching and delivering each item
 * through the caller's callbacks, so it never holds the data itself. The record methods loop over
 * the records and pass each one to the pair methods, which leave the single pair to the static
 * key-value methods. Separators and null text are set by the constructors, and no method changes
 * them.
 */
#include "foundation/text/SimpleDataSerializer.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"

SimpleDataSerializer::SimpleDataSerializer(Text nullValue)
    : SimpleDataSerializer(DEFAULT_RECORD_SEPARATOR, DEFAULT_PAIR_SEPARATOR, DEFAULT_KEY_VALUE_SEPARATOR,
                           std::move(nullValue)) {}

SimpleDataSerializer::SimpleDataSerializer(char pairSeparator, char keyValueSeparator, Text nullValue)
    : SimpleDataSerializer(INVALID_SEPARATOR, pairSeparator, keyValueSeparator, std::move(nullValue)) {}

SimpleDataSerializer::SimpleDataSerializer(char recordSeparator, char pairSeparator, char keyValueSeparator,
                                           Text nullValue)
    : _recordSeparator(recordSeparator), _pairSeparator(pairSeparator), _keyValueSeparator(keyValueSeparator),
      _nullValue(std::move(nullValue)) {}

std::string SimpleDataSerializer::SerializeRecords(int recordCount, const GetPairCount& getPairCount,
                                                   const GetRecordText& getKey, const GetRecordText& getValue) const {
    if (!getPairCount || !getKey || !getValue) {
        return {};
    }
    std::string text;
    for (int record = 0; record < recordCount; ++record) {
        // A record without pairs still gets its separator, so later records keep their positions:
        // three records with an empty middle one give "a=1##c=3".
        if (record > 0) {
            text += _recordSeparator;
        }
        // Binding the record index turns the two-index callbacks into the one-index form that
        // SerializePairs takes.
        text +=
            SerializePairs(getPairCount(record), std::bind_front(getKey, record), std::bind_front(getValue, record));
    }
    return text;
}

std::string SimpleDataSerializer::SerializePairs(int pairCount, const GetPairText& getKey,
                                                 const GetPairText& getValue) const {
    if (!getKey || !getValue) {
        return {};
    }
    std::string text;
    for (int pair = 0; pair < pairCount; ++pair) {
        const Text key = getKey(pair);
        if (!key) {
            continue;
        }
        const Text value = getValue(pair);
        // Only an absent value is dropped here; an empty one is written, as in "b=".
        if (!value && !_nullValue) {
            continue;
        }
        // Tests the text and not the index, because earlier pairs may have been skipped. If pair 0
        // is left out, pair 1 starts the text without a leading separator.
        if (!text.empty()) {
            text += _pairSeparator;
        }
        SerializeKeyValue(*key, value, _keyValueSeparator, _nullValue, text);
    }
    return text;
}

void SimpleDataSerializer::DeserializeRecords(std::string_view data, const SetCount& setRecordCount,
                                              const SetPairCount& setPairCount, const SetRecordPair& setPair) const {
    const std::vector<std::string> records = Strings::Split(data, _recordSeparator);
    // The count comes before the first pair, so the receiver can size its storage.
    if (setRecordCount) {
        setRecordCount(static_cast<int>(records.size()));
    }
    for (int record = 0; record < std::ssize(records); ++record) {
        // An empty callback must stay empty: binding it would give a callable that passes the
        // check in DeserializePairs and then throws when called.
        const SetCount setCount = setPairCount ? SetCount(std::bind_front(setPairCount, record)) : nullptr;
        // The reference wrapper saves copying the callback for each record; the bound object is
        // used only during this call.
        DeserializePairs(records[record], setCount, std::bind_front(std::cref(setPair), record));
    }
}

void SimpleDataSerializer::DeserializePairs(std::string_view data, const SetCount& setPairCount,
                                            const SetPair& setPair) const {
    const std::vector<std::string> pairs = Strings::Split(data, _pairSeparator);
    if (setPairCount) {
        setPairCount(static_cast<int>(pairs.size()));
    }
    for (int pair = 0; pair < std::ssize(pairs); ++pair) {
        DeserializeKeyValue(pairs[pair], std::bind_front(std::cref(setPair), pair), _keyValueSeparator, _nullValue);
    }
}

void SimpleDataSerializer::SerializeKeyValue(std::string_view key, const Text& value, char keyValueSeparator,
                                             const Text& nullValue, std::string& builder) {
    builder += key;
    builder += keyValueSeparator;
    builder += value ? *value : nullValue.value_or("");
}

void SimpleDataSerializer::DeserializeKeyValue(std::string_view data, const SetKeyValue& setPair,
                                               char keyValueSeparator, const Text& nullValue) {
    const std::vector<std::string> parts = Strings::Split(data, keyValueSeparator);
    if (parts.size() < 2) {
        throw std::runtime_error(fmt::format("[SimpleDataSerializer] A pair lacks its '{}'", keyValueSeparator));
    }
    // A text equal to the null text is delivered as absent, so a real value must not look like it.
    // Without a null text the comparison is false for every string, and each value is delivered as
    // present.
    setPair(parts[0], parts[1] == nullValue ? Text() : parts[1]);
}
