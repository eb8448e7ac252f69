// A request's run: choosing a source, watching its transfer, retrying, and ending.

#include "shell/download/DownloadRequest.h"

#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/resources/SceneBundle.h"
#include "engine/web/WebText.h"
#include "foundation/lifecycle/UpdateForwarder.h"
#include "shell/files/FileHelper.h"

namespace {

constexpr int HTTP_PARTIAL_CONTENT = 206;
constexpr Vector2Int PLACEHOLDER_TEXTURE_SIZE{8, 8};
/// Progress is compared in steps of one in this many.
constexpr int PROGRESS_STEPS = 100000;

std::shared_ptr<WebRequest> MakeRemoteTransfer(const DownloadRequest& request, eReceiver receiver) {
    if (request.formData.empty() && request._postData.empty()) {
        return WebRequest::Get(request.requestUrl(), receiver);
    }
    std::vector<std::string> fields;
    for (const FormDataEntry& entry : request.formData) {
        fields.push_back(WebText::Escape(entry.key) + '=' + WebText::Escape(entry.value));
    }
    const bool isForm = !fields.empty();
    const auto transfer = std::make_shared<WebRequest>(
        request.requestUrl(), isForm ? Strings::Join(fields, "&") : request._postData, receiver);
    transfer->SetHeader("Content-Type", isForm ? "application/x-www-form-urlencoded" : "application/json");
    return transfer;
}

} // namespace

void DownloadRequest::onPreProcessComplete() {
    _hasPreprocessed = true;
    download();
}

void DownloadRequest::download() {
    if (!_hasPreprocessed) {
        preProcessRequest();
        return;
    }
    numAttempts = 0;
    Log("Starting download...");
    if (doLocalDownload && (hasLocalFile() || !hasTriedStreamingAssets)) {
        Log(hasLocalFile() ? "Downloading local file." : "Downloading local file from streaming assets");
        startLocalDownload();
    } else if (doRemoteDownload) {
        if (doLocalDownload) {
            Log(fmt::format("File locations [{}] and [{}] were checked for existing asset and none were found.",
                            localFilePath, streamingFilePath));
            Log(fmt::format("No local copy of asset [{}] exists. Starting download from [{}]", requestName,
                            _requestURL));
        } else {
            Log("Forcing new download from [" + _requestURL + "]");
        }
        startRemoteDownload();
    } else {
        if (_downloadLocation == DownloadLocation::REMOTE) {
            _downloadLocation = DownloadLocation::LOCAL_PERSISTANT;
        }
        Log("Unable to download local file.");
        _currentStatus = DownloadStatus::FAILED;
        fail();
    }
}

void DownloadRequest::success() {
    if (doLocalHeaderInfo && !_hasCheckedForLocalHeaderInfo && _downloadLocation != DownloadLocation::REMOTE) {
        fetchLocalHeaderInfo();
        return;
    }
    parseDownloadTime();
    if (_downloadLocation == DownloadLocation::REMOTE || !doUseCacheTimeout || _pIsCacheInDate()) {
        destroyUpdateObject();
        onSuccessCallBack.Raise(*this);
        return;
    }
    ClearDownload();
    if (_downloadLocation == DownloadLocation::LOCAL_STREAMING) {
        Log("Streaming assets copy was out of date. Checking persistant location");
        hasTriedStreamingAssets = true;
    } else {
        Log("Locally cached copy was out of date. Downloading remotely");
        doLocalDownload = false;
        doLocalHeaderInfo = false;
    }
    download();
}

void DownloadRequest::fail() {
    if (_downloadLocation == DownloadLocation::LOCAL_STREAMING && !hasTriedStreamingAssets) {
        hasTriedStreamingAssets = true;
        download();
        return;
    }
    Log("Request failed [" + _pErrorString().value_or("") + "]");
    destroyUpdateObject();
    onFailCallback.Raise(*this);
}

void DownloadRequest::FailedExternalVarification() {
    FailAttempt("Download has failed external verification.");
}

void DownloadRequest::ClearDownload() {
    destroyUpdateObject();
    hasTriedStreamingAssets = false;
    _hasBeenDownloaded = false;
    _hasEncounteredFatalError = false;
    _hasPreprocessed = false;
    _hasFreshnessBeenSet = false;
}

// Attempts

std::string DownloadRequest::ReadAddressOf(const std::string& path) const {
    const bool isInPackage = _downloadLocation == DownloadLocation::LOCAL_STREAMING;
    return (isInPackage ? "jar:" : "") + FileHelper::AddLocalFileUrlScheme(path);
}

const std::string& DownloadRequest::PathOfCopyInUse() const {
    return _downloadLocation == DownloadLocation::LOCAL_STREAMING ? streamingFilePath : localFilePath;
}

eReceiver DownloadRequest::Receiver() const {
    if (_assetTypeExpected == EDownloadAssetType::ASSET_BUNDLE && !doCacheDownload) {
        return eReceiver::BUNDLE;
    }
    return _assetTypeExpected == EDownloadAssetType::TEXTURE ? eReceiver::TEXTURE : eReceiver::BYTES;
}

void DownloadRequest::BeginAttempt(DownloadLocation location) {
    _currentStatus = DownloadStatus::DOWNLOADING;
    _downloadLocation = location;
    ResetTimeout();
    ensureUpdateObject();
}

