#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <string_view>

namespace engine {

class WebRequest;

/// Carries one request over the network with libcurl, and writes the answer into it. Destroying it aborts.
class Transfer {
public:
    explicit Transfer(WebRequest& request);
    Transfer(const Transfer&) = delete;
    ~Transfer();

    /// Moves all transfers on, and finishes the requests of those that ended.
    static void PollAll();

    /// The length that the server announced, or -1.
    std::int64_t ExpectedSize() const;

private:
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* transfer);

    void SetPayload();
    /// Whether the headers so far are those of the answer that the transfer ends with, and not of a redirect or an
    /// interim answer.
    bool IsFinalAnswer() const;
    void End(CURLcode result);

    WebRequest& _request;
    int _statusCode = 0;
    /// Set when the transfer was stopped on purpose, once the headers were there.
    bool _hasStoppedAfterHeaders = false;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers;
    CURL* _handle;
};

} // namespace engine
