#pragma once

#include "engine/Engine.h"

/// Turns a text into one made of sixteen letters, and back. It hides form data from a casual look, and no more. The
/// alphabet and the offset are the settings "Scrambler.keyDefault" and "Scrambler.offset".
///
/// The text's 16-bit units, last first, each plus its place and the offset, are written as four hexadecimal digits.
/// Random digits are put in at places 2, 6, 10 and so on; the whole is reversed; each digit becomes a letter.
class BasicEncryption : public Component {
    ENGINE_TYPE(BasicEncryption, Component)

public:
    using ReturnFunction = Callback<const std::string&>;
    /// Another alphabet than the default.
    using KeyOverride = std::optional<std::string>;

    /// The stepwise operations pause after this many characters.
    static constexpr int CHARACTER_THRESHOLD = 200;

    static Ref<BasicEncryption> Instance();
    /// Sixteen different letters from a to z.
    static bool IsEncryptionKeyValid(const std::optional<std::string>& key);
    static std::string EncryptImmediateFast(std::string_view input, const KeyOverride& keyOverride = {});
    /// Throws `std::invalid_argument` for a text that is no scrambled form.
    static std::string DecryptImmediateFast(std::string_view input, const KeyOverride& keyOverride = {});
    std::string encryptImmediate(std::string_view input) const { return EncryptImmediateFast(input); }

    /// These spread the work over frames, one text at a time: while busy, they log an error and hand the input back.
    /// A text that cannot be unscrambled is logged, and gives the empty text.
    void encrypt(const std::string& input, ReturnFunction onComplete);
    void decrypt(const std::string& input, ReturnFunction onComplete);
    bool _pIsBusy() const { return _isBusy; }

private:
    Routine Encrypt(std::u16string input, ReturnFunction onComplete);
    Routine Decrypt(std::string input, ReturnFunction onComplete);
    /// False when the scrambler is busy, after handing the input back.
    bool Claim(std::string_view operation, const std::string& input, const ReturnFunction& onComplete);
    void Finish(const std::string& result, const ReturnFunction& onComplete);

    static inline Ref<BasicEncryption> _instance;

    bool _isBusy = false;
};
