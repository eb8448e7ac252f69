#pragma once

#include "engine/web/WebRequest.h"

namespace Extensions {

/// A form-encoded POST request, which the caller has yet to send.
inline std::shared_ptr<engine::WebRequest> HttpPost(std::string url, const engine::WebFields& fields) {
    return engine::WebRequest::PostForm(std::move(url), fields);
}

} // namespace Extensions
