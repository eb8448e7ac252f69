#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Writes and reads flat key-value text such as "a=1;b=2#c=3": pairs, optionally grouped into records.
/// Nothing is escaped, so keys and values must not contain the separators.
class SimpleDataSerializer {
public:
    /// A text that may be absent, which is not the same as empty.
    using Text = std::optional<std::string>;

    using GetPairCount = std::function<int(int record)>;
    using GetRecordText = std::function<Text(int record, int pair)>;
    using GetPairText = std::function<Text(int pair)>;
    using SetCount = std::function<void(int count)>;
    using SetPairCount = std::function<void(int record, int count)>;
    using SetRecordPair = std::function<void(int record, int pair, const std::string& key, const Text& value)>;
    using SetPair = std::function<void(int pair, const std::string& key, const Text& value)>;
    using SetKeyValue = std::function<void(const std::string& key, const Text& value)>;

    static constexpr char DEFAULT_RECORD_SEPARATOR = '#';
    static constexpr char DEFAULT_PAIR_SEPARATOR = ';';
    static constexpr char DEFAULT_KEY_VALUE_SEPARATOR = '=';
    static constexpr char INVALID_SEPARATOR = '\0';

    /// `nullValue` stands for an absent value. Without it, a pair with an absent value is left out.
    explicit SimpleDataSerializer(Text nullValue = std::nullopt);
    /// For pairs only.
    SimpleDataSerializer(char pairSeparator, char keyValueSeparator, Text nullValue);
    SimpleDataSerializer(char recordSeparator, char pairSeparator, char keyValueSeparator, Text nullValue);

    /// A pair with an absent key is left out.
    std::string SerializeRecords(int recordCount, const GetPairCount& getPairCount, const GetRecordText& getKey,
                                 const GetRecordText& getValue) const;
    std::string SerializePairs(int pairCount, const GetPairText& getKey, const GetPairText& getValue) const;

    /// The count callbacks may be empty. A piece without a key-value separator, the empty text included, throws
    /// `std::runtime_error`, after the pairs before it were delivered.
    void DeserializeRecords(std::string_view data, const SetCount& setRecordCount, const SetPairCount& setPairCount,
                            const SetRecordPair& setPair) const;
    void DeserializePairs(std::string_view data, const SetCount& setPairCount, const SetPair& setPair) const;

    static void SerializeKeyValue(std::string_view key, const Text& value, char keyValueSeparator,
                                  const Text& nullValue, std::string& builder);
    static void DeserializeKeyValue(std::string_view data, const SetKeyValue& setPair, char keyValueSeparator,
                                    const Text& nullValue);

private:
    char _recordSeparator;
    char _pairSeparator;
    char _keyValueSeparator;
    Text _nullValue;
};
