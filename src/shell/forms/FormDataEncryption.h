#pragma once

#include "shell/forms/BasicEncryption.h"
#include "shell/forms/FormDataEntry.h"

class DownloadRequest;

/// Scrambles the key and the value of each flagged field of a form.
class FormDataEncryption {
public:
    using KeyOverride = BasicEncryption::KeyOverride;

    /// Starts a run over the request's form, which takes frames when a text is long. The run goes on by itself: this
    /// object need not be kept.
    FormDataEncryption(std::shared_ptr<DownloadRequest> request, Callback<DownloadRequest&> onComplete);

    /// With a single entry's key, all flagged fields are packed into one of that name, at the form's end.
    static void EncryptImmediate(std::vector<FormDataEntry>& formData, const KeyOverride& encryptionKeyOverride = {},
                                 const std::string& singleEncryptedEntryKey = {});
    /// Throws when a text is no scrambled form, or the packed one holds no pairs.
    static void DecryptImmediate(std::vector<FormDataEntry>& formData, const KeyOverride& encryptionKeyOverride = {},
                                 const std::string& singleEncryptedEntryKey = {});

private:
    /// Each step hands a copy of the run on to the next.
    void modifyKey();
    void modifyValue();
    void Scramble(std::string FormDataEntry::*text, void (FormDataEncryption::*next)()) const;
    void MoveOn();

    std::shared_ptr<DownloadRequest> _request;
    Callback<DownloadRequest&> _onComplete;
    std::size_t _changeIndex = 0;
};
