#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace sl {

struct HttpResponse {
    /// 0 when no whole answer arrived; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;

    bool Ok() const { return status == 200; }
};

/// The only addresses that the game requests or opens: anything else, a bare host or a file among them, is refused.
inline bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

/// Requests to http(s) addresses; any other is answered with an error and never sent. They never stall a frame, and
/// answer on the game's thread on a later one.
class Http {
public:
    virtual ~Http() = default;

    virtual void Get(const std::string& url, float timeoutSeconds, Callback<HttpResponse> done) = 0;
    /// With an empty `url` nothing is sent, and the answer is 200 for as long as the device is reachable.
    virtual void Head(const std::string& url, float timeoutSeconds, Callback<HttpResponse> done) = 0;
    /// Blocks until every request has its answer ready for the next frame.
    virtual void Finish() = 0;
};

}  // namespace sl
