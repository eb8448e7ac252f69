#include "shell/forms/BasicEncryption.h"

#include "engine/core/Strings.h"
#include "engine/device/Settings.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view BASES = "0123456789ABCDEF";
constexpr std::size_t DIGITS_PER_UNIT = 4;
constexpr std::size_t FIRST_FILLER = 2;
constexpr std::size_t FILLER_PERIOD = 4;

/// The two values that both ends share, and the steps of the format, one character at a time.
class Cipher {
public:
    explicit Cipher(const BasicEncryption::KeyOverride& keyOverride = {})
        : _alphabet(keyOverride ? *keyOverride : Settings::GetString("Scrambler.keyDefault")),
          _offset(static_cast<std::size_t>(Settings::GetInt("Scrambler.offset"))) {}

    /// The digits of the unit at a place counted from the text's end. Sums wrap round at 16 bits, here and below.
    std::string GetEncryptedHexString(std::u16string_view input, std::size_t place) const {
        return fmt::format("{:04X}", static_cast<std::uint16_t>(input[input.size() - 1 - place] + place + _offset));
    }

    /// The unit that the digits from `start` on stand for; none when they are no group.
    std::optional<char16_t> DecryptGroup(std::string_view digits, std::size_t start) const {
        const std::string_view group = digits.substr(start, DIGITS_PER_UNIT);
        std::size_t number = 0;
        const char* end = std::from_chars(group.begin(), group.end(), number, static_cast<int>(BASES.size())).ptr;
        if (group.size() != DIGITS_PER_UNIT || end != group.end()) {
            return std::nullopt;
        }
        return static_cast<char16_t>(number - start / DIGITS_PER_UNIT - _offset);
    }

    char LetterOf(char digit) const { return _alphabet.at(BASES.find(digit)); }

    std::optional<char> DigitOf(char letter) const {
        const std::size_t value = _alphabet.find(letter);
        return value < BASES.size() ? std::optional(BASES[value]) : std::nullopt;
    }

private:
    std::string _alphabet;
    std::size_t _offset;
};

bool IsFillerPlace(std::size_t place) {
    return place % FILLER_PERIOD == FIRST_FILLER;
}

void AppendWithFiller(std::string& filled, char digit) {
    // Fillers mean nothing, so they leave the game's own sequence alone.
    static RandomSequence fillers(static_cast<std::uint64_t>(Time::FrameCount()));
    if (IsFillerPlace(filled.size())) {
        filled += BASES[fillers.Range(0, static_cast<int>(BASES.size()))];
    }
    filled += digit;
}

/// One pass of a stepwise operation over the places up to `count`, with its pauses.
Routine InSteps(std::size_t count, std::function<void(std::size_t)> handle) {
    for (std::size_t place = 0; place < count; ++place) {
        handle(place);
        if (place % BasicEncryption::CHARACTER_THRESHOLD == 0) {
            co_await Seconds(0);
        }
    }
}

} // namespace

ENGINE_DESCRIBE(BasicEncryption, type) {}

Ref<BasicEncryption> BasicEncryption::Instance() {
    if (!_instance) {
        _instance = SceneObject::Create("BasicEncryption")->AddComponent<BasicEncryption>();
        _instance->Owner().KeepAcrossScenes();
    }
    return _instance;
}

bool BasicEncryption::IsEncryptionKeyValid(const std::optional<std::string>& key) {
    if (!key || key->size() != BASES.size()) {
        return false;
    }
    const std::set<char> letters(key->begin(), key->end());
    return letters.size() == key->size() && *letters.begin() >= 'a' && *letters.rbegin() <= 'z';
}

std::string BasicEncryption::EncryptImmediateFast(std::string_view input, const KeyOverride& keyOverride) {
    const Cipher cipher(keyOverride);
    const std::u16string units = Strings::ToUtf16(input);
    const std::size_t digitCount = units.size() * DIGITS_PER_UNIT;
    std::string text;
    text.reserve(digitCount + digitCount / (FILLER_PERIOD - 1));
    for (std::size_t place = 0; place < units.size(); ++place) {
        for (const char digit : cipher.GetEncryptedHexString(units, place)) {
            AppendWithFiller(text, digit);
        }
    }
    std::reverse(text.begin(), text.end());
    for (char& character : text) {
        character = cipher.LetterOf(character);
    }
    return text;
}

