/*
 * Drives HTTP transfers through one libcurl multi handle that they all share. The constructor sets
 * up an easy handle and adds it; PollAll then moves everything on, during which libcurl calls
 * OnHeader and OnBody, and these write straight into the request. When a transfer ends, End stores
 * the response code and calls the request's Finish, which destroys the transfer. The request must
 * therefore outlive its transfer, and nothing may touch the transfer after End.
 */
#include "engine/web/Transfer.h"

#include "engine/core/Strings.h"
#include "engine/web/WebRequest.h"

#include <cmath>

namespace engine {
namespace {

// Applied to redirects as well, so that a server cannot send the transfer on to another scheme
// such as file.
constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 32;
constexpr float MILLISECONDS_PER_SECOND = 1000;

/// Made by the first transfer, so that a game without any pays nothing.
CURLM* allTransfers = nullptr;

} // namespace

Transfer::Transfer(WebRequest& request)
    : _request(request), _headers(nullptr, &curl_slist_free_all), _handle(curl_easy_init()) {
    curl_easy_setopt(_handle, CURLOPT_URL, request._url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    // Rounded up, because libcurl takes 0 as no time limit: 0.0004 seconds become 1 millisecond
    // instead of none, while a timeout of exactly 0 stays unlimited.
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request._timeout * MILLISECONDS_PER_SECOND)));
    // Otherwise a time-out or an abort would wait for a name lookup that hangs.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    // PollAll gets from the easy handle back to its transfer through this pointer, so the object
    // must stay at its address; copying is deleted for that reason too.
    curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorText.data());
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    SetPayload();

    if (allTransfers == nullptr) {
        allTransfers = curl_multi_init();
    }
    curl_multi_add_handle(allTransfers, _handle);
}

Transfer::~Transfer() {
    // libcurl wants an easy handle taken out of the multi handle before it is cleaned up. The
    // header list goes last, when the members are destroyed, since the handle refers to it until
    // then.
    curl_multi_remove_handle(allTransfers, _handle);
    curl_easy_cleanup(_handle);
}

void Transfer::PollAll() {
    if (allTransfers == nullptr) {
        return;
    }
    int count = 0;
    curl_multi_perform(allTransfers, &count);
    while (const CURLMsg* message = curl_multi_info_read(allTransfers, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // End destroys the transfer together with the easy handle that the message belongs to, so
        // the message must not be read after this call.
        transfer->End(message->data.result);
    }
}

std::int64_t Transfer::ExpectedSize() const {
    // Stays -1 if the server announced no length, which callers have to tell apart from an empty
    // body.
    curl_off_t size = -1;
    curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return size;
}

// The unnamed size argument is 1 by libcurl's contract, so the count alone is the number of bytes.
// They arrive in pieces and are appended.
std::size_t Transfer::OnBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
    WebRequest& request = static_cast<Transfer*>(transfer)->_request;
    if (request._receiver != eReceiver::HEADERS) {
        request._bytes.append(bytes, count);
    }
    return count;
}

std::size_t Transfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* data) {
    Transfer& transfer = *static_cast<Transfer*>(data);
    WebFields& headers = transfer._request._responseHeaders;
    const std::string_view line(bytes, count);
    // A status line opens each answer, so it also resets what the previous one left. "HTTP/1.1 302
    // Found" splits into three words, of which the second gives 302; a line without a readable
    // number gives 0.
    if (line.starts_with("HTTP/")) {
        headers.clear(); // Those so far were a redirect's.
        const std::vector<std::string> words = Strings::Split(Strings::Trim(line), ' ');
        // Kept separately from the request's response code, which is set only in End, because
        // IsFinalAnswer needs the status while headers are still arriving.
        transfer._statusCode = words.size() > 1 ? Strings::ParseInt(words[1]).value_or(0) : 0;
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon separates, so a value that contains colons, such as a time, keeps
        // them.
        headers.emplace_back(Strings::ToUpper(line.substr(0, colon)), Strings::Trim(line.substr(colon + 1)));
    } else if (Strings::Trim(line).empty() && transfer._request._receiver == eReceiver::HEADERS &&
               transfer.IsFinalAnswer()) {
        // Anything but the count stops the transfer; the body could be endless, and nobody wants it.
        transfer._hasStoppedAfterHeaders = true;
        return 0;
    }
    return count;
}

bool Transfer::IsFinalAnswer() const {
    constexpr int FIRST_FINAL = 200;
    constexpr std::array FOLLOWED_REDIRECTS{301, 302, 303, 307, 308};
    // A 302 with a Location header is followed and so is not final; without one there is nowhere
    // to go, and it is the answer. A 100 is interim, being below 200.
    const bool isRedirect = std::ranges::find(FOLLOWED_REDIRECTS, _statusCode) != FOLLOWED_REDIRECTS.end() &&
                            _request.ResponseHeader("Location").has_value();
    return _statusCode >= FIRST_FINAL && !isRedirect;
}

void Transfer::SetPayload() {
    for (const auto& [name, value] : _request._requestHeaders) {
        // The append returns the head of the list, so the old pointer is released first; otherwise
        // reset would free the list that it is about to hold.
        _headers.reset(curl_slist_append(_headers.release(), (name + ": " + value).c_str()));
    }
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers.get());
    if (const std::optional<std::string>& body = _request._body) {
        // The explicit size lets a body contain zero bytes. libcurl does not copy the data, so the
        // request's body must stay unchanged until the transfer is gone. Setting it is also what
        // turns the GET into a POST.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, body->data());
    }
}

void Transfer::End(CURLcode result) {
    long code = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &code);
    _request._responseCode = static_cast<int>(code);
    // Stopping after the headers makes libcurl report a write error, which counts as success only
    // if OnHeader caused it.
    const bool isWhole = result == CURLE_OK || (result == CURLE_WRITE_ERROR && _hasStoppedAfterHeaders);
    const char* reason = _errorText.front() != '\0' ? _errorText.data() : curl_easy_strerror(result);
    _request.Finish(isWhole ? "" : reason); // Destroys this.
}

} // namespace engine
