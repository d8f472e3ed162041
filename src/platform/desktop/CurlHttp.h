#pragma once

#include <future>
#include <stop_token>
#include <vector>

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Mailbox.h"

namespace sl {

/// Runs each request on a thread of its own. Those still running when it goes are given up.
class CurlHttp final : public Http {
public:
    /// A longer body fails the request. The game asks for nothing but a page of tuning values.
    static constexpr size_t kLongestBody = 64 * 1024;

    CurlHttp(const Device& hostDevice, Mailbox& mailbox) : device(hostDevice), mainThread(mailbox) {}
    ~CurlHttp() override { abandon.request_stop(); }

    void Get(const std::string& url, float timeoutSeconds, Callback<HttpResponse> done) override;
    void Head(const std::string& url, float timeoutSeconds, Callback<HttpResponse> done) override;
    void Finish() override { running.clear(); }

    struct Request {
        std::string url;
        float timeoutSeconds;
        bool wantsBody;
    };

private:
    void Send(Request request, Callback<HttpResponse> done);

    const Device& device;
    Mailbox& mainThread;
    std::stop_source abandon;
    /// Dropping one waits for its thread.
    std::vector<std::future<void>> running;
};

}  // namespace sl
