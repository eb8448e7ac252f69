#pragma once

#include "shell/download/CacheHeaders.h"
#include "shell/download/WebRequestQueue.h"
#include "shell/forms/FormDataEntry.h"

/// `ERROR` means that the download could not be written to the cache.
enum class DownloadStatus { NOT_DOWNLOADING, DOWNLOADING, FAILED, SUCCEEDED, ERROR };
enum class DownloadLocation { REMOTE, LOCAL_PERSISTANT, LOCAL_STREAMING };
enum class EDownloadAssetType { NONE, TEXT, TEXTURE, ASSET_BUNDLE };

/// Fetches one resource: from the copy in the player's folder, else the copy that ships with the game, else its
/// address. A copy that its saved headers call stale is passed over. Each source is retried after an error or a stall,
/// and a run ends with exactly one of the two events.
///
/// Make it with `std::make_shared`: it keeps itself alive while it is busy.
class DownloadRequest : public BraskoEngine::IWebRequest, public std::enable_shared_from_this<DownloadRequest> {
public:
    static constexpr std::string_view ASSET_BUNDLE_DEFAULT_FILETYPE = ".ostra3d";
    static constexpr std::string_view ASSET_BUNDLE_MOBILE_FILETYPE = ".assetbundle";
    static constexpr int MAX_RETRYS = 3;
    static constexpr float DEFAULT_TIMEOUT = 2.5f;

    DownloadRequest();

    /// The name under which the address is cached.
    static std::string GenerateFileNameFromURL(std::string url);
    /// The code in a line such as "HTTP/1.1 200 OK"; 0 when there is none.
    int parseResponseCode(std::string_view statusLine) const;

    // Setting either works out the paths below anew.
    const std::string& requestUrl() const { return _requestURL; }
    void requestUrl(const std::string& url);
    /// The cache's folder, which ends in '/' unless it is set without one: then its name runs into the cache names.
    const std::string& dataPath() const { return _dataPath; }
    void dataPath(const std::string& folder);
    void SetAssetType(EDownloadAssetType type);
    std::string FindFormData(std::string_view key, std::string_view defaultValue) const;
    std::string _pRequestURLWithFormData() const;

    /// Starts a run, which may end before this returns.
    void download();
    void success();
    void fail();
    /// For whoever checks the content and finds it bad: it counts as a failed attempt.
    void FailedExternalVarification();
    /// Prepares a new run. The switches and the last response stay.
    void ClearDownload();
    /// A subclass whose processing takes frames goes on with these.
    void onPreProcessComplete();
    void onPostProcessComplete() { success(); }
    /// Written only with one of the debug switches.
    void Log(std::string_view message) const;

    DownloadStatus _pCurrentStatus() const { return _currentStatus; }
    DownloadLocation _pDownloadLocation() const { return _downloadLocation; }
    bool _pHasBeenDownloaded() const { return _hasBeenDownloaded; }
    bool _pHasEncounteredFatalError() const { return _hasEncounteredFatalError; }
    bool hasLocalFile() const;
    bool hasLocalHeaderFile() const;
    bool hasLocalStreamingFile() const;
    bool hasLocalStreamingHeaderFile() const;

    // The current or last transfer.
    bool _pHasResponse() const { return _ostraWebRequest != nullptr; }
    float _pDecimalProgress() const;
    /// None without a transfer; empty until it has succeeded.
    std::optional<std::string> _pResponseString() const;
    std::shared_ptr<Texture> _pResponseTexture() const;
    std::shared_ptr<SceneBundle> _pAssetBundle() const { return _assetBundleFromOstraWebRequest; }
    std::optional<std::string> _pErrorString() const;

    // These are zero for a request that has never succeeded.
    DateTime _pDownloadDate();
    TimeSpan _pCacheTimeout();
    bool _pIsCacheInDate();

