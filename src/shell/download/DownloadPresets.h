#pragma once

#include "shell/download/DownloadRequest.h"

/// Reads a copy on the device, and never the network.
class DownloadRequest_LocalOnly : public DownloadRequest {
public:
    DownloadRequest_LocalOnly() {
        doRemoteDownload = false;
        doCacheDownload = false;
        doCacheHeaderInfo = false;
    }
};

/// Always downloads, and keeps a copy.
class DownloadRequest_RemoteWCaching : public DownloadRequest {
public:
    DownloadRequest_RemoteWCaching() {
        doLocalDownload = false;
        doLocalHeaderInfo = false;
    }
};

/// Always downloads, and keeps nothing.
class DownloadRequest_RemoteOnly : public DownloadRequest {
public:
    DownloadRequest_RemoteOnly() {
        doLocalDownload = false;
        doLocalHeaderInfo = false;
        doCacheDownload = false;
        doCacheHeaderInfo = false;
    }
};
