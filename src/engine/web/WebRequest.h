#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SceneBundle;
class Texture;
class Transfer;

/// Names with their values, in order: headers, or the fields of a form.
using WebFields = std::vector<std::pair<std::string, std::string>>;

/// What a request makes of the bytes that it receives. HEADERS keeps no body: the request is done once the final
/// answer's headers have come, without waiting for what follows them.
enum class eReceiver { BYTES, TEXTURE, BUNDLE, HEADERS };

/// A request to an http, https, "file://" or "jar:file://...!/assets/" address. Once sent it proceeds between frames,
/// never blocking, and is polled. Releasing it aborts it.
class WebRequest {
public:
    /// These make a request without sending it.
    static std::shared_ptr<WebRequest> Get(std::string url, eReceiver receiver = eReceiver::BYTES);
    static std::shared_ptr<WebRequest> PostForm(std::string url, const WebFields& form);
    static std::shared_ptr<WebRequest> PostBytes(std::string url, std::string body);

    WebRequest(std::string url, std::optional<std::string> body, eReceiver receiver);
    ~WebRequest();

    const std::string& Url() const { return _url; }
    eReceiver Receiver() const { return _receiver; }
    /// What is posted; none for a GET.
    const std::optional<std::string>& Body() const { return _body; }
    /// Replaces a header of that name. One with a line break in it is refused with an error line.
    void SetHeader(const std::string& name, const std::string& value);
    const WebFields& RequestHeaders() const { return _requestHeaders; }
    /// For the whole transfer, name lookup included. 0 is none.
    void SetTimeout(float seconds) { _timeout = seconds; }

    /// It is done in a later frame at the earliest. Sending again does nothing.
    void Send();
    /// Ends an unfinished request with a network error.
    void Abort();

    bool IsDone() const { return _isDone; }
    /// 0..1. It changes whenever bytes arrive, even when the length is unknown.
    float Progress() const;
    /// Empty while all is well.
    const std::string& Error() const { return _error; }
    bool IsNetworkError() const { return _isNetworkError; }
    /// The server answered 400 or above.
    bool IsHttpError() const;
    /// 0 without an answer; 200 for a local file that was read.
    int ResponseCode() const { return _responseCode; }
    /// With upper-case names, as they arrived. A local file has none.
    const WebFields& ResponseHeaders() const { return _responseHeaders; }
    /// Ignores case.
    std::optional<std::string> ResponseHeader(std::string_view name) const;

    const std::string& Bytes() const { return _bytes; }
    /// Null unless that receiver was asked for. Bytes that it cannot read are an error.
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    const std::shared_ptr<SceneBundle>& GetBundle() const { return _bundle; }

    /// For the frame loop: moves all sent requests on.
    static void PollAll();

private:
    friend class Transfer;

    void ReadLocalFile();
    void Finish(std::string networkError);
    void Receive();

    std::string _url;
    std::optional<std::string> _body;
    eReceiver _receiver;
    WebFields _requestHeaders;
    float _timeout = 0;

    bool _isSent = false;
    bool _isDone = false;
    bool _isNetworkError = false;
    std::string _error;
    int _responseCode = 0;
    WebFields _responseHeaders;
    std::string _bytes;
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<SceneBundle> _bundle;
    std::unique_ptr<Transfer> _transfer;
};

} // namespace engine