std::string BasicEncryption::DecryptImmediateFast(std::string_view input, const KeyOverride& keyOverride) {
    const Cipher cipher(keyOverride);
    std::string digits;
    digits.reserve(input.size());
    for (std::size_t place = 0; place < input.size(); ++place) {
        const char letter = input[input.size() - 1 - place];
        if (!IsFillerPlace(place)) {
            digits += cipher.DigitOf(letter).value_or(letter);
        }
    }
    std::u16string units;
    units.reserve(digits.size() / DIGITS_PER_UNIT);
    for (std::size_t start = 0; start < digits.size(); start += DIGITS_PER_UNIT) {
        const std::optional<char16_t> unit = cipher.DecryptGroup(digits, start);
        if (!unit) {
            throw std::invalid_argument("The text is not a scrambled form");
        }
        units += *unit;
    }
    std::reverse(units.begin(), units.end());
    return Strings::FromUtf16(units);
}

void BasicEncryption::encrypt(const std::string& input, ReturnFunction onComplete) {
    if (Claim("encrypt", input, onComplete)) {
        StartRoutine(Encrypt(Strings::ToUtf16(input), std::move(onComplete)));
    }
}

void BasicEncryption::decrypt(const std::string& input, ReturnFunction onComplete) {
    if (Claim("decrypt", input, onComplete)) {
        StartRoutine(Decrypt(input, std::move(onComplete)));
    }
}

Routine BasicEncryption::Encrypt(std::u16string input, ReturnFunction onComplete) {
    const Cipher cipher;
    std::string digits;
    std::string filled;
    std::string text;
    co_await InSteps(input.size(), [&](std::size_t i) { digits += cipher.GetEncryptedHexString(input, i); });
    co_await InSteps(digits.size(), [&](std::size_t i) { AppendWithFiller(filled, digits[i]); });
    co_await InSteps(filled.size(), [&](std::size_t i) { text += filled[filled.size() - 1 - i]; });
    co_await InSteps(text.size(), [&](std::size_t i) { text[i] = cipher.LetterOf(text[i]); });
    Finish(text, onComplete);
}

Routine BasicEncryption::Decrypt(std::string input, ReturnFunction onComplete) {
    const Cipher cipher;
    std::string reversed;
    std::string filled;
    std::string digits;
    std::u16string units;
    co_await InSteps(input.size(), [&](std::size_t i) {
        if (const std::optional<char> digit = cipher.DigitOf(input[i])) {
            reversed += *digit;
        }
    });
    co_await InSteps(reversed.size(), [&](std::size_t i) { filled += reversed[reversed.size() - 1 - i]; });
    co_await InSteps(filled.size(), [&](std::size_t i) {
        if (!IsFillerPlace(i)) {
            digits += filled[i];
        }
    });
    if (digits.size() % DIGITS_PER_UNIT != 0) {
        Log::Error("[BasicEncryption] Can not decrypt a text that is not a scrambled form!");
        digits.clear();
    }
    co_await InSteps(digits.size(), [&](std::size_t i) {
        if (i % DIGITS_PER_UNIT == 0) {
            units += *cipher.DecryptGroup(digits, i);
        }
    });
    std::reverse(units.begin(), units.end());
    Finish(Strings::FromUtf16(units), onComplete);
}

bool BasicEncryption::Claim(std::string_view operation, const std::string& input, const ReturnFunction& onComplete) {
    if (std::exchange(_isBusy, true)) {
        Log::Error("[BasicEncryption] Can not {} because busy!", operation);
        onComplete(input);
        return false;
    }
    return true;
}

void BasicEncryption::Finish(const std::string& result, const ReturnFunction& onComplete) {
    _isBusy = false;
    onComplete(result);
}
