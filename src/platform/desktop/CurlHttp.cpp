/*
 * Sends each request through curl on a thread of its own and passes the answer back through the
 * mailbox. Get and Head both go through Send, which turns away what cannot be sent and starts
 * Perform for the rest. Perform sets up one transfer and Transfer drives it in short waits,
 * watching the stop token that the destructor triggers.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

namespace sl {
namespace {

constexpr long kMostRedirects = 5;
// The longest wait before a stop is noticed.
constexpr int kPollMilliseconds = 20;

size_t Append(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl end with CURLE_WRITE_ERROR, which Perform
    // reports as too long an answer. A body of exactly kLongestBody bytes still passes.
    if (body.size() + count > CurlHttp::kLongestBody) return 0;
    body.append(bytes, count);
    return count;
}

/// As curl_easy_perform, but quick to notice that the game is closing.
CURLcode Transfer(CURL* curl, std::stop_token stop) {
    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, curl);
    int active = 0;
    while (curl_multi_perform(multi, &active) == CURLM_OK && active && !stop.stop_requested()) {
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // There is no message if the loop was stopped before the transfer ended. The result is copied
    // out before the handle is removed, because removing it makes the message invalid.
    const CURLMsg* message = curl_multi_info_read(multi, &active);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

HttpResponse Perform(const CurlHttp::Request& request, std::stop_token stop) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, kMostRedirects);
    // Keeps curl from using signals for its timeouts, which does not go with several threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOBODY, long(!request.wantsBody));
    // Covers the whole transfer, redirects included: 3 seconds become 3000. Anything that rounds
    // down to 0 means no limit to curl.
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, long(request.timeoutSeconds * 1000));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = Transfer(curl.get(), std::move(stop));
    if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too long"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // A status such as 404 is still an answer here: `error` stays empty and the caller has to look
    // at the status.
    return {int(status), std::move(body)};
}

}  // namespace

void CurlHttp::Get(const std::string& url, float timeoutSeconds, Callback<HttpResponse> done) {
    Send({url, timeoutSeconds, true}, std::move(done));
}

void CurlHttp::Head(const std::string& url, float timeoutSeconds, Callback<HttpResponse> done) {
    // With no address to ask, a reachable device is itself the answer. An offline one goes on to
    // Send and gets its error.
    if (url.empty() && device.reachable) return mainThread.Post(std::move(done), HttpResponse{200});
    Send({url, timeoutSeconds, false}, std::move(done));
}

void CurlHttp::Send(Request request, Callback<HttpResponse> done) {
    if (!device.reachable) return mainThread.Post(std::move(done), HttpResponse{.error = "The device is offline"});
    // Left to itself, curl would take a bare host for an http one.
    if (!IsWebAddress(request.url)) {
        return mainThread.Post(std::move(done), HttpResponse{.error = "The address is not an http or https one"});
    }
    // Only finished requests are dropped, because dropping a running one would hold up the caller
    // until its thread ends.
    std::erase_if(running,
                  [](const auto& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // The thread gets its own copies of the request and the stop token, so it does not reach into
    // this object.
    running.push_back(std::async(std::launch::async, [request, answer = mainThread.Forward(std::move(done)),
                                                      stop = abandon.get_token()] { answer(Perform(request, stop)); }));
}

}  // namespace sl