    std::string ToString() const override;
    void Send() override { download(); }
    void SubscribeToResult(Callback<> handler) override;
    /// Not supported: throws `std::logic_error`.
    void UnsubscribeFromResult(const Callback<>& handler) override;

    Event<DownloadRequest&> onSuccessCallBack;
    Event<DownloadRequest&> onFailCallback;
    /// After every poll of a running transfer.
    Event<> _pOnUpdateDownload;

    std::string fileName;
    /// For log lines.
    std::string requestName;
    std::string localFilePath;
    std::string streamingFilePath;
    /// With fields the request is a form's POST; else, with `_postData`, a POST of that JSON; else a GET.
    std::vector<FormDataEntry> formData;
    std::string _postData;
    WebFields formHeaders;
    /// Unscaled seconds without progress after which an attempt has stalled; negative means never.
    float _requestTimeout = DEFAULT_TIMEOUT;
    /// Retries after the first attempt at a source.
    int maxAttempts = MAX_RETRYS;
    int numAttempts = 0;
    bool hasTriedStreamingAssets = false;

    bool doDebug = false;
    bool doVerboseDebug = false;
    bool doRemoteDownload = true;
    bool doLocalDownload = true;
    bool doLocalHeaderInfo = true;
    bool doCacheDownload = true;
    bool doCacheHeaderInfo = true;
    /// Whether copies must be fresh. A response that says nothing about caching clears it.
    bool doUseCacheTimeout = true;
    /// Takes a texture of 8 by 8 pixels for the placeholder of a corrupt one.
    bool doFail8x8Textures = false;

protected:
    /// Before the first start, and the first after `ClearDownload`.
    virtual void preProcessRequest() { onPreProcessComplete(); }
    /// When a transfer has succeeded.
    virtual void postProcessResponse() { onPostProcessComplete(); }

    /// Its listeners may rewrite the address before the paths are worked out.
    Event<std::string&> _pOnParseUrl;

private:
    void parseURL();
    std::string ReadAddressOf(const std::string& path) const;
    const std::string& PathOfCopyInUse() const;
    eReceiver Receiver() const;

    void BeginAttempt(DownloadLocation location);
    void startLocalDownload();
    void startRemoteDownload();
    void retry();
    void FailAttempt(std::string_view message);

    void Update();
    void PollBody();
    void ReceiveBody();
    /// True when the transfer has stalled.
    bool updateTimeout(const WebRequest& transfer);
    bool HasStalled() const { return _requestTimeout >= 0 && _timeoutTimer > _requestTimeout; }
    void ResetTimeout();
    void ensureUpdateObject();
    void destroyUpdateObject();

    void fetchLocalHeaderInfo();
    void PollHeaderInfo();
    void parseDownloadTime();
    bool cacheDownload();
    bool cacheHeaderInfo();
    bool WriteToCache(const std::string& path, std::string_view bytes, std::string_view failure);

    std::optional<std::string> _rawURL;
    std::string _requestURL;
    std::string _dataPath;
    std::string _streamingPath;
    EDownloadAssetType _assetTypeExpected = EDownloadAssetType::NONE;

    DownloadStatus _currentStatus = DownloadStatus::NOT_DOWNLOADING;
    DownloadLocation _downloadLocation = DownloadLocation::REMOTE;
    std::shared_ptr<WebRequest> _ostraWebRequest;
    std::shared_ptr<WebRequest> _localHeaderInfoDownload;
    std::shared_ptr<SceneBundle> _assetBundleFromOstraWebRequest;
    CacheHeaders _responseHeaders;
    Ref<SceneObject> _updateObject;
    int _lastBytes = 0;
    float _timeoutTimer = 0;
    DateTime _downloadTime;
    TimeSpan _cacheTimeout;

    bool _hasBeenDownloaded = false;
    bool _hasEncounteredFatalError = false;
    bool _hasPreprocessed = false;
    bool _hasCheckedForLocalHeaderInfo = false;
    bool _hasFreshnessBeenSet = false;
};
