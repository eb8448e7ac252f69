/*
 * Runs web requests from creation to a decoded result, over the network or from local files. Send
 * either puts the request on a shared waiting list or creates a Transfer, and PollAll moves both
 * kinds on. All ways of ending, be it success, failure or Abort, meet in Finish, which drops the
 * transfer, settles the error state and has Receive decode the bytes if there is no error. Callers
 * poll IsDone and then look at Error before using the result.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Folders.h"
#include "engine/reflect/Reader.h"
#include "engine/render/Texture.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/SceneBundle.h"
#include "engine/web/Transfer.h"
#include "engine/web/WebText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FILE_SCHEME = "file://";
constexpr std::string_view PACKAGE_SCHEME = "jar:file://";
constexpr std::string_view PACKAGE_ASSETS = "!/assets/";
constexpr int HTTP_OK = 200;
constexpr int FIRST_HTTP_ERROR = 400;
/// With an unknown length, progress is one half after this many bytes.
constexpr double HALF_WAY_BYTES = 1 << 20;

// Holds plain pointers and owns nothing; the destructor of WebRequest takes its own out, so a
// request released before its turn is not read.
struct LocalReads {
    std::vector<WebRequest*> waiting;
};

bool IsLocal(std::string_view url) {
    return url.starts_with(FILE_SCHEME) || url.starts_with(PACKAGE_SCHEME);
}

/// Empty for a package address that leads out of the assets.
fs::path LocalPath(std::string_view url) {
    if (url.starts_with(FILE_SCHEME)) {
        return url.substr(FILE_SCHEME.size());
    }
    const std::size_t assets = url.find(PACKAGE_ASSETS);
    if (assets == std::string_view::npos) {
        return {};
    }
    // The leading slash has to go, since appending an absolute path with the operator below would
    // replace the streaming folder instead of extending it.
    const fs::path entry = fs::path(url.substr(assets + PACKAGE_ASSETS.size())).relative_path();
    // Compares whole path elements: "a/../b" is turned down, while a file called "a..b" is
    // accepted.
    return std::find(entry.begin(), entry.end(), "..") == entry.end() ? Folders::Streaming() / entry : fs::path();
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, eReceiver receiver) {
    return std::make_shared<WebRequest>(std::move(url), std::nullopt, receiver);
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const WebFields& form) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form) {
        fields.push_back(WebText::Escape(name) + "=" + WebText::Escape(value));
    }
    // PostBytes has already set its own content type, which the SetHeader below replaces rather
    // than doubles.
    std::shared_ptr<WebRequest> request = PostBytes(std::move(url), Strings::Join(fields, "&"));
    request->SetHeader("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostBytes(std::string url, std::string body) {
    auto request = std::make_shared<WebRequest>(std::move(url), std::move(body), eReceiver::BYTES);
    request->SetHeader("Content-Type", "application/octet-stream");
    return request;
}

WebRequest::WebRequest(std::string url, std::optional<std::string> body, eReceiver receiver)
    : _url(std::move(url)), _body(std::move(body)), _receiver(receiver) {}

WebRequest::~WebRequest() {
    std::erase(Lasting<LocalReads>().waiting, this);
}

void WebRequest::SetHeader(const std::string& name, const std::string& value) {
    // A line break would end the header early and let the rest pass as further headers.
    if ((name + value).find_first_of("\r\n") != std::string::npos) {
        Log::Error("[WebRequest] A header with a line break in it is refused");
        return;
    }
    std::erase_if(_requestHeaders, [&](const auto& header) { return Strings::EqualsIgnoreCase(header.first, name); });
    _requestHeaders.emplace_back(name, value);
}

void WebRequest::Send() {
    // The exchange marks the request as sent in the same step as it checks for an earlier Send. A
    // request aborted before it was sent is already done and never starts.
    if (_isDone || std::exchange(_isSent, true)) {
        return;
    }
    if (IsLocal(_url)) {
        Lasting<LocalReads>().waiting.push_back(this);
    } else {
        _transfer = std::make_unique<Transfer>(*this);
    }
}

void WebRequest::Abort() {
    if (!_isDone) {
        Finish("Request aborted");
    }
}

float WebRequest::Progress() const {
    if (!_transfer) {
        // Without a transfer the request is unsent, waiting for its local read, or finished.
        return _isDone ? 1.0f : 0.0f;
    }
    const auto received = static_cast<double>(_bytes.size());
    const auto expected = static_cast<double>(_transfer->ExpectedSize());
    // With an unknown length the value rises towards 1 without a jump: 1 MiB gives 0.5 and 3 MiB
    // give 0.75. A request for HEADERS stores no body and stays at 0 until it is done.
    return static_cast<float>(received / (expected > 0 ? expected : received + HALF_WAY_BYTES));
}

bool WebRequest::IsHttpError() const {
    return !_isNetworkError && _responseCode >= FIRST_HTTP_ERROR;
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    for (const auto& [headerName, value] : _responseHeaders) {
        if (Strings::EqualsIgnoreCase(headerName, name)) {
            return value;
        }
    }
    return std::nullopt;
}

void WebRequest::PollAll() {
    // The list is emptied before the loop, so a local request sent while it runs waits for the
    // next poll and does not disturb the iteration.
    for (WebRequest* request : std::exchange(Lasting<LocalReads>().waiting, {})) {
        // An aborted request can still be on the list, and must not be finished a second time.
        if (!request->_isDone) {
            request->ReadLocalFile();
        }
    }
    Transfer::PollAll();
}

void WebRequest::ReadLocalFile() {
    const fs::path file = LocalPath(_url);
    std::error_code ignored;
    // The error code overload returns false instead of throwing. The empty path that LocalPath
    // gives for a refused address ends here too.
    if (!fs::is_regular_file(file, ignored)) {
        Finish("There is no file at " + _url);
        return;
    }
    try {
        _bytes = ContentFolder::ReadBytes(file);
        // Set only after the read has succeeded, so a failed one keeps the response code 0.
        _responseCode = HTTP_OK;
        Finish({});
    } catch (const ContentError& error) {
        Finish(error.what());
    }
}

void WebRequest::Finish(std::string networkError) {
    // Ends the network side first, so that no more bytes arrive while they are decoded. This
    // destroys the Transfer that may have called, including its error buffer, which is why the
    // message is taken as a string by value.
    _transfer.reset();
    _isDone = true;
    _isNetworkError = !networkError.empty();
    _error = std::move(networkError);
    // A network error takes precedence: IsHttpError is false then, even if a code of 400 or above
    // had arrived.
    if (IsHttpError()) {
        _error = fmt::format("HTTP error {}", _responseCode);
    }
    // The body of an error answer is not decoded, but stays available through Bytes.
    if (_error.empty()) {
        Receive();
    }
}

void WebRequest::Receive() {
    if (_receiver == eReceiver::TEXTURE) {
        _texture = Texture::FromEncoded(_bytes);
        // A decoding failure sets the error text alone, so neither IsNetworkError nor IsHttpError
        // reports it. BYTES and HEADERS need no decoding.
        _error = _texture ? "" : "The download is no picture";
    } else if (_receiver == eReceiver::BUNDLE) {
        _bundle = SceneBundle::FromBytes(_bytes);
        _error = _bundle ? "" : "The download is no bundle";
    }
}

} // namespace engine
