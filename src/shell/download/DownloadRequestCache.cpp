// A request's cache: writing a copy with its headers, and judging a copy by them.

#include "shell/download/DownloadRequest.h"

#include "shell/files/FileHelper.h"

DateTime DownloadRequest::_pDownloadDate() {
    parseDownloadTime();
    return _downloadTime;
}

TimeSpan DownloadRequest::_pCacheTimeout() {
    parseDownloadTime();
    return _cacheTimeout;
}

bool DownloadRequest::_pIsCacheInDate() {
    parseDownloadTime();
    return _cacheTimeout > TimeSpan() && Clock::Now() < _downloadTime + _cacheTimeout;
}

void DownloadRequest::parseDownloadTime() {
    // While the header file is on its way, the headers are not complete.
    if (_hasFreshnessBeenSet || _currentStatus != DownloadStatus::SUCCEEDED || _localHeaderInfoDownload) {
        return;
    }
    const std::optional<TimeSpan> period = _responseHeaders.FreshnessPeriod();
    _hasFreshnessBeenSet = true;
    _downloadTime = _responseHeaders.DownloadTime();
    _cacheTimeout = period.value_or(TimeSpan());
    if (!period) {
        doUseCacheTimeout = false;
    }
}

void DownloadRequest::fetchLocalHeaderInfo() {
    _hasCheckedForLocalHeaderInfo = true;
    ResetTimeout();
    ensureUpdateObject();
    const std::string address = ReadAddressOf(CacheHeaders::FilePathFor(PathOfCopyInUse()));
    Log("Fetching local header info from [" + address + "]");
    _localHeaderInfoDownload = WebRequest::Get(address);
    _localHeaderInfoDownload->Send();
}

void DownloadRequest::PollHeaderInfo() {
    const WebRequest& fetch = *_localHeaderInfoDownload;
    if (!fetch.Error().empty()) {
        Log("local header file download failed. Error [" + fetch.Error() + "]");
    } else if (!fetch.IsDone()) {
        if (!updateTimeout(fetch)) {
            return;
        }
        Log("local header file download failed. Timed out.");
    } else if (fetch.Bytes().empty()) {
        Log("local header file download succeeded but was empty!");
    } else {
        Log("Local header file downloaded. [" + fetch.Bytes() + "]");
        _responseHeaders.AddFromFileText(fetch.Bytes());
    }
    _localHeaderInfoDownload = nullptr;
    destroyUpdateObject();
    success();
}

bool DownloadRequest::cacheDownload() {
    if (_downloadLocation != DownloadLocation::REMOTE || !doCacheDownload) {
        return true;
    }
    Log("Download complete. Writing download to file [" + localFilePath + "]");
    return WriteToCache(localFilePath, _ostraWebRequest->Bytes(),
                        "Failed to write download [" + requestName + "] to file!");
}

bool DownloadRequest::cacheHeaderInfo() {
    if (_downloadLocation != DownloadLocation::REMOTE || !doCacheHeaderInfo) {
        return true;
    }
    const std::string path = CacheHeaders::FilePathFor(localFilePath);
    Log("Header info save location [" + path + "]");
    return WriteToCache(path, _responseHeaders.ToFileText(), "Failed to write header info to file!");
}

bool DownloadRequest::WriteToCache(const std::string& path, std::string_view bytes, std::string_view failure) {
    try {
        if (!std::filesystem::is_directory(_dataPath)) {
            Log("Directory [" + _dataPath + "] did not exist, attempting to Create.");
            std::filesystem::create_directories(_dataPath);
        }
    } catch (const std::system_error& error) {
        Log::Error("Failed to Create directory, EXEPTION: {}", error.what());
        return false;
    }
    try {
        FileHelper::WriteBytes(path, bytes);
    } catch (const std::system_error& error) {
        Log::Error("{} Error [{}]", failure, error.what());
        return false;
    }
    return true;
}