void DownloadRequest::startLocalDownload() {
    BeginAttempt(hasLocalFile() ? DownloadLocation::LOCAL_PERSISTANT : DownloadLocation::LOCAL_STREAMING);
    const std::string address = ReadAddressOf(PathOfCopyInUse());
    Log("Downloading from Local file path [" + address + "]");
    _ostraWebRequest = WebRequest::Get(address, Receiver());
    _ostraWebRequest->Send();
}

void DownloadRequest::startRemoteDownload() {
    BeginAttempt(DownloadLocation::REMOTE);
    _ostraWebRequest = MakeRemoteTransfer(*this, Receiver());
    for (const auto& [name, value] : formHeaders) {
        _ostraWebRequest->SetHeader(name, value);
    }
    _ostraWebRequest->Send();
    Log("Request sent [" + _requestURL + "]");
}

void DownloadRequest::retry() {
    Log("Retrying download...");
    ++numAttempts;
    if (_downloadLocation == DownloadLocation::REMOTE) {
        startRemoteDownload();
    } else {
        startLocalDownload();
    }
}

void DownloadRequest::FailAttempt(std::string_view message) {
    Log(message);
    if (numAttempts < maxAttempts) {
        retry();
    } else {
        _currentStatus = DownloadStatus::FAILED;
        fail();
    }
}

// Polling

void DownloadRequest::Update() {
    if (doVerboseDebug) {
        Log(fmt::format("Updating [{}] download using [OSTRA_WEBREQUEST]. Current status [{}]",
                        EnumName(_downloadLocation), EnumName(_currentStatus)));
    }
    if (_localHeaderInfoDownload) {
        PollHeaderInfo();
    }
    if (_currentStatus == DownloadStatus::DOWNLOADING) {
        PollBody();
        _pOnUpdateDownload.Raise();
    }
}

void DownloadRequest::PollBody() {
    if (!_ostraWebRequest) {
        _currentStatus = DownloadStatus::FAILED;
        Log("Download became null.");
        fail();
    } else if (updateTimeout(*_ostraWebRequest)) {
        _ostraWebRequest->Abort();
        FailAttempt(fmt::format("Timed out after [{}] seconds.", _requestTimeout));
    } else if (!_ostraWebRequest->Error().empty()) {
        FailAttempt("Error [" + _ostraWebRequest->Error() + "]");
    } else if (_ostraWebRequest->IsDone()) {
        ReceiveBody();
    }
}

void DownloadRequest::ReceiveBody() {
    const WebRequest& transfer = *_ostraWebRequest;
    _hasBeenDownloaded = true;
    Log(fmt::format("Download complete. Response code [{}]", transfer.ResponseCode()));
    _responseHeaders = {};
    for (const auto& [name, value] : transfer.ResponseHeaders()) {
        _responseHeaders.Add(name, value);
    }
    if (_assetTypeExpected == EDownloadAssetType::ASSET_BUNDLE) {
        _assetBundleFromOstraWebRequest =
            transfer.GetBundle() ? transfer.GetBundle() : SceneBundle::FromBytes(transfer.Bytes());
    }

    if (transfer.ResponseCode() == HTTP_PARTIAL_CONTENT) {
        FailAttempt("Download had response code 206 ( partial content )");
    } else if (doFail8x8Textures && transfer.GetTexture() &&
               transfer.GetTexture()->Size() == PLACEHOLDER_TEXTURE_SIZE) {
        FailAttempt("Download had 8x8 pixel texture. Assuming failed/corrupt download.");
    } else if (!cacheDownload() || !cacheHeaderInfo()) {
        _hasEncounteredFatalError = true;
        _currentStatus = DownloadStatus::ERROR;
        fail();
    } else {
        _currentStatus = DownloadStatus::SUCCEEDED;
        postProcessResponse();
    }
}

bool DownloadRequest::updateTimeout(const WebRequest& transfer) {
    const int progress = static_cast<int>(transfer.Progress() * PROGRESS_STEPS);
    const bool hasMoved = std::exchange(_lastBytes, progress) != progress;
    _timeoutTimer = hasMoved ? 0 : _timeoutTimer + Time::UnscaledDelta();
    if (doVerboseDebug) {
        Log(hasMoved ? fmt::format("Updating progress [{}%]", progress * 100 / PROGRESS_STEPS)
                     : fmt::format("Updating timeout [{}/{}]", std::floor(_timeoutTimer * 10) / 10, _requestTimeout));
    }
    return HasStalled();
}

void DownloadRequest::ResetTimeout() {
    _lastBytes = 0;
    _timeoutTimer = 0;
}

void DownloadRequest::ensureUpdateObject() {
    const std::string name = "Download [" + fileName + "]";
    if (_updateObject) {
        _updateObject->SetName(name);
        return;
    }
    _updateObject = SceneObject::Create(name);
    _updateObject->AddComponent<UpdateForwarder>()->OnUpdateFunction = [self = shared_from_this()] { self->Update(); };
}

void DownloadRequest::destroyUpdateObject() {
    if (const Ref<SceneObject> driver = std::exchange(_updateObject, nullptr)) {
        // Its polling stops now, but it holds on to this request until the frame's end.
        driver->SetActive(false);
        Destroy(driver);
    }
}
