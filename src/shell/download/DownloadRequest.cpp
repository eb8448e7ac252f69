// A request's settings, paths and answers. Its run is in DownloadRequestRun.cpp, its cache in DownloadRequestCache.cpp.

#include "shell/download/DownloadRequest.h"

#include "engine/core/Strings.h"
#include "engine/device/Folders.h"
#include "shell/files/FileHelper.h"

namespace {

constexpr std::array URL_FILENAME_PARTS_TO_REPLACE = {"://", ".", "/", "?", "&", "="};
constexpr std::string_view URL_FILENAME_REPLACEMENT = "_";

} // namespace

DownloadRequest::DownloadRequest()
    : _dataPath((Folders::Persistent() / "").string()), _streamingPath(Folders::Data().string() + "!/assets/") {}

std::string DownloadRequest::GenerateFileNameFromURL(std::string url) {
    for (const char* part : URL_FILENAME_PARTS_TO_REPLACE) {
        url = Strings::ReplaceAll(url, part, URL_FILENAME_REPLACEMENT);
    }
    return url;
}

int DownloadRequest::parseResponseCode(std::string_view statusLine) const {
    constexpr std::size_t FEWEST_PARTS = 3;
    const std::vector<std::string> parts = Strings::Split(statusLine, ' ');
    if (parts.size() < FEWEST_PARTS) {
        Log(fmt::format("invalid response status: {}", statusLine));
        return 0;
    }
    const std::optional<int> code = Strings::ParseInt(parts[1]);
    if (!code) {
        Log("invalid response code: " + parts[1]);
    }
    return code.value_or(0);
}

void DownloadRequest::requestUrl(const std::string& url) {
    if (std::exchange(_rawURL, url) != url) {
        parseURL();
    }
}

void DownloadRequest::dataPath(const std::string& folder) {
    if (std::exchange(_dataPath, folder) != folder && _rawURL) {
        parseURL();
    }
}

void DownloadRequest::parseURL() {
    _requestURL = *_rawURL;
    _pOnParseUrl.Raise(_requestURL);
    _requestURL = Strings::ReplaceAll(_requestURL, ASSET_BUNDLE_DEFAULT_FILETYPE, ASSET_BUNDLE_MOBILE_FILETYPE);
    fileName = GenerateFileNameFromURL(_requestURL);
    localFilePath = _dataPath + fileName;
    streamingFilePath = _streamingPath + fileName;
}

void DownloadRequest::SetAssetType(EDownloadAssetType type) {
    _assetTypeExpected = type;
    Log::Info("[DownloadRequest] Asset type expected: " + EnumName(type));
}

std::string DownloadRequest::FindFormData(std::string_view key, std::string_view defaultValue) const {
    for (const FormDataEntry& entry : formData) {
        if (entry.key == key) {
            return entry.value;
        }
    }
    return std::string(defaultValue);
}

std::string DownloadRequest::_pRequestURLWithFormData() const {
    std::string url = _requestURL;
    char separator = '?';
    for (const FormDataEntry& entry : formData) {
        url += std::exchange(separator, '&') + entry.key + '=' + entry.value;
    }
    return url;
}

void DownloadRequest::Log(std::string_view message) const {
    if (doDebug || doVerboseDebug) {
        Log::Info("DownloadRequest: {}", message);
    }
}

bool DownloadRequest::hasLocalFile() const {
    return FileHelper::Exists(localFilePath);
}

bool DownloadRequest::hasLocalHeaderFile() const {
    return FileHelper::Exists(CacheHeaders::FilePathFor(localFilePath));
}

bool DownloadRequest::hasLocalStreamingFile() const {
    return FileHelper::Exists(streamingFilePath);
}

bool DownloadRequest::hasLocalStreamingHeaderFile() const {
    return FileHelper::Exists(CacheHeaders::FilePathFor(streamingFilePath));
}

float DownloadRequest::_pDecimalProgress() const {
    return _ostraWebRequest ? _ostraWebRequest->Progress() : 0;
}

std::optional<std::string> DownloadRequest::_pResponseString() const {
    if (!_ostraWebRequest) {
        return std::nullopt;
    }
    return _ostraWebRequest->IsDone() && _ostraWebRequest->Error().empty() ? _ostraWebRequest->Bytes() : "";
}

std::shared_ptr<Texture> DownloadRequest::_pResponseTexture() const {
    return _ostraWebRequest ? _ostraWebRequest->GetTexture() : nullptr;
}

std::optional<std::string> DownloadRequest::_pErrorString() const {
    if (HasStalled()) {
        return "Download request timed out";
    }
    return _ostraWebRequest ? std::optional(_ostraWebRequest->Error()) : std::nullopt;
}

std::string DownloadRequest::ToString() const {
    return ShortTypeName(typeid(*this));
}

void DownloadRequest::SubscribeToResult(Callback<> handler) {
    const auto report = [handler = std::move(handler)](DownloadRequest& /*request*/) { handler(); };
    onSuccessCallBack.Subscribe(report);
    onFailCallback.Subscribe(report);
}

void DownloadRequest::UnsubscribeFromResult(const Callback<>& /*handler*/) {
    throw std::logic_error("Unsubscribing from a download's result is not implemented");
}
