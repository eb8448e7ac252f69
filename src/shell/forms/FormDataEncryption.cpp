/*
 * Scrambles or unscrambles the flagged fields of a form, either at once through the static methods
 * or step by step through an object. A stepwise run goes through the form by index: `modifyKey`
 * finds the next flagged field, `Scramble` replaces its key and then its value, and `MoveOn` goes
 * to the next. The steps share the request and that index, and each works on its own copy of the
 * run. The static methods change the fields one by one, or pack the flagged ones into a single
 * entry and unpack them again.
 */
#include "shell/forms/FormDataEncryption.h"

#include "engine/core/Strings.h"
#include "engine/web/WebText.h"
#include "foundation/text/SimpleDataSerializer.h"
#include "shell/download/DownloadRequest.h"

#include <algorithm>

namespace {

constexpr char PAIR_SEPARATOR = '&';
constexpr char KEY_VALUE_SEPARATOR = '=';
constexpr std::string_view RESERVED_CHARACTERS = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

/// The packed text's own escaping, which leaves more alone than `WebText::Escape` and writes lower-case digits.
std::string EscapePackedValue(std::string_view value) {
    // A value "a b&c" becomes "a+b%26c". Both separators of the packed text are reserved, so a
    // value cannot break the pairs apart, and a real plus sign becomes "%2b", which keeps it
    // distinct from a space.
    std::string escaped;
    for (const char character : value) {
        if (character == ' ') {
            escaped += '+';
        } else if (character >= '!' && character <= '~' && RESERVED_CHARACTERS.find(character) == std::string::npos) {
            escaped += character;
        } else {
            // Without the cast, a byte above 127 could be formatted as a negative number.
            escaped += fmt::format("%{:02x}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

template <class Change>
void ChangeFlaggedFields(std::vector<FormDataEntry>& formData, const BasicEncryption::KeyOverride& key, Change change) {
    // The flag stays set after the change, so encrypting the same form twice scrambles it twice.
    for (FormDataEntry& entry : formData) {
        if (entry.doEncrypt) {
            entry.key = change(entry.key, key);
            entry.value = change(entry.value, key);
        }
    }
}

} // namespace

FormDataEncryption::FormDataEncryption(std::shared_ptr<DownloadRequest> request, Callback<DownloadRequest&> onComplete)
    : _request(std::move(request)), _onComplete(std::move(onComplete)) {
    // The run starts inside the constructor. If no field is flagged, or none needs spreading over
    // frames, `_onComplete` is called before the constructor returns. The request must not be
    // null.
    modifyKey();
}

void FormDataEncryption::EncryptImmediate(std::vector<FormDataEntry>& formData,
                                          const KeyOverride& encryptionKeyOverride,
                                          const std::string& singleEncryptedEntryKey) {
    if (singleEncryptedEntryKey.empty()) {
        ChangeFlaggedFields(formData, encryptionKeyOverride, &BasicEncryption::EncryptImmediateFast);
        return;
    }
    std::string packed;
    for (const FormDataEntry& entry : formData) {
        if (entry.doEncrypt) {
            // Fields a = "1" and b = "x y" give "a=1&b=x+y&". `DecryptImmediate` drops the
            // separator left at the end.
            packed += entry.key + KEY_VALUE_SEPARATOR + EscapePackedValue(entry.value) + PAIR_SEPARATOR;
        }
    }
    // A form without flagged fields gets no packed entry. The new entry's own name stays readable;
    // only its value is scrambled.
    if (std::erase_if(formData, std::mem_fn(&FormDataEntry::doEncrypt)) > 0) {
        formData.emplace_back(singleEncryptedEntryKey,
                              BasicEncryption::EncryptImmediateFast(packed, encryptionKeyOverride), true);
    }
}

void FormDataEncryption::DecryptImmediate(std::vector<FormDataEntry>& formData,
                                          const KeyOverride& encryptionKeyOverride,
                                          const std::string& singleEncryptedEntryKey) {
    if (singleEncryptedEntryKey.empty()) {
        ChangeFlaggedFields(formData, encryptionKeyOverride, &BasicEncryption::DecryptImmediateFast);
        return;
    }
    const auto single = std::find_if(formData.begin(), formData.end(),
                                     [&](const FormDataEntry& entry) { return entry.key == singleEncryptedEntryKey; });
    if (single == formData.end()) {
        return;
    }
    // The text is taken out first, since erasing the entry invalidates `single`.
    const std::string scrambled = std::move(single->value);
    formData.erase(single);
    std::string packed = BasicEncryption::DecryptImmediateFast(scrambled, encryptionKeyOverride);
    if (packed.ends_with(PAIR_SEPARATOR)) {
        packed.pop_back();
    }
    const SimpleDataSerializer queryStringParser(PAIR_SEPARATOR, KEY_VALUE_SEPARATOR, "");
    queryStringParser.DeserializePairs(packed, {}, [&](int, const std::string& key, const auto& value) {
        // Unescaping comes after the split, so an escaped separator is still part of its value.
        // The fields are flagged again, ready for another packing, and stand behind those that
        // were never packed.
        formData.emplace_back(key, value ? std::optional(WebText::Unescape(*value)) : std::nullopt, true);
    });
}

void FormDataEncryption::modifyKey() {
    const std::vector<FormDataEntry>& formData = _request->formData;
    // Unflagged fields are passed over; reaching the end of the form is what completes the run.
    while (_changeIndex < formData.size() && !formData[_changeIndex].doEncrypt) {
        ++_changeIndex;
    }
    if (_changeIndex < formData.size()) {
        Scramble(&FormDataEntry::key, &FormDataEncryption::modifyValue);
    } else {
        _onComplete(*_request);
    }
}

void FormDataEncryption::modifyValue() {
    Scramble(&FormDataEntry::value, &FormDataEncryption::MoveOn);
}

void FormDataEncryption::MoveOn() {
    ++_changeIndex;
    modifyKey();
}

void FormDataEncryption::Scramble(std::string FormDataEntry::*text, void (FormDataEncryption::*next)()) const {
    const std::string plain = _request->formData.at(_changeIndex).*text;
    // The copy of the run keeps the request alive while the scrambler works over several frames.
    // The lambda is mutable because the next step advances the index in that copy.
    auto store = [run = *this, text, next](const std::string& scrambled) mutable {
        // The field is looked up again by index, as a reference taken before the wait would dangle
        // if the vector had grown.
        std::string& field = run._request->formData.at(run._changeIndex).*text;
        // An empty result is accepted only for an empty field. Otherwise the run ends here, and
        // the completion is not called.
        if (scrambled.empty() && !field.empty()) {
            Log::Error("Uh oh. Encryption failed!");
            return;
        }
        field = scrambled;
        (run.*next)();
    };
    // A busy scrambler would hand the text back as it is.
    const Ref<BasicEncryption> scrambler = BasicEncryption::Instance();
    // The length is counted in UTF-16 units: a text of 200 is scrambled at once, one of 201 over
    // several frames.
    if (std::ssize(Strings::ToUtf16(plain)) > BasicEncryption::CHARACTER_THRESHOLD && !scrambler->_pIsBusy()) {
        scrambler->encrypt(plain, store);
    } else {
        store(scrambler->encryptImmediate(plain));
    }
}
